// The lessons' pointer on the stage entry board, headless, with the game's own pooled pointer:
// on the first stage's Back (the way out after the first defeat) and on the third start item
// during the item lesson, it is an arrow beside what it points at, drawn in front so it is seen,
// that reads as "tap here" and not as a chosen item's frame: the button's caption, the item and
// its count stay readable; the highlight frame stays off the untaken first item.
// Screenshots campaign_marks_back and campaign_marks_items. A grey Fight says why on the line
// under the items, and the item lesson's arrow goes with the lesson.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/campaign/board_marks/BoardMarks.h"
#include "game/campaign/stage_board/Board_Stage.h"
#include "game/campaign/stage_board/Panel_ItemsView.h"
#include "game/campaign/stage_board/Panel_Missions.h"
#include "game/foundation/events/EventDispatcher.h"
#include "game/foundation/localization/LanguageManager.h"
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

  void OpenStageBoard(int lessonStep, int stage) {
    Astrapod::Gameplay::GP_Tutorials::SetIndexTutorial(lessonStep);
    Stage_Datas::StageCurrent() = stage;
    Observer::EventDispatcher::Instance().PostEvent(EventID::OpenBoard,
                                                    BoardEvent(BoardID::BoardStage, LoadBoardMode::Single));
    Frames(30);
  }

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

TEST_F(StageEntryMarks, AGreyFightSaysWhyAndTheArrowOnBackSaysWhereTo) {
  const struct {
    int lessonStep, stage, energy, mode;
    const char* key;  // the line's words; empty: no line
  } cases[] = {
      {2, 2, 100, 0, "txt_followtutorial_item"},  // the item lesson waits for an item
      {1, 0, 100, 0, "txt_followtutorial_back"},  // the first lesson's arrow on Back
      {6, 3, 0, 0, "txt_notenoughenergy"},
      {6, 3, 100, 1, "txt_play_modelocked"},  // Hard before a star in Normal
      {6, 3, 100, 0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    Launch([&c] {
      Stage_Datas::SetStageTarget(3);
      GameDatas::SetEnergy(c.energy);
    });
    OpenStageBoard(c.lessonStep, c.stage);
    ASSERT_EQ(BoardManager::currentBoard(), BoardID::BoardStage);
    const auto& board = Shown<Board_Stage>();
    auto& missions = Shown<Panel_Missions>();
    missions.OnPressedButtonMode(c.mode);
    Frames(2);
    const bool grey = missions.iconBtnPlayRenderer->material().GetFloat("_EffectAmount") > 0;
    EXPECT_EQ(board.popupFollowTut->activeInHierarchy(), *c.key != 0);
    if (*c.key) {
      EXPECT_EQ(board.textFollowTut->text(), language::LanguageManager::GetText(c.key));
      EXPECT_NE(board.textFollowTut->text(), c.key) << "the words are in the language file";
    }
    EXPECT_EQ(grey, *c.key != 0 && c.lessonStep != 1) << "grey exactly when the line says why";
    engine.reset();
  }
}

TEST_F(StageEntryMarks, TheItemLessonsArrowGoesOnceTheLessonIsOver) {
  Launch([] {
    Stage_Datas::SetStageTarget(3);
    GameDatas::SetEnergy(100);
  });
  OpenStageBoard(2, 2);
  const engine::GameObject& slot = Find("Board_Stage", "Panel_Items/Items/Item (2)");
  const engine::GameObject* pointer = PointerOn(slot);
  ASSERT_NE(pointer, nullptr);
  ASSERT_TRUE(pointer->activeInHierarchy());
  Observer::EventDispatcher::Instance().PostEvent(EventID::OpenBoard,
                                                  BoardEvent(BoardID::BoardMaps, LoadBoardMode::Single));
  Frames(10);
  OpenStageBoard(3, 3);
  ASSERT_EQ(BoardManager::currentBoard(), BoardID::BoardStage);
  EXPECT_FALSE(pointer->activeInHierarchy()) << "the next stage's board shows no lesson arrow";
  Screenshot("after_lesson");
}

}  // namespace
}  // namespace campaign_e2e
