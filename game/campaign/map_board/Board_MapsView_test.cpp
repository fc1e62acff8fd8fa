// The map board from its template: the tutorial pointer on the node each first step waits for,
// the ring on the back button while home has news (drawn where it can be seen), the drag that
// a popup over the map stops until it closes, the intro shown again by the movie button, and
// the draw order under the boards that open over the map.
#include "game/campaign/map_board/Board_MapsView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingBand.h"
#include "engine/render/TextLabel.h"
#include "game/campaign/scene/CampaignTemplates.h"
#include "game/campaign/stage_entry/ClockedRun_test.h"
#include "game/foundation/pool/ObjectPool.h"
#include "game/foundation/pool/PoolingManager.h"
#include "game/foundation/pool/Sub_Object.h"
#include "game/home/board/Focus_System.h"
#include "game/home/notices/Popup_Notices.h"
#include "game/home/startup/GamePlayMovie.h"
#include "game/records/drones_hub/DronesRequest.h"
#include "game/records/home/Board_Home.h"
#include "game/records/maps/Board_Maps.h"
#include "game/records/ships/Board_Players.h"
#include "game/ship/drones/Drone_Saved_Datas.h"
#include "game/stage/tutorials/GP_Tutorials.h"
#include "game/stage_content/tables/Stage_Datas.h"
#include "game/ui/boards/BoardBands.h"
#include "game/ui/templates/BoardParts.h"
#include "game/ui/templates/PooledMarks.h"

namespace {

using Astrapod::Gameplay::GP_Tutorials;
using engine::GameObject;

struct MapRun : campaign::testing::ClockedRun {
  MapRun() {
    RegisterCampaignTemplates();
    PooledMarks::Register();  // the ring as the game draws it
    engine::Resources::RegisterTemplate("PoolingObjects/Test/Mark_" + std::to_string(Board_MapsView::kPointerPool),
                                        [](GameObject& root) {
                                          root.AddComponent<ObjectPool>().id = Board_MapsView::kPointerPool;
                                          root.AddComponent<Sub_Object>();
                                        });
    engine::Resources::RegisterTemplate(Popup_Notices::kTemplate, [](GameObject& root) {
      root.AddComponent<Popup_Notices>().textInfo = root.AddComponent<engine::TextLabel>();
    });
    GameObject::Create("Pool").AddComponent<PoolingManager>();
    board = engine::Instantiate(*engine::Resources::Load("Boards/Board_Maps"))->GetComponent<Board_MapsView>();
    Frames(1);
  }
  // The mark of pool `pool` under `parent`, or nullptr.
  static GameObject* MarkUnder(const engine::Transform& parent, int pool) {
    for (int i = 0; i < parent.childCount(); ++i) {
      GameObject& child = parent.GetChild(i)->gameObject();
      if (const ObjectPool* mark = child.GetComponent<ObjectPool>(); mark && mark->id == pool && child.activeSelf())
        return &child;
    }
    return nullptr;
  }
  bool Dragging() const { return board->scrView->EnableScrollView(); }

