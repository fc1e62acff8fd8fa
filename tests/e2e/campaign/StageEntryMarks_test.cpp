// The lessons' pointer on the stage entry board, headless, with the game's own pooled pointer:
// on the first stage's Back (the way out after the first defeat) and on the third start item
// during the item lesson, it is an arrow beside what it points at, drawn in front so it is seen,
// that reads as "tap here" and not as a chosen item's frame: the button's caption, the item and
// its count stay readable; the highlight frame stays off the untaken first item.
// Screenshots campaign_marks_back and campaign_marks_items.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/campaign/board_marks/BoardMarks.h"
#include "game/campaign/stage_board/Board_Stage.h"
#include "game/campaign/stage_board/Panel_ItemsView.h"
#include "game/foundation/events/EventDispatcher.h"
#include "game/foundation/pool/ObjectPool.h"
#include "game/foundation/store/GameDatas.h"
#include "game/stage/tutorials/GP_Tutorials.h"
#include "game/stage_content/tables/Stage_Datas.h"
#include "game/ui/boards/BoardEvent.h"
#include "game/ui/boards/BoardManager.h"
#include "tests/e2e/common/TouchRun_test.h"

namespace campaign_e2e {
namespace {

using namespace std::chrono;

class StageEntryMarks : public e2e::TouchRun {
 protected:
  StageEntryMarks() : TouchRun("campaign_marks", 23, engine::WallTime(sys_days(2026y / 5 / 6) + 10h)) {}

  // The lessons' pooled pointer placed on `target`, null when none is.
  static const engine::GameObject* PointerOn(const engine::GameObject& target) {
    for (int child = 0; child < target.transform().childCount(); ++child) {
      const engine::GameObject& object = target.transform().GetChild(child)->gameObject();
      const ObjectPool* pool = object.GetComponent<ObjectPool>();
      if (pool && pool->id == BoardMarks::kPointerPool) return &object;
    }
    return nullptr;
  }
  // The pointer is the arrow, off the right edge of `target` (beside its caption, not over it)
  // and in front of every picture of `target` itself.
  static void ExpectBeside(const engine::GameObject& pointer, const engine::GameObject& target) {
    const auto* face = target.GetComponent<engine::SpriteRenderer>();
    ASSERT_NE(face, nullptr) << target.name();
    EXPECT_GT(pointer.transform().localPosition().x, face->size().x / 2) << target.name();
    const auto* arrow = pointer.GetComponentInChildren<engine::SpriteRenderer>(true);
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(arrow->sprite().name, BoardMarks::kPointerSprite) << target.name() << ": an arrow, not a frame";
    for (const engine::Renderer* part : target.GetComponentsInChildren<engine::Renderer>(true)) {
      if (part->transform().IsChildOf(pointer.transform())) continue;
      EXPECT_GT(arrow->sortingOrder(), part->sortingOrder()) << target.name() << "/" << part->gameObject().name();
    }
  }
};

TEST_F(StageEntryMarks, TheLessonPointerIsAnArrowBesideWhatItPointsAt) {
  const struct {
    int lessonStep, stage;
    const char* screenshot;
  } cases[] = {{1, 0, "back"}, {2, 2, "items"}};
  for (const auto& c : cases) {
    Launch([] {
      Stage_Datas::SetStageTarget(2);
      GameDatas::SetEnergy(100);
    });
    Astrapod::Gameplay::GP_Tutorials::SetIndexTutorial(c.lessonStep);
    Stage_Datas::StageCurrent() = c.stage;
    Observer::EventDispatcher::Instance().PostEvent(EventID::OpenBoard,
                                                    BoardEvent(BoardID::BoardStage, LoadBoardMode::Single));
    Frames(30);
    ASSERT_EQ(BoardManager::currentBoard(), BoardID::BoardStage) << c.screenshot;
    Screenshot(c.screenshot);
    const auto& items = Shown<Panel_ItemsView>();
    const engine::GameObject& target =
        c.stage == 0 ? *Shown<Board_Stage>().btnBack : Find("Board_Stage", "Panel_Items/Items/Item (2)");
    const engine::GameObject* pointer = PointerOn(target);
    ASSERT_NE(pointer, nullptr) << c.screenshot;
    EXPECT_TRUE(pointer->activeInHierarchy()) << c.screenshot;
    EXPECT_EQ(pointer->transform().parent(), &target.transform()) << c.screenshot;
    ExpectBeside(*pointer, target);
    EXPECT_FALSE(items.itemSelected->activeSelf()) << c.screenshot << ": no item taken, no highlight frame";
    engine.reset();
  }
}

}  // namespace
}  // namespace campaign_e2e
