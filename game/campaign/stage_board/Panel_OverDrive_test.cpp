// The overdrive panel: the first charge free, then 50 gems or the not-enough-gems notice, the
// stock and the charges a run takes, the stock frame sized to the number, and the tech-lab
// shortcut until stat 4 has a point.
#include "game/campaign/stage_board/Panel_OverDrive.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/SpriteRenderer.h"
#include "game/campaign/board_marks/BoardMarks.h"
#include "game/foundation/helpers/SceneParts.h"
#include "game/foundation/pool/ObjectPool.h"
#include "game/foundation/pool/PoolingManager.h"
#include "game/foundation/pool/Sub_Object.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/foundation/store/StoreFixture_test.h"
#include "game/records/tech/Tech_Datas.h"
#include "game/stage/tutorials/GP_Tutorials.h"

namespace {

using engine::GameObject;

// Builds the panel by hand under an inactive root, so that each test can set gems, stats and
// preferences before OnEnable reads them. Scene parts left unset here, such as textPowerCost and
// textUnlock, stay null and the panel skips them.
class OverDriveTest : public foundation::testing::StoreTest {
 protected:
  OverDriveTest() {
    // Any index above 3 gets past the early return in OnEnable.
    Astrapod::Gameplay::GP_Tutorials::SetIndexTutorial(6);
    GameObject& root = GameObject::Create("Panel_OverDrive");
    // Switched off before the component is added; otherwise OnEnable could run while the
    // references below are still empty.
    root.SetActive(false);
    panel = &root.AddComponent<Panel_OverDrive>();
    panel->textOverDrive = GameObject::Create("Title", &root.transform()).AddComponent<engine::TextLabel>();
    GameObject& frame = GameObject::Create("Frame", &root.transform());
    panel->boxNumberRenderer = frame.AddComponent<engine::SpriteRenderer>("Frame_Number");
    panel->textPowerCount = GameObject::Create("Count", &frame.transform()).AddComponent<engine::TextLabel>();
    panel->parentBuyItems = GameObject::Create("Buy", &root.transform());
    panel->parentUnlock = GameObject::Create("Unlock", &root.transform());
  }
  // Runs OnEnable only on a change from inactive to active, so a test that shows the panel twice
  // deactivates it in between.
  void Show() { panel->gameObject().SetActive(true); }
  float FrameWidth() const { return panel->boxNumberRenderer->size().x; }

  Panel_OverDrive* panel = nullptr;
};

// With 0 gems the first press passes because 0 is not below a price of 0. The second meets a price
// of 50 and is refused, leaving the stock at 1. With 120 gems the third goes through and leaves
// 120 - 50 = 70.
TEST_F(OverDriveTest, TheFirstChargeIsFreeThenFiftyGemsOrTheNotice) {
  GameDatas::SetGems(0);
  GameDatas::SetOverDrive(0);
  Show();
  panel->OnPressedButtonBuyPowerUp();
  EXPECT_EQ(GameDatas::OverDrive(), 1);
  EXPECT_EQ(Panel_OverDrive::Price(), 50);
  panel->OnPressedButtonBuyPowerUp();
  EXPECT_EQ(GameDatas::OverDrive(), 1) << "refused below 50 gems";
  GameDatas::SetGems(120);
  panel->OnPressedButtonBuyPowerUp();
  EXPECT_EQ(GameDatas::OverDrive(), 2);
  EXPECT_EQ(GameDatas::Gems(), 70);
}

TEST_F(OverDriveTest, TheTitleCapsAtTwoAndTheFrameWidensWithTheStock) {
  struct Case {
    int stock;
    const char* title;
    float width;
  };
  Show();
  // The stocks sit on both sides of a digit change: 99 keeps the width of a single digit, 100 is
  // the first to widen the frame and 1000 widens it again. The title stays at "2/2" from 5
  // upwards.
  for (const Case& c : {Case{1, "1/2", 0.71f}, Case{5, "2/2", 0.71f}, Case{99, "2/2", 0.71f}, Case{100, "2/2", 0.8f},
                        Case{1000, "2/2", 1.f}}) {
    GameDatas::SetOverDrive(c.stock);
    // The panel listens for gems, not for the stock, so the redraw is asked for by hand.
    panel->Refresh();
    EXPECT_EQ(panel->textPowerCount->text(), std::to_string(c.stock));
    EXPECT_TRUE(panel->textOverDrive->text().ends_with(c.title)) << panel->textOverDrive->text();
    EXPECT_NEAR(FrameWidth(), c.width, 1e-5f) << c.stock;
  }
}

TEST_F(OverDriveTest, WithoutAPointInStatFourOnlyTheTechLabShortcutShows) {
  Show();
  EXPECT_FALSE(panel->parentBuyItems->activeSelf());
  EXPECT_TRUE(panel->parentUnlock->activeSelf());
  // The group is chosen in OnEnable, so the new point takes effect when the panel is shown again.
  panel->gameObject().SetActive(false);
  Tech_Datas::SetTechStatPoints(Panel_OverDrive::kOverDriveStat, 1);
  Show();
  EXPECT_TRUE(panel->parentBuyItems->activeSelf());
  EXPECT_FALSE(panel->parentUnlock->activeSelf());
}

// After the main-skill lesson, and only until the first charge is taken, the pointer sits on
// the buy button; taking the charge hides it.
TEST_F(OverDriveTest, ThePointerShowsTheFirstChargeAfterTheSkillLessonOnly) {
  // The pointer's template carries the pool id kPointerPool and is registered before the
  // PoolingManager is created, so that the pool has a pointer for BoardMarks to place.
  engine::Resources::RegisterTemplate("PoolingObjects/Test/Pointer", [](GameObject& pointer) {
    pointer.AddComponent<ObjectPool>().id = BoardMarks::kPointerPool;
    pointer.AddComponent<Sub_Object>();
    SceneParts::Sprite(pointer, "Tut_FocusButton", {1.6f, 1.6f}, 300);
  });
  GameObject::Create("Pool").AddComponent<PoolingManager>();
  // The fixture leaves this renderer null, and without it OnEnable places no pointer even after
  // the lesson.
  panel->iconBtnBuyRenderer = GameObject::Create("Btn_Buy", &panel->transform()).AddComponent<engine::SpriteRenderer>();
  Show();
  EXPECT_FALSE(panel->efxFocusButton) << "before the lesson: no pointer";
  // The lesson's preference is read in OnEnable, hence the second showing.
  panel->gameObject().SetActive(false);
  PlayerPreferences::SetInt("TUT_MAIN_SKILL", 1);
  Show();
  ASSERT_TRUE(panel->efxFocusButton);
  EXPECT_TRUE(panel->efxFocusButton->activeSelf());
  EXPECT_EQ(panel->efxFocusButton->transform().parent(), &panel->iconBtnBuyRenderer->transform());
  EXPECT_GT(panel->efxFocusButton->transform().localPosition().x, 0)
      << "beside the buy button, pointing at it, hiding none of its price";
  // The balance doesn't matter here: the first charge costs 0.
  panel->OnPressedButtonBuyPowerUp();
  EXPECT_FALSE(panel->efxFocusButton->activeSelf());
  // A third showing, with the lesson still done but the first purchase now saved, takes the branch
  // that keeps the pointer off.
  panel->gameObject().SetActive(false);
  Show();
  EXPECT_FALSE(panel->efxFocusButton->activeSelf()) << "the first charge is taken";
}

}  // namespace