  Board_MapsView* board = nullptr;
};

// The ring is drawn over the map's background and the back button it sits on, and inside the
// map's band, so under the boards that open over the map.
void ExpectSeenOnTheMap(const engine::Renderer& ring, const Board_MapsView& board) {
  const engine::RenderWorld& render = engine::RenderWorld::Of(engine::World::Current());
  const engine::DrawOrder drawn = engine::DrawOrder::Of(render, ring);
  const engine::Renderer* background = board.GetComponent<engine::Renderer>();
  const engine::Renderer* button = board.btnBack->GetComponent<engine::Renderer>();
  const engine::Renderer* caption = board.btnBack->GetComponentInChildren<engine::TextLabel>();
  for (const engine::Renderer* under : {background, button, caption})
    EXPECT_TRUE(engine::DrawOrder::Of(render, *under).Before(drawn))
        << under->gameObject().name() << " covers the ring";
  EXPECT_GE(ring.sortingOrder(), BoardParts::kPanelOrder);
  EXPECT_LT(ring.sortingOrder(), BoardParts::kPanelOrder + BoardBands::kWidth);
}

TEST(MapBoard, TheFirstTutorialStepsPointAtTheirNodeAndTheRingTellsOfNewsAtHome) {
  const struct {
    int tutorial;
    int pointedNode;  // -1 none
    bool ring;
  } cases[] = {{0, 0, false}, {1, 1, false}, {3, -1, false}, {6, -1, true}};
  for (const auto& c : cases) {
    MapRun run;
    Stage_Datas::SetStageTarget(1);
    GP_Tutorials::SetIndexTutorial(c.tutorial);
    ASSERT_EQ(Focus_System::HasHomeFocus(), c.ring)
        << c.tutorial << ": a fresh player past the tutorial has a log-in gift";
    run.board->OpenBoard();
    for (int node = 0; node < 2; ++node) {
      const bool pointed =
          MapRun::MarkUnder(run.board->stages[node]->transform(), Board_MapsView::kPointerPool) != nullptr;
      EXPECT_EQ(pointed, node == c.pointedNode) << c.tutorial << " node " << node;
    }
    EXPECT_TRUE(run.board->btnBack->activeSelf()) << c.tutorial << ": the map always offers its way back";
    EXPECT_EQ(Drone_Saved_Datas::GetDroneUsed(0) == 20001, c.tutorial == 1) << c.tutorial;
    GameObject* ring = MapRun::MarkUnder(run.board->btnBack->transform(), Board_MapsView::kRingPool);
    ASSERT_EQ(ring != nullptr, c.ring) << c.tutorial;
    if (ring) {
      EXPECT_EQ(ring->transform().localPosition(), Board_MapsView::kRingOnBack);
      ExpectSeenOnTheMap(*ring->GetComponentInChildren<engine::Renderer>(), *run.board);
    }
  }
}

TEST(MapBoard, APopupOverTheMapStopsItsDragUntilItCloses) {
  MapRun run;
  Stage_Datas::SetStageTarget(3);
  GP_Tutorials::SetIndexTutorial(1);
  run.board->OpenBoard();
  ASSERT_TRUE(run.Dragging());

  run.board->stages[0]->OnPressedButtonStage();  // the tutorial waits for node 1
  Popup_Notices* notice = engine::World::Current().FindObjectOfType<Popup_Notices>();
  ASSERT_NE(notice, nullptr);
  EXPECT_FALSE(run.Dragging());
  notice->OnPressedButtonExit();
  EXPECT_TRUE(run.Dragging());

  run.board->OnPressedButtonZoneLock(*run.board->zones[0]);
  EXPECT_FALSE(run.Dragging()) << "the gate's popup holds the map";
  run.board->CallbackFotification(false, true);
  EXPECT_TRUE(run.Dragging());
}

// The start-up's intro is long over when the map shows, so the movie button must wait for the
// end of the showing it starts, not for the start-up's.
TEST(MapBoard, TheMovieButtonShowsTheIntroAgainAndHoldsTheMapUntilItEnds) {
  MapRun run;
  GamePlayMovie::IsReady() = true;
  run.board->OpenBoard();
  GameObject& movie = *run.board->movieShow;
  ASSERT_FALSE(movie.activeSelf());

  run.board->OnPressedButtonWatchMovie();
  run.Frames(2);
  EXPECT_TRUE(movie.activeSelf()) << "the intro plays again";
  EXPECT_FALSE(run.Dragging());
  run.board->OnPressedButtonWatchMovie();  // ignored while it shows
  run.Frames(static_cast<int>(movie.GetComponent<GamePlayMovie>()->duration * 60) + 5);
  EXPECT_FALSE(movie.activeSelf()) << "over after its time";
  EXPECT_TRUE(run.Dragging());

  run.board->OnPressedButtonWatchMovie();
  run.Frames(1);
  movie.GetComponent<GamePlayMovie>()->OnPressedButtonSkip();
  run.Frames(2);
  EXPECT_FALSE(movie.activeSelf()) << "a tap skips it";
  EXPECT_TRUE(run.Dragging());
  EXPECT_FALSE(run.board->isShowMovie);
}

// The map draws inside its band (so below the boards opened over it), its popups in front of
// all of its other parts, and its fixed buttons in front of the nodes, gates and markers
// scrolling past them; the intro it plays again draws over every board and the home's bars.
TEST(MapBoard, TheMapDrawsInsideItsBandAndItsPopupsInFrontOfTheMap) {
  MapRun run;
  const auto* movieBand = run.board->movieShow->GetComponent<engine::SortingBand>();
  ASSERT_NE(movieBand, nullptr);
  EXPECT_EQ(movieBand->base, BoardBands::kOverBoards);
  const GameObject& movie = *run.board->movieShow;
  const std::vector<const GameObject*> popups{&run.board->popupFotificationScript->gameObject(),
                                              run.board->rewardCover->coverRewards.get()};
  int mapFront = std::numeric_limits<int>::min(), popupBack = std::numeric_limits<int>::max();
  for (const engine::Renderer* part : run.board->gameObject().GetComponentsInChildren<engine::Renderer>(true)) {
    if (part->transform().IsChildOf(movie.transform())) continue;
    const bool inPopup = std::any_of(popups.begin(), popups.end(), [part](const GameObject* popup) {
      return part->transform().IsChildOf(popup->transform());
    });
    if (inPopup) popupBack = std::min(popupBack, part->sortingOrder());
    else mapFront = std::max(mapFront, part->sortingOrder());
  }
  int popupFront = std::numeric_limits<int>::min();
  for (const GameObject* popup : popups)
    for (const engine::Renderer* part : popup->GetComponentsInChildren<engine::Renderer>(true))
      popupFront = std::max(popupFront, part->sortingOrder());
  EXPECT_LT(popupFront, BoardParts::kPanelOrder + BoardBands::kWidth)
      << "the map's popups under a board opened over it";
  EXPECT_GT(popupBack, mapFront) << "the map's popups cover its nodes and buttons";
  int scrolledFront = std::numeric_limits<int>::min();
  for (const engine::Renderer* part : run.board->content->GetComponentsInChildren<engine::Renderer>(true))
    scrolledFront = std::max(scrolledFront, part->sortingOrder());
  const engine::Transform& root = run.board->transform();
  for (const engine::GameObject* button :
       {run.board->modeButtons->btnRanks.get(), run.board->btnBack.get(), &root.Find("Btn_FocusTarget")->gameObject(),
        &root.Find("Btn_WatchMovie")->gameObject()})
    for (const engine::Renderer* part : button->GetComponentsInChildren<engine::Renderer>(true))
      EXPECT_GT(part->sortingOrder(), scrolledFront) << button->name() << ": the nodes scrolling past draw over it";
}

TEST(MapBoard, TheMapScrollsToTheStageItLastChoseItselfWhateverOtherBoardsChoseSince) {
  MapRun run;
  GP_Tutorials::SetIndexTutorial(6);
  Stage_Datas::SetStageTarget(20);
  Board_MapsView& board = *run.board;
  // The view port glides so that the node sits a little above the middle of the screen.
  const auto centredOn = [&](int stage) {
    const float y = board.stages[static_cast<std::size_t>(stage)]->transform().position().y;
    return std::abs(y - Board_MapsView::kScrolledNodeY) < 0.05f;
  };
  board.OpenBoard();
  run.Frames(60 * 60);
  EXPECT_TRUE(centredOn(20)) << "the first showing chooses the target";

  board.OnClickStageButton(*board.stages[12]);
  EXPECT_EQ(Stage_Datas::StageCurrent(), 12);
  board.CloseBoard();
  Stage_Datas::StageCurrent() = 0;  // the boss selection and boss-fight boards choose stage 0
  board.OpenBoard();
  run.Frames(60 * 60);
  EXPECT_TRUE(centredOn(12));
  EXPECT_FALSE(centredOn(0));
}

TEST(MapBoard, AnEarlyStageChosenNeverScrollsTheMapPastItsStart) {
  for (const int chosen : {0, 1, 2}) {
    SCOPED_TRACE(chosen);
    MapRun run;
    GP_Tutorials::SetIndexTutorial(6);
    Stage_Datas::SetStageTarget(chosen);
    Board_MapsView& board = *run.board;
    board.OpenBoard();
    run.Frames(60 * 60);
    // The first stage stays just above the foot buttons: no empty sky under it, and the third
    // stage stays low enough to keep clear of the currency bar.
    EXPECT_LE(board.stages.front()->transform().position().y, Board_MapsView::kFirstNodeClearY + 0.05f);
    EXPECT_LE(board.stages[2]->transform().position().y, Board_MapsView::kHighestNodeY);
  }
}

TEST(MapBoard, BackReturnsToTheBoardThatOpenedTheMapAndTellsItWhatToShow) {
  const struct {
    BoardID back;
    int droneSlot, shipSlot;  // what the board opened again selects (-1 keeps its choice)
    bool homeFromMap;
  } cases[] = {{BoardID::BoardHome, -1, -1, true},
               {BoardID::BoardDrones, 0, -1, false},
               {BoardID::BoardPlayers, -1, 0, false},
               {BoardID::BoardQuest, -1, -1, false}};
  for (const auto& c : cases) {
    MapRun run;
    DronesRequest::slotDefault() = -1;
    Board_Players::slotDefault() = -1;
    Board_Home::isBackFromMap() = false;
    Board_Maps::backBoard() = c.back;
    run.board->OnPressedButtonBack();
    EXPECT_EQ(DronesRequest::slotDefault(), c.droneSlot) << static_cast<int>(c.back);
    EXPECT_EQ(Board_Players::slotDefault(), c.shipSlot) << static_cast<int>(c.back);
    EXPECT_EQ(Board_Home::isBackFromMap(), c.homeFromMap) << static_cast<int>(c.back);
    EXPECT_EQ(Board_Maps::backBoard(), BoardID::BoardHome) << static_cast<int>(c.back);
  }
}

}  // namespace
