// The special packs a won stage brings before its results: which one by stage, mode and first
// win, the beginner pack only once, and the popup shown under the loader with the pack on and
// recorded, telling the loader when it closes.
#include "game/packs/scene/PacksResultCalls.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "game/foundation/time/TimeTestClock_test.h"
#include "game/packs/gift_pack/Gift_PackView.h"
#include "game/packs/scene/GiftShopTemplates.h"
#include "game/records/gifts/Shop_Gifts.h"
#include "game/records/packs/Gift_Pack.h"
#include "game/stage/state/GameMode.h"
#include "game/stage_boards/endgame/Board_Endgame.h"
#include "game/stage_content/tables/Stage_Datas.h"

namespace {

// Stands in for the results hand-off: it writes the stage, the victory and the mode that
// DueAfterResult reads. The defaults describe a won campaign stage, so a test names just what
// differs.
struct ResultRun {
  ResultRun(int stage, bool victory = true, PlayMode mode = PlayMode::Normal) {
    run.SetLocal(7, 2026, 4, 1, 9);
    RegisterGiftShopTemplates();
    Board_Endgame::stageIndex() = stage;
    Board_Endgame::victory() = victory;
    GameMode::playMode() = mode;
  }
  foundation::testing::ManualClockRun run;
};

// Most rows change one condition of a winning row, so a failure points at the check that broke.
// Stage 4 fits the fifth-stage rule but comes too early, and stage 12 is late enough but gives 13,
// which 5 does not divide.
TEST(PacksResultCalls, ThePackAWinBrings) {
  const struct {
    const char* name;
    int stage;
    bool victory;
    PlayMode mode;
    bool wonBefore, beginnerOffered, beginnerTaken;
    int pack;
  } cases[] = {
      {"sixth stage", 5, true, PlayMode::Normal, false, false, false, 2},
      {"sixth stage lost", 5, false, PlayMode::Normal, false, false, false, -1},
      {"sixth stage won before", 5, true, PlayMode::Normal, true, false, false, -1},
      {"beginner pack offered once", 5, true, PlayMode::Normal, false, true, false, -1},
      {"beginner pack taken", 5, true, PlayMode::Normal, false, false, true, -1},
      {"an early boss stage", 4, true, PlayMode::Normal, false, false, false, -1},
      {"the first boss stage with a pack", 9, true, PlayMode::Normal, false, false, false, 0},
      {"a later boss stage", 14, true, PlayMode::Normal, false, false, false, 0},
      {"a boss stage won before", 14, true, PlayMode::Normal, true, false, false, -1},
      {"not a boss stage", 12, true, PlayMode::Normal, false, false, false, -1},
      {"another mode", 9, true, PlayMode::FightBoss, false, false, false, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ResultRun run(c.stage, c.victory, c.mode);
    // A saved star marks the stage as won before, which rules out its pack.
    if (c.wonBefore) Stage_Datas::SetStarStageMaster(c.stage, 0, 1);
    // Both beginner flags are written for each row, also when false, so no row depends on what an
    // earlier one left. Either flag alone is enough to hold the beginner pack back.
    Gift_Pack::SetFirstShowBeginnerEndgame(c.beginnerOffered ? 1 : 0);
    Shop_Gifts::SetIsBeginnerReset(c.beginnerTaken);
    EXPECT_EQ(PacksResultCalls::DueAfterResult(), c.pack);
  }
}

// Stage 5 covers the beginner pack, 2, and stage 9 the defeat-boss pack, 0. Both go through the
// same call, so the checks are shared and the expected values follow from pack.
TEST(PacksResultCalls, ThePopupShowsWithItsPackOnAndTellsTheLoaderWhenItCloses) {
  for (const int stage : {5, 9}) {
    SCOPED_TRACE(stage);
    ResultRun run(stage);
    const int pack = stage == 5 ? 2 : 0;
    engine::GameObject& loader = engine::GameObject::Create("Endgame_Loader");
    bool closed = false;
    ASSERT_TRUE(PacksResultCalls::ShowAfterResult(loader.transform(), [&closed] { closed = true; }));
    EXPECT_EQ(Shop_Gifts::GetSpecPackIndex(pack), pack);
    EXPECT_TRUE(Gift_Pack::IsPopPack(pack));
    // The once-only mark is expected after stage 5 and must stay unset after stage 9, where
    // another pack was shown.
    EXPECT_EQ(Gift_Pack::FirstShowBeginnerEndgame(), pack == 2);
    // The popup's name carries the pack number, so finding it also proves that the right template
    // was used.
    engine::Transform* made = loader.transform().Find("Pack_Spec (" + std::to_string(pack) + ")");
    ASSERT_NE(made, nullptr);
    ASSERT_TRUE(made->gameObject().activeSelf());
    // Closes by the back button, a different way out from the exit button that the hangar's test
    // presses; the opener has to hear of both.
    made->gameObject().GetComponent<Gift_PackView>()->OnPressedButtonBack();
    EXPECT_TRUE(closed);
    EXPECT_FALSE(made->gameObject().activeSelf());
    EXPECT_EQ(Shop_Gifts::GetSpecPackIndex(pack), pack) << "the back button leaves the pack on";
  }
}

}  // namespace
