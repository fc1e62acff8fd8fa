/*
 * Drives a board manager with posted events and checks the open stack, the current board, the
 * calls the boards receive, their positions, their drawing bands and the loading cover. The Boards
 * fixture fills the manager in on an inactive object; StartManager then activates it and runs a
 * frame, so changes to the board list belong before that call. Test boards append to one shared
 * log, and TakeCalls returns and empties it, so a test drains the log before a step it wants to
 * see alone. Without a cover the checks follow the post directly; with one, the first open of most
 * boards needs frames in between.
 */
#include "game/ui/boards/BoardManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>

#include "engine/core/SceneManager.h"
#include "engine/render/SortingBand.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/EngineTestSupport.h"
#include "game/foundation/debug/LogCapture_test.h"
#include "game/ui/boards/BoardBands.h"
#include "game/ui/boards/BoardTesting_test.h"
#include "game/ui/boards/Board_Shell.h"
#include "game/ui/boards/Popup.h"

namespace {

using namespace boards_testing;
using engine::GameObject;
using Calls_ = std::vector<std::string>;
using Stack = std::vector<BoardID>;

bool Logged(const foundation::testing::LogCapture& log, const std::string& text) {
  const std::vector<std::string> texts = log.texts();
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

constexpr BoardID A = BoardID::BoardStage;
constexpr BoardID B = BoardID::BoardShopEnergy;
constexpr BoardID C = BoardID::BoardLogIn;
constexpr BoardID Home = BoardID::BoardHome;
constexpr BoardID Endgame = BoardID::BoardEndgame;
constexpr BoardID MissingTemplate = BoardID::BoardQuest;
constexpr BoardID EmptyName = BoardID::BoardCards;
constexpr BoardID Unlisted = BoardID::BoardPvP;

// A scene's board manager at (0.5, -1, 3) with boards A, B and C in its list, a board whose
// template does not exist and one with an empty template name.
struct Boards : ::testing::Test {
  // Declared first: members are built in this order and destroyed in reverse, so the engine exists
  // before the objects below are created.
  engine::testing::HeadlessEngine h;
  GameObject& managerObject = MakeInactive("Boards");
  GameObject& parent = GameObject::Create("Parent", &managerObject.transform());
  BoardManager& manager = managerObject.AddComponent<BoardManager>();
  // Registers its listener in Start, so it hears no notice posted before that has run.
  FocusListener& focus = GameObject::Create("Focus").AddComponent<FocusListener>();

  Boards() {
    for (const char* name : {"A", "B", "C", "Home", "Endgame", "Maps"}) RegisterNotingBoard(name);
    managerObject.transform().SetPosition({0.5f, -1, 3});
    manager.parentBoards = &parent.transform();
    manager.boardsPrefabs = {{A, "Test_A"},
                             {B, "Test_B"},
                             {C, "Test_C"},
                             {Home, "Test_Home"},
                             {Endgame, "Test_Endgame"},
                             {MissingTemplate, "Test_Missing"},
                             {EmptyName, ""},
                             {BoardID::BoardVip, "Test_A"}};  // a second entry of A's template
  }
  static GameObject& MakeInactive(const char* name) {
    GameObject& go = GameObject::Create(name);
    go.SetActive(false);
    return go;
  }
  void StartManager() {
    managerObject.SetActive(true);
    h.Frames(1);
  }
  // Casts from what GetBoard returns to the component side; the reference form throws
  // std::bad_cast if the board is not a component. The id must be one the manager can make, since
  // the pointer is dereferenced unchecked.
  GameObject& BoardObject(BoardID id) { return dynamic_cast<engine::Component&>(*manager.GetBoard(id)).gameObject(); }
  float Depth(BoardID id) { return BoardObject(id).transform().position().z; }
};

// The steps run in order on one manager, each from the stack the step before left. No frame runs
// between a post and its checks, so the manager has to finish inside the post.
TEST_F(Boards, StackProtocolOpensAndClosesInsideThePost) {
  StartManager();
  struct Step {
    const char* what;
    std::function<void()> act;
    Stack stack;
    BoardID current;
    Calls_ calls;
    Calls_ focusNotices;
    std::optional<float> depthOfCurrent;
  };
  // Opening the current board again does nothing. A single open closes the top board and moves an
  // id already on the stack up instead of adding it twice: {A, B, C} becomes {B, A}, with no call
  // on B. Additive and pop-up opens leave the board beneath alone. A close also reopens the board
  // then on top and posts its focus notice, even when the closed board was not on the stack. Depth
  // comes from the open request: single gives 0 at place one and -2 at place two, and A keeps -2
  // after B closes, though it is first again.
  const std::vector<Step> steps = {
      {"A single on an empty stack", [] { Open(A, LoadBoardMode::Single); }, {A}, A, {"A.Open"}, {}, 0.f},
      {"B pop-up", [] { Open(B, LoadBoardMode::PopUp); }, {A, B}, B, {"B.Open"}, {}, -27.f},
      {"C additive", [] { Open(C, LoadBoardMode::Additive); }, {A, B, C}, C, {"C.Open"}, {}, -14.f},
      {"the current board again, single", [] { Open(C, LoadBoardMode::Single); }, {A, B, C}, C, {}, {}, -14.f},
      {"the current board again, pop-up", [] { Open(C, LoadBoardMode::PopUp); }, {A, B, C}, C, {}, {}, -14.f},
      {"A single from low in the stack",
       [] { Open(A, LoadBoardMode::Single); },
       {B, A},
       A,
       {"C.Close", "A.Open"},
       {},
       -2.f},
      {"B additive from low in the stack", [] { Open(B, LoadBoardMode::Additive); }, {A, B}, B, {"B.Open"}, {}, -12.f},
      {"close the top", [] { Close(B); }, {A}, A, {"B.Close", "A.Open"}, {"BoardStage/Single"}, -2.f},
      {"close a board not in the stack", [] { Close(C); }, {A}, A, {"C.Close", "A.Open"}, {"BoardStage/Single"}, -2.f},
      {"close the last board", [] { Close(A); }, {}, BoardID::None, {"A.Close"}, {}, std::nullopt},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    focus.heard.clear();
    step.act();
    EXPECT_EQ(BoardManager::listBoardsOpened(), step.stack);
    EXPECT_EQ(BoardManager::currentBoard(), step.current);
    EXPECT_EQ(TakeCalls(), step.calls);
    EXPECT_EQ(focus.heard, step.focusNotices);
    if (step.depthOfCurrent) {
      const engine::Vector3 at = BoardObject(step.current).transform().position();
      EXPECT_FLOAT_EQ(at.x, 0.5f);
      EXPECT_FLOAT_EQ(at.y, -1);
      EXPECT_FLOAT_EQ(at.z, *step.depthOfCurrent);
    }
    // The previous board is the one below the top: B for {A, B, C}, None for a stack of one.
    EXPECT_EQ(BoardManager::GetPreviousBoard(),
              step.stack.size() < 2 ? BoardID::None : step.stack[step.stack.size() - 2]);
    for (BoardID id : {A, B, C})
      EXPECT_EQ(BoardManager::IsOpenBoard(id), std::find(step.stack.begin(), step.stack.end(), id) != step.stack.end());
  }
}

// Each opened board takes the band of its place on the stack and its mode; a board reopened,
// or moved up the stack, takes the band of its new place; a close leaves the bands as they are.
TEST_F(Boards, EachOpenedBoardDrawsInTheBandOfItsPlaceAndMode) {
  StartManager();
  using BoardBands::Of;
  using M = LoadBoardMode;
  struct Step {
    const char* what;
    std::function<void()> act;
    std::vector<std::pair<BoardID, int>> bands;  // of the boards on the stack, bottom first
  };
  // Closing B leaves C in the band of place three though it is now second. B then returns as the
  // third board and shares that band. The last step closes B, the top, and moves A from first to
  // second: {A, C, B} becomes {C, A}.
  const std::vector<Step> steps = {
      {"A single on an empty stack", [] { Open(A, M::Single); }, {{A, Of(M::Single, 1)}}},
      {"B pop-up over it", [] { Open(B, M::PopUp); }, {{A, Of(M::Single, 1)}, {B, Of(M::PopUp, 2)}}},
      {"C additive over both",
       [] { Open(C, M::Additive); },
       {{A, Of(M::Single, 1)}, {B, Of(M::PopUp, 2)}, {C, Of(M::Additive, 3)}}},
      {"close B from the middle", [] { Close(B); }, {{A, Of(M::Single, 1)}, {C, Of(M::Additive, 3)}}},
      {"B reopened as additive, on top",
       [] { Open(B, M::Additive); },
       {{A, Of(M::Single, 1)}, {C, Of(M::Additive, 3)}, {B, Of(M::Additive, 3)}}},
      {"A moved up by a single open", [] { Open(A, M::Single); }, {{C, Of(M::Additive, 3)}, {A, Of(M::Single, 2)}}},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.act();
    Stack stack;
    for (const auto& [id, band] : step.bands) {
      stack.push_back(id);
      const auto* drawn = BoardObject(id).GetComponent<engine::SortingBand>();
      ASSERT_NE(drawn, nullptr) << ToString(id);
      EXPECT_EQ(drawn->base, band) << ToString(id);
    }
    EXPECT_EQ(BoardManager::listBoardsOpened(), stack);
  }
}

// The bands of one mode follow the stack a band apart, the modes in the order of their depths
// (single, the bars, a single board under its popup, additive, pop-up, then what draws over
// every board), and places past the room share the last band.
TEST(BoardBandsTest, ModesAndPlacesNeverShareOrders) {
  using BoardBands::Of;
  using M = LoadBoardMode;
  const int room = static_cast<int>(BoardBands::kStackRoom);
  std::vector<int> bottomToTop;
  for (int place = 1; place <= room; ++place) bottomToTop.push_back(Of(M::Single, place));
  bottomToTop.push_back(BoardBands::kBars);
  bottomToTop.push_back(BoardBands::kOverBars);
  for (M mode : {M::Additive, M::PopUp})
    for (int place = 1; place <= room; ++place) bottomToTop.push_back(Of(mode, place));
  bottomToTop.push_back(BoardBands::kOverBoards);
  EXPECT_EQ(bottomToTop.front(), BoardBands::kFirst);
  for (std::size_t i = 1; i < bottomToTop.size(); ++i)
    EXPECT_EQ(bottomToTop[i] - bottomToTop[i - 1], BoardBands::kWidth) << i;
  // Three places past the room still give the last place's band, so a deep stack does not run into
  // the next mode's bands.
  for (M mode : {M::Single, M::Additive, M::PopUp}) EXPECT_EQ(Of(mode, room + 3), Of(mode, room));
}

TEST_F(Boards, ClosingABoardThatIsTwiceInTheStackRemovesBothEntries) {
  StartManager();
  Open(A, LoadBoardMode::Single);
  Open(B, LoadBoardMode::PopUp);
  // Written straight into the manager's list, because opening A again would move its entry instead
  // of adding a second.
  BoardManager::listBoardsOpened() = {A, B, A};
  TakeCalls();
  Close(A);
  EXPECT_EQ(BoardManager::listBoardsOpened(), Stack{B});
  EXPECT_EQ(BoardManager::currentBoard(), B);
  EXPECT_EQ(TakeCalls(), (Calls_{"A.Close", "B.Open"}));
}

TEST_F(Boards, BackKeyReachesOnlyTheTopBoardAndNoneWhileNotInteractable) {
  StartManager();
  BackKey();  // no board open
  EXPECT_EQ(TakeCalls(), Calls_{});
  Open(A, LoadBoardMode::Single);
  Open(B, LoadBoardMode::PopUp);
  TakeCalls();
  BackKey();
  EXPECT_EQ(TakeCalls(), Calls_{"B.Escape"});
  BoardManager::interactable() = false;
  BackKey();
  EXPECT_EQ(TakeCalls(), Calls_{});
  BoardManager::interactable() = true;
  Close(B);
  TakeCalls();
  BackKey();
  EXPECT_EQ(TakeCalls(), Calls_{"A.Escape"});
}

TEST_F(Boards, WithNoBoardOpenTheBackKeyGoesToTheScenesOwnActionAndOtherwiseNever) {
  StartManager();
  int noBoard = 0;
  manager.escapeWithNoBoard = [&noBoard] { ++noBoard; };
  BackKey();
  EXPECT_EQ(noBoard, 1);
  Open(A, LoadBoardMode::Single);
  TakeCalls();
  BackKey();
  EXPECT_EQ(TakeCalls(), Calls_{"A.Escape"});
  EXPECT_EQ(noBoard, 1) << "an open board takes the key alone";
  Close(A);
  // The stack is empty again here, so this shows the switch holding back the scene's own action
  // too, not just a board's Escape.
  BoardManager::interactable() = false;
  BackKey();
  EXPECT_EQ(noBoard, 1) << "not while the boards take no keys";
  BoardManager::interactable() = true;
}

TEST_F(Boards, BackKeyClosesAPopupShownOverTheBoardsBeforeTheTopBoard) {
  StartManager();
  Open(A, LoadBoardMode::Single);
  engine::GameObject& notice = engine::GameObject::Create("Notice");  // outside the board stack
  // Has no animator set, so it hides within the post instead of waiting for a hide clip.
  notice.AddComponent<Popup>();
  engine::GameObject& inside = engine::GameObject::Create("Inside", &BoardObject(A).transform());
  inside.AddComponent<Popup>();  // a board's own popup is the board's business
  TakeCalls();
  BackKey();
  EXPECT_FALSE(notice.activeSelf());
  EXPECT_TRUE(inside.activeSelf());
  EXPECT_EQ(TakeCalls(), Calls_{});
  BackKey();
  EXPECT_EQ(TakeCalls(), Calls_{"A.Escape"});
}

TEST_F(Boards, ABoardThatCannotBeMadeOpensNothingAndClosesNothing) {
  StartManager();
  Open(A, LoadBoardMode::Single);
  TakeCalls();
  struct Case {
    const char* what;
    BoardID id;
    const char* warning;
  };
  // Three ways for a board to be unavailable: an entry naming no template, an entry with an empty
  // name, and no entry. Each has to end in the same form of warning, for an open in three modes
  // and for a close.
  for (Case c : {Case{"template missing", MissingTemplate, "Board BoardQuest is null"},
                 Case{"empty template name", EmptyName, "Board BoardCards is null"},
                 Case{"not in the scene's list", Unlisted, "Board BoardPvP is null"}}) {
    for (LoadBoardMode mode : {LoadBoardMode::Single, LoadBoardMode::Additive, LoadBoardMode::PopUp}) {
      SCOPED_TRACE(std::string(c.what) + " " + ToString(mode));
      foundation::testing::LogCapture log;
      Open(c.id, mode);
      EXPECT_EQ(TakeCalls(), Calls_{});  // the board on top stays open
      EXPECT_EQ(BoardManager::listBoardsOpened(), Stack{A});
      EXPECT_EQ(BoardManager::currentBoard(), A);
      EXPECT_TRUE(Logged(log, c.warning));
    }
    foundation::testing::LogCapture log;
    Close(c.id);
    EXPECT_EQ(TakeCalls(), Calls_{});
    EXPECT_EQ(BoardManager::listBoardsOpened(), Stack{A});
    EXPECT_TRUE(Logged(log, c.warning));
  }
  {
    foundation::testing::LogCapture log;
    Open(MissingTemplate, LoadBoardMode::Single);
    EXPECT_TRUE(Logged(log, "resource not found: \"Boards/Test_Missing\""));
  }
  // Nothing stale is left behind: the player can still leave A and come back to it.
  Open(B, LoadBoardMode::Single);
  // A single open replaces the top board, so the stack goes from {A} to {B} and back to {A}, with
  // a close and an open each time.
  Open(A, LoadBoardMode::Single);
  EXPECT_EQ(TakeCalls(), (Calls_{"A.Close", "B.Open", "B.Close", "A.Open"}));
  EXPECT_EQ(BoardManager::listBoardsOpened(), Stack{A});
}

TEST_F(Boards, SetBoardActiveShowsOrHidesABoardWithoutTouchingTheStack) {
  StartManager();
  // Switches the board's object directly: neither OpenBoard nor CloseBoard runs, which the empty
  // call log at the end confirms.
  Observer::EventDispatcher::Instance().PostEvent(EventID::SetBoardActive, BoardActiveEvent(B, true));
  EXPECT_TRUE(BoardObject(B).activeSelf());
  Observer::EventDispatcher::Instance().PostEvent(EventID::SetBoardActive, BoardActiveEvent(B, false));
  EXPECT_FALSE(BoardObject(B).activeSelf());
  EXPECT_TRUE(BoardManager::listBoardsOpened().empty());
  EXPECT_EQ(TakeCalls(), Calls_{});
}

// ---- the cover ----

struct BoardsWithCover : Boards {
  GameObject& cover = GameObject::Create("Loading");
  GameObject& coverChild = GameObject::Create("Tip", &cover.transform());

  // Runs after the base constructor with the manager still inactive, so the cover is set before it
  // starts. The child's sprite is there to show that the fade reaches below the cover's root.
  BoardsWithCover() {
    cover.AddComponent<engine::SpriteRenderer>("Loading");
    coverChild.AddComponent<engine::SpriteRenderer>("Tip");
    manager.loading = &cover;
  }
  float alpha(const GameObject& go) const { return go.GetComponent<engine::SpriteRenderer>()->color().a; }
};

TEST_F(BoardsWithCover, AnUncreatedBoardFadesTheCoverInOverFourFramesAndOpensOneFrameLater) {
  StartManager();
  EXPECT_FALSE(cover.activeSelf());
  Open(A, LoadBoardMode::Single);
  EXPECT_TRUE(cover.activeSelf());
  // The post itself sets 0.2 and three frames take it to 0.8; the board opens in the fourth. Calls
  // and stack stay empty until then, so a waiting request is not yet on the stack.
  for (float expected : {0.2f, 0.4f, 0.6f, 0.8f}) {
    SCOPED_TRACE(expected);
    EXPECT_FLOAT_EQ(alpha(cover), expected);
    EXPECT_FLOAT_EQ(alpha(coverChild), expected);
    EXPECT_EQ(TakeCalls(), Calls_{});
    EXPECT_TRUE(BoardManager::listBoardsOpened().empty());
    h.Frames(1);
  }
  EXPECT_EQ(TakeCalls(), Calls_{"A.Open"});
  EXPECT_EQ(BoardManager::listBoardsOpened(), Stack{A});

  // Then it clears, 0.1 a frame, and is put away the frame after.
  for (float expected : {0.7f, 0.6f, 0.5f, 0.4f, 0.3f, 0.2f, 0.1f, 0.f}) {
    // The first value seen after the opening frame is 0.7. Repeated subtraction gathers rounding
    // error, and close to zero that needs a fixed tolerance, where EXPECT_FLOAT_EQ would compare
    // by relative closeness.
    EXPECT_NEAR(alpha(cover), expected, 1e-6f);
    EXPECT_TRUE(cover.activeSelf());
    h.Frames(1);
  }
  EXPECT_FALSE(cover.activeSelf());

  // A board made once opens at once from then on.
  Close(A);
  Open(A, LoadBoardMode::Single);
  EXPECT_EQ(TakeCalls(), (Calls_{"A.Close", "A.Open"}));
  EXPECT_FALSE(cover.activeSelf());
}

TEST_F(BoardsWithCover, ASecondRequestDuringTheFadeDropsTheFirst) {
  StartManager();
  Open(A, LoadBoardMode::Single);
  // Covers the whole fade: four frames until A opens and eight more until the cover is put away.
  h.Frames(20);
  TakeCalls();
  Open(B, LoadBoardMode::Single);  // A closes at once, B waits for the cover
  h.Frames(1);
  Open(C, LoadBoardMode::PopUp);
  // Enough for C's own four-frame wait, and for B to open as well if its request were still
  // pending.
  h.Frames(10);
  EXPECT_EQ(TakeCalls(), (Calls_{"A.Close", "C.Open"}));  // B never opens
  EXPECT_EQ(BoardManager::listBoardsOpened(), Stack{C});
  EXPECT_EQ(BoardManager::currentBoard(), C);
}

TEST_F(BoardsWithCover, HomeAndResultsBoardsNeverFadeInAndPreloadedMapsDo) {
  BoardManager::boardHome() = engine::Resources::Load("Boards/Test_Home");
  BoardManager::boardMaps() = engine::Resources::Load("Boards/Test_Maps");
  manager.boardsPrefabs = {{Endgame, "Test_Endgame"}};
  StartManager();
  struct Case {
    BoardID id;
    const char* opened;
    bool fades;
  };
  for (Case c : {Case{Home, "Home.Open", false}, Case{Endgame, "Endgame.Open", false},
                 Case{BoardID::BoardMaps, "Maps.Open", true}}) {
    SCOPED_TRACE(c.opened);
    Open(c.id, LoadBoardMode::Single);
    EXPECT_EQ(cover.activeSelf(), c.fades);
    h.Frames(c.fades ? 4 : 1);
    // The last call is the one wanted, because a single open after the first also closes the board
    // before it: "Home.Close", then "Endgame.Open".
    EXPECT_EQ(TakeCalls().back(), c.opened);
    h.Frames(1);
    EXPECT_EQ(cover.activeSelf(), c.fades);  // a fade-off follows only a fade
    h.Frames(10);
    EXPECT_FALSE(cover.activeSelf());
  }
}

// ---- the stage scene ----

TEST(BoardsInTheStageScene, PauseAndReviveBoardsAreMadeAtStartAndOpenWithoutWaiting) {
  engine::testing::HeadlessEngine h;
  // Has to come before the scene starts, because the manager makes its three boards from these
  // templates then.
  RegisterShellBoards();
  engine::SceneManager::Define(2, "Game", [] {
    GameObject& boards = GameObject::Create("Boards");
    // Keeps the manager from starting until its parent and cover are set; activating the object is
    // the last step.
    boards.SetActive(false);
    GameObject::Create("Parent", &boards.transform());
    GameObject& cover = GameObject::Create("Loading");
    cover.AddComponent<engine::SpriteRenderer>("Loading");
    auto& manager = boards.AddComponent<BoardManager>();
    manager.parentBoards = boards.transform().Find("Parent");
    manager.loading = &cover;
    boards.SetActive(true);
  });
  h.world.scenes().LoadScene(2);
  // Loading the scene is not enough to be ready: that takes the first frame.
  EXPECT_FALSE(BoardManager::isReady());
  h.Frames(1);
  EXPECT_TRUE(BoardManager::isReady());
  ASSERT_NE(BoardManager::boardPause(), nullptr);
  ASSERT_NE(BoardManager::boardReborn(), nullptr);
  ASSERT_NE(BoardManager::boardRebornIAP(), nullptr);

  auto* manager = h.world.FindObjectOfType<BoardManager>();
  engine::Transform& parent = *manager->parentBoards;
  ASSERT_EQ(parent.childCount(), 3);
  for (engine::Transform* board : parent.children()) EXPECT_FALSE(board->gameObject().activeSelf());

  for (BoardID id : {BoardID::BoardPause, BoardID::BoardReborn, BoardID::BoardRebornIAP}) {
    SCOPED_TRACE(ToString(id));
    // The manager has a cover, yet no frame is needed: these boards exist already, so the open
    // completes within the post.
    Open(id, LoadBoardMode::PopUp);
    auto& shown = dynamic_cast<Board_Shell&>(*manager->GetBoard(id));
    EXPECT_EQ(shown.id, id);
    EXPECT_TRUE(shown.gameObject().activeSelf());
    EXPECT_FALSE(manager->loading->activeSelf());
  }
  EXPECT_EQ(parent.childCount(), 3);  // nothing new was made
}

}  // namespace
