// Every board and popup a player reaches, opened by taps on the game's own buttons from the home
// board, the currency and menu bars and the stage's boards, left to settle and checked from the
// scene: texts inside the screen and their button or panel, no text over another, readable sizes,
// the top board's buttons and the bars' uncovered at their centre, no tap on a panel, cover or
// popup going through to a button beneath it, Escape closing a popup a tap showed before its
// board, and Escape and the board's own Back taking the player to the board that opened it. One screenshot per board
// goes into screenshots/ with a contact sheet of them all; each fault names the board, the object paths and their
// rectangles.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "engine/input/InputState.h"
#include "engine/render/Camera.h"
#include "engine/render/TextLabel.h"
#include "game/campaign/map_board/Board_MapsView.h"
#include "game/combat/core/PhysicsLayers.h"
#include "game/foundation/events/EventDispatcherExtension.h"
#include "game/foundation/input/IButton.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/foundation/store/DataUser.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/records/ingame/Board_Begin.h"
#include "game/stage/display/GP_Display.h"
#include "game/stage/state/GP_States.h"
#include "game/stage/tutorials/GP_Tutorials.h"
#include "game/stage_boards/begin/Board_BeginView.h"
#include "game/stage_boards/ingame/TimeSlider.h"
#include "game/stage_content/tables/Stage_Datas.h"
#include "game/ui/boards/BoardManager.h"
#include "game/ui/boards/Popup.h"
#include "tests/e2e/common/TouchRun_test.h"
#include "tests/e2e/layout/CellCounts_test.h"
#include "tests/e2e/layout/ContactSheet_test.h"
#include "tests/e2e/layout/SceneLayout_test.h"
#include "tests/e2e/loop/ShipSteps_test.h"

namespace layout_e2e {
namespace {

// The bars beside the boards, whose buttons stay in reach over every board but a popup's dim.
const std::set<std::string> kBars = {"Menu"};

// Buttons of the home board and its bars not opened here: play leaves for the stage (its boards
// are checked on their own), home is where every visit starts.
const std::set<std::string> kNotOpened = {"Btn_Play", "Btn_Home"};

// Buttons inside the boards that leave the home scene for a run: their boards are checked in a
// stage run.
const std::set<std::string> kLeaveHome = {"Btn_Play", "Btn_Fight", "Btn_Battle", "Btn_Start", "Btn_Match"};

// The boards' own ways back; first the back button of a loading cover, which keeps every other
// tap while it shows.
constexpr const char* kBackButtons[] = {"RankLoading/Btn_ForceBack", "Btn_Back", "Btn_Close", "Btn_Exit"};

class BoardLayouts : public e2e::TouchRun {
 protected:
  BoardLayouts()
      : TouchRun("layout", 23,
                 engine::WallTime(std::chrono::sys_days(std::chrono::year{2026} / 5 / 6) + std::chrono::hours{10})) {}

  BoardManager& Manager() { return *engine->world().FindObjectOfType<BoardManager>(); }
  const engine::GameObject* ObjectOfBoard(BoardID id) {
    if (id == BoardID::None) return nullptr;
    auto* board = dynamic_cast<engine::Component*>(Manager().GetBoard(id));
    return board ? &board->gameObject() : nullptr;
  }
  static std::string Shown() { return ToString(BoardManager::currentBoard()); }

  // A notice shown over the boards (a popup outside the boards and bars), or nullptr.
  const engine::GameObject* Notice(const SceneDrawing& scene) {
    const engine::GameObject* shown = nullptr;
    for (const Popup* popup : engine->world().FindObjectsOfType<Popup>()) {
      const engine::GameObject* owner = scene.OwnerOf(popup->gameObject());
      if (!owner->transform().parent() && !kBars.contains(owner->name())) shown = &popup->gameObject();
    }
    return shown;
  }
  // What shows on top: a notice over the boards, or else the current board.
  const engine::GameObject* Top(const SceneDrawing& scene) {
    const engine::GameObject* notice = Notice(scene);
    return notice ? scene.OwnerOf(*notice) : ObjectOfBoard(BoardManager::currentBoard());
  }

  // Closes the notice a tap opened: by Escape, or else (a fault) by its own way back.
  void CloseNotice(const std::string& name) {
    const engine::GameObject* notice = Notice(SceneDrawing(engine->world(), Manager().parentBoards.get()));
    if (!notice) return;
    PressEscape();
    if (!notice->activeInHierarchy()) return;
    faults.push_back(name + ": Escape leaves the notice " + notice->name() + " shown");
    for (const char* back : kBackButtons)
      if (engine::Transform* found = notice->transform().Find(back); found && found->gameObject().activeInHierarchy()) {
        Tap(found->gameObject());
        Seconds(1);
        return;
      }
  }

  // The popups shown now under the boards and bars (not the notices over them), by their paths.
  std::set<std::string> ShownPopups() {
    std::set<std::string> shown;
    for (const Popup* popup : engine->world().FindObjectsOfType<Popup>())
      if (popup->gameObject().activeInHierarchy() && popup->transform().parent())
        shown.insert(PathOf(popup->gameObject()));
    return shown;
  }
  // The popups a tap showed on the current board, shown before it as `before`, take the back
  // key before their board: each press closes the popup shown last and leaves the board as it
  // was. With `report`, a press that leaves them all shown or closes the board is a fault.
  void EscapeClosesPopups(const std::string& name, const std::set<std::string>& before, bool report = true) {
    const BoardID board = BoardManager::currentBoard();
    auto opened = [this, &before] {
      std::set<std::string> shown = ShownPopups();
      for (const std::string& path : before) shown.erase(path);
      return shown;
    };
    for (std::set<std::string> left = opened(); !left.empty();) {
      PressEscape();
      CloseNotice(name);  // a notice the closed popup brought up (a new VIP level) takes the next press
      const std::set<std::string> now = opened();
      if (BoardManager::currentBoard() != board) {
        if (report) faults.push_back(name + ": Escape closes " + ToString(board) + " under its popup " + *left.begin());
        return;
      }
      if (now == left) {
        if (report) faults.push_back(name + ": Escape leaves the popup " + *left.begin() + " shown");
        return;
      }
      left = now;
    }
  }

  // Checks what shows now under `name`, with a screenshot of it.
  void Check(const std::string& name) {
    Frames(40);
    SceneDrawing scene(engine->world(), Manager().parentBoards.get());
    for (std::string& fault : LayoutFaults(scene, name, Top(scene), kBars)) faults.push_back(std::move(fault));
    for (auto* more : {&CountOnFrameFaults, &CellOverlapFaults})
      for (std::string& fault : more(scene, name)) faults.push_back(std::move(fault));
    for (std::string& fault :
         TapThroughFaults(scene, name, Top(scene), engine::LayerMask(1) << PhysicsLayers::touchControls))
      faults.push_back(std::move(fault));
    const engine::Image shot = e2e::Capture(*engine);
    std::string error;
    std::filesystem::create_directories(Shots());
    EXPECT_TRUE(engine::WritePng(Shots() / ("layout_" + name + ".png"), shot, error)) << error;
    sheet.Add(shot);
  }

  // Checks `board` under `name` once it is shown and has settled.
  void CheckOnceShown(BoardID board, const std::string& name) {
    FramesUntil([board] { return BoardManager::currentBoard() == board; });
    Seconds(1);
    Check(name);
  }

  // Back on the home board, the way the menu bar's Home button goes there.
  void BackHome() {
    if (BoardManager::currentBoard() == BoardID::BoardHome && BoardManager::listBoardsOpened().size() == 1) return;
    EventDispatcherExtension::PostEvent(Manager(), EventID::OpenBoard,
                                        BoardEvent(BoardID::BoardHome, LoadBoardMode::Single));
    Seconds(1);
  }

  // The object is a button's part (its caption).
  static bool OnAButton(const engine::GameObject& object) {
    for (const engine::Transform* t = object.transform().parent(); t; t = t->parent())
      if (t->gameObject().GetComponent<IButton>()) return true;
    return false;
  }

  // From home, the board that `button` of `root` opens, settled.
  void OpenFromHome(const char* root, const char* button) {
    BackHome();
    Tap(Find(root, button));
    Seconds(2);
  }

  // Taps `button`; when a board opened, checks it, then its way back by Escape and by its own
  // Back button, each to the board that opened it.
  void OpenAndCheck(const std::string& name, const std::function<engine::GameObject*()>& button) {
    const BoardID opener = BoardManager::currentBoard();
    engine::GameObject* target = button();
    if (!target) {
      faults.push_back(name + ": its button is gone");
      return;
    }
    const std::set<std::string> before = ShownPopups();
    Tap(*target);
    Seconds(1);
    Check(name);
    const BoardID opened = BoardManager::currentBoard();
    if (opened == opener) {  // a notice or a popup of the board
      CloseNotice(name);
      return EscapeClosesPopups(name, before);
    }
    if (opened == BoardID::BoardHome) return;  // a way back home (a notice's confirm that leaves the board)
    const engine::GameObject* board = ObjectOfBoard(opened);
    EscapeClosesPopups(name, before);  // what the board shows over itself as it opens
    PressEscape();
    if (BoardManager::currentBoard() != opener || (board && board->activeInHierarchy()))
      faults.push_back(name + ": Escape from " + ToString(opened) + " leads to " + Shown() + ", not " +
                       ToString(opener));
    if (BoardManager::currentBoard() != opener) return;
    if (engine::GameObject* again = button()) Tap(*again);
    Seconds(1);
    if (BoardManager::currentBoard() != opened || !board) return;
    EscapeClosesPopups(name, before, false);
    for (const char* back : kBackButtons) {
      engine::Transform* found = board->transform().Find(back);
      if (!found || !found->gameObject().activeInHierarchy()) continue;
      Tap(found->gameObject());
      Seconds(1);
      if (BoardManager::currentBoard() != opener)
        faults.push_back(name + ": " + back + " of " + ToString(opened) + " leads to " + Shown() + ", not " +
                         ToString(opener));
      return;
    }
  }

  // The buttons shown on `root` now, by their paths under it.
  std::vector<std::string> ButtonsOn(const std::string& root) {
    std::vector<std::string> paths;
    engine::GameObject* object = engine->world().Find(root);
    if (!object) return paths;
    for (IButton* button : object->GetComponentsInChildren<IButton>()) {
      const auto& component = dynamic_cast<const engine::Component&>(*button);
      if (kNotOpened.contains(component.gameObject().name())) continue;
      std::string path = component.gameObject().name();
      for (const engine::Transform* t = component.transform().parent(); t && t != &object->transform(); t = t->parent())
        path = t->gameObject().name() + "/" + path;
      paths.push_back(path);
    }
    return paths;
  }
  engine::GameObject* Button(const std::string& root, const std::string& path) {
    engine::GameObject* object = engine->world().Find(root);
    engine::Transform* found = object ? object->transform().Find(path) : nullptr;
    return found && found->gameObject().activeInHierarchy() ? &found->gameObject() : nullptr;
  }
  static std::string NameOf(const std::string& opener, const std::string& path) {
    std::string name = opener + "-" + path;
    std::replace(name.begin(), name.end(), '/', '-');
    return name;
  }
  // Each button of `root` from home, one at a time; with `inside`, then each button of the
  // board it opened (its tabs, lists and sub-boards), each from home through the same button.
  void EveryButtonOf(const char* root, bool inside = false) {
    BackHome();
    for (const std::string& path : ButtonsOn(root)) {
      BackHome();
      const std::string name = NameOf(root, path);
      auto button = [this, root, path] { return Button(root, path); };
      if (inside) EveryButtonInside(name, button);
      else OpenAndCheck(name, button);
    }
  }
  // A button in a row past the second of a list of alike rows ("Tab_LogIn (7)/Btn_Collect"): it
  // looks as the first ones do.
  static bool LaterRow(const std::string& path) {
    for (std::size_t open = path.find(" ("); open != std::string::npos; open = path.find(" (", open + 1))
      if (std::atoi(path.c_str() + open + 2) >= 2) return true;
    return false;
  }
  // Opens the board `button` leads to from home and taps each of its own buttons in turn, the
  // board opened afresh for each, checking what shows and its way back.
  void EveryButtonInside(const std::string& name, const std::function<engine::GameObject*()>& button) {
    auto open = [&] {
      BackHome();
      if (engine::GameObject* target = button()) Tap(*target);
      Seconds(1);
      return BoardManager::currentBoard();
    };
    const BoardID opened = open();
    const engine::GameObject* board = ObjectOfBoard(opened);
    if (opened == BoardID::BoardHome || !board) return CloseNotice(name);
    const std::string root = board->name();
    for (const std::string& path : ButtonsOn(root)) {
      if (std::any_of(std::begin(kBackButtons), std::end(kBackButtons),
                      [&path](const char* back) { return path.ends_with(back); }) ||
          kLeaveHome.contains(path.substr(path.rfind('/') + 1)) || LaterRow(path))
        continue;
      if (open() != opened) break;
      if (!Button(root, path)) continue;  // an earlier tap took it away (an offer bought, a drone chosen)
      OpenAndCheck(NameOf(name, path), [this, root, path] { return Button(root, path); });
      CloseNotice(NameOf(name, path));
    }
  }

  // The number at `value` on `board` reads with its label at `label`: the two texts are at
  // most a short gap apart.
  void ExpectBeside(const std::string& board, const std::string& value, const std::string& label) {
    constexpr float kMostGap = 0.6f;
    SceneDrawing scene(engine->world(), Manager().parentBoards.get());
    auto text = [&scene, &board](const std::string& path) -> const Drawn* {
      for (const Drawn& drawn : scene.drawn())
        if (drawn.text && PathOf(drawn.renderer->gameObject()).ends_with(board + "/" + path)) return &drawn;
      return nullptr;
    };
    const Drawn* number = text(value);
    const Drawn* name = text(label);
    ASSERT_TRUE(number && name) << board << ": " << value << " and " << label << " are shown";
    const engine::Rect a = number->bounds, b = name->bounds;
    const float gap =
        std::max({a.xMin() - b.xMax(), b.xMin() - a.xMax(), a.yMin() - b.yMax(), b.yMin() - a.yMax(), 0.f});
    EXPECT_LE(gap, kMostGap) << board << ": " << value << " " << Describe(a) << " is far from " << label << " "
                             << Describe(b);
  }

  // The ship flown in waits below the get-ready board: no part of it lies under the board.
  void ExpectTheWaitingShipInSight() {
    Seconds(2);  // the fly-in is over
    const engine::GameObject* ship = engine->world().Find("Player");
    ASSERT_NE(ship, nullptr);
    SceneDrawing scene(engine->world(), Manager().parentBoards.get());
    const Drawn* panel = nullptr;
    for (const Drawn& drawn : scene.drawn())
      if (PathOf(drawn.renderer->gameObject()).ends_with("Board_Begin/Panel")) panel = &drawn;
    ASSERT_NE(panel, nullptr);
    for (const Drawn& drawn : scene.drawn()) {
      if (!drawn.renderer->transform().IsChildOf(ship->transform())) continue;
      EXPECT_GE(panel->bounds.yMin(), drawn.bounds.yMax())
          << PathOf(drawn.renderer->gameObject()) << " " << Describe(drawn.bounds) << " under the board";
    }
  }

  // From home, the stage the home board's Play leads to, started from its get-ready board.
  void PlayFromHome() {
    Tap(Find("Board_Home", "Btn_Play"));
    FramesUntil([] { return BoardManager::currentBoard() == BoardID::BoardBeginPlay; });
    Seconds(3);  // the fly-in
    Tap(Find("Board_Begin", "Btn_Play"));
    FramesUntil([] { return GP_States::gameState() == GameState::Playing; });
  }
  // The lesson panel at `path` under the stage's lessons, shown.
  engine::GameObject& Lesson(const char* path) {
    engine::GameObject& panel = Find("GP_Tutorials", path);
    EXPECT_TRUE(panel.activeInHierarchy()) << path;
    return panel;
  }
  // Finger 0 put down on, moved to and lifted from what the player touches.
  void Press(const engine::GameObject& on) {
    engine::InputState::Of(engine->world()).Push(engine::InputEvent::FingerDown(0, ScreenPoint(on)));
    Frames(3);
  }
  void MoveTo(const engine::GameObject& to) {
    engine::InputState::Of(engine->world()).Push(engine::InputEvent::FingerMove(0, ScreenPoint(to)));
    Frames(3);
  }
  void Release() {
    engine::InputState::Of(engine->world()).Push(engine::InputEvent::FingerUp(0));
    Frames(3);
  }
  static engine::Vector2 ScreenPoint(const engine::GameObject& object) {
    const engine::Vector3 at = engine::Camera::main()->WorldToScreenPoint(object.transform().position());
    return {at.x, at.y};
  }

  static std::filesystem::path Shots() { return std::filesystem::current_path() / "screenshots"; }

  void TearDown() override {
    const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::ofstream report(Shots() / ("layout_" + test + "_faults.txt"));
    for (const std::string& fault : faults) report << fault << "\n";
    sheet.Write(Shots() / ("layout_" + test + ".png"));
    std::string all;
    for (const std::string& fault : faults) all += "  " + fault + "\n";
    EXPECT_TRUE(faults.empty()) << faults.size() << " layout faults:\n" << all;
  }

  std::vector<std::string> faults;
  ContactSheet sheet;
};

TEST_F(BoardLayouts, EveryBoardFromTheHomeHubReadsAndLeadsBack) {
  Launch();
  ASSERT_EQ(BoardManager::currentBoard(), BoardID::BoardHome);
  Check("home");
  EveryButtonOf("Board_Home");
  EveryButtonOf("Menu");
}

// Inside each board of the home hub: its tabs, list rows, sub-boards and popups, each opened by
// its own button on the board, checked and left by Escape and by its way back.
TEST_F(BoardLayouts, EveryTabAndSubBoardOfTheHomeHubReadsAndLeadsBack) {
  Launch();
  EveryButtonOf("Board_Home", true);
  EveryButtonOf("Menu", true);
}

// The map scrolls to the highest open stage; the stages just below it stay in sight and in
// reach, clear of the buttons at the map's foot; while there is room, so do the first ones.
TEST_F(BoardLayouts, TheMapKeepsTheStagesBelowItsTargetClearOfItsFootButtons) {
  for (const int target : {2, 3}) {
    SCOPED_TRACE(target);
    Launch([target] { Stage_Datas::SetStageTarget(target); });
    Tap(Find("Board_Home", "Btn_Map"));
    CheckOnceShown(BoardID::BoardMaps, "map-target" + std::to_string(target));
    Seconds(2);
    SceneDrawing scene(engine->world(), Manager().parentBoards.get());
    engine::Transform& stages = Find("Board_Maps", "Scroll/View Port/Nodes/Stages").transform();
    for (int stage = 0; stage <= target; ++stage) {
      const engine::GameObject& node = stages.GetChild(stage)->gameObject();
      const engine::Vector3 at = node.transform().position();
      const Drawn* front = scene.FrontAt({at.x, at.y});
      ASSERT_NE(front, nullptr) << node.name();
      EXPECT_FALSE(PathOf(front->renderer->gameObject()).starts_with("Boards/Board_Maps/Btn_"))
          << node.name() << " at " << at.x << "," << at.y << " is under " << PathOf(front->renderer->gameObject());
      EXPECT_LT(at.y, Board_MapsView::kHighestNodeY + 0.01f) << node.name() << " under the currency bar";
    }
    engine.reset();
  }
}

// The tip on a stage not yet open reads on one line in sight: above the stage, or below it where
// above would be under the currency bar.
TEST_F(BoardLayouts, TheMapsTipOnALockedStageReadsInSight) {
  const struct {
    int target;
    const char* locked;
  } cases[] = {{0, "Stage_Normal (2)"}, {2, "Stage_Normal (4)"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.locked);
    Launch([&c] { Stage_Datas::SetStageTarget(c.target); });
    Tap(Find("Board_Home", "Btn_Map"));
    FramesUntil([] { return BoardManager::currentBoard() == BoardID::BoardMaps; });
    Seconds(2);
    engine::GameObject& node = Find("Board_Maps", (std::string("Scroll/View Port/Nodes/Stages/") + c.locked).c_str());
    Tap(node.transform().Find("Tap")->gameObject());
    const engine::GameObject& tip = Find("Board_Maps", "Scroll/View Port/Nodes/RequireLevels");
    ASSERT_TRUE(tip.activeInHierarchy());
    Check(std::string("map-locked-tip-") + std::to_string(c.target));
    const auto& text = *tip.transform().Find("Text")->gameObject().GetComponent<engine::TextLabel>();
    EXPECT_LE(text.preferredWidth(), text.rectSize().x) << "one line";
    const float y = tip.transform().position().y;
    EXPECT_LE(y + text.rectSize().y / 2, Board_MapsView::kMarkerTopMaxY) << "under the currency bar";
    EXPECT_GT(y, -5.0f) << "among the foot buttons";
    engine.reset();
  }
}

// The idle rewards tab: the speed-up popup it opens by itself the first times a day reads over
// the whole screen's dim and the back key closes it before the board; the tab beneath reads, and
// its speed-up button opens the popup again.
TEST_F(BoardLayouts, TheIdleRewardsTabAndItsSpeedUpPopupRead) {
  Launch();
  Tap(Find("Board_Home", "Btn_LogIn"));
  CheckOnceShown(BoardID::BoardLogIn, "login-calendar");
  Tap(Find("Board_GiftLogin", "Btn_Tab1"));
  Seconds(1);
  const engine::GameObject& speedUp = Find("Board_GiftLogin", "Popup_BuySpeed");
  ASSERT_TRUE(speedUp.activeSelf()) << "it opens by itself";
  Check("login-idle-speedup");
  PressEscape();
  EXPECT_FALSE(speedUp.activeSelf());
  EXPECT_EQ(BoardManager::currentBoard(), BoardID::BoardLogIn);
  Check("login-idle");
  Tap(Find("Board_GiftLogin", "ListTime/Btn_Info"));
  Seconds(1);
  Check("login-idle-info");
  PressEscape();
  EXPECT_FALSE(Find("Board_GiftLogin", "Popup_Info").activeSelf());
  Tap(Find("Board_GiftLogin", "ListTime/Btn_XSpeed"));
  Seconds(1);
  EXPECT_TRUE(speedUp.activeSelf()) << "its button opens it";
  Tap(Find("Board_GiftLogin", "Popup_BuySpeed/Btn_Exit"));
  Seconds(1);
  EXPECT_FALSE(speedUp.activeSelf());
}

// The speed-up popup's two packs say what they sell, and the dearer one gives more VIP points.
TEST_F(BoardLayouts, TheSpeedUpsDearerPackGivesMoreVipPoints) {
  Launch();
  Tap(Find("Board_Home", "Btn_LogIn"));
  FramesUntil([] { return BoardManager::currentBoard() == BoardID::BoardLogIn; });
  Tap(Find("Board_GiftLogin", "Btn_Tab1"));
  Seconds(2);
  auto text = [this](const std::string& path) {
    const std::string at = "Popup_BuySpeed/" + path;
    const auto* label = Find("Board_GiftLogin", at.c_str()).GetComponent<engine::TextLabel>();
    return label ? label->text() : std::string();
  };
  // The first number in a text ("$7.99", "+24 VIP points").
  auto number = [](const std::string& shown) {
    const std::size_t digit = shown.find_first_of("0123456789");
    return digit == std::string::npos ? -1.0 : std::atof(shown.c_str() + digit);
  };
  double price[2], points[2];
  for (int pack = 0; pack < 2; ++pack) {
    const std::string n = std::to_string(pack);
    SCOPED_TRACE(n);
    EXPECT_FALSE(text("PackName" + n).empty()) << "the pack says what it sells";
    price[pack] = number(text("Btn_Pack" + n + "/Text"));
    points[pack] = number(text("VipPoints" + n));
    ASSERT_GT(price[pack], 0) << text("Btn_Pack" + n + "/Text");
    ASSERT_GT(points[pack], 0) << text("VipPoints" + n);
  }
  EXPECT_EQ(price[0] < price[1], points[0] < points[1])
      << "$" << price[0] << " gives " << points[0] << " points, $" << price[1] << " gives " << points[1];
}

// The profile's numbers read with what they count.
TEST_F(BoardLayouts, TheProfilesNumbersReadWithTheirLabels) {
  Launch();
  Tap(Find("Board_Home", "Btn_Profile"));
  CheckOnceShown(BoardID::BoardUserProfile, "profile-numbers");
  ExpectBeside("Board_UserProfile", "StageTarget", "StageTargetLabel");
  ExpectBeside("Board_UserProfile", "Stars", "StarsLabel");
}

// Timers, counts, levels and grades that have no words of their own read with a label beside them.
TEST_F(BoardLayouts, TimersCountsAndGradesReadWithTheirLabels) {
  const struct {
    const char* root;
    const char* button;
    const char* board;
    std::vector<const char*> values;  // each read with the label named after it ("Timer" with "TimerLabel")
    const char* tab = nullptr;        // a tab of the board tapped first
  } boards[] = {
      {"Board_Home", "Btn_Vip", "Board_Vip", {"Level", "ShownLevel"}},
      {"Board_Home", "Btn_DroneSlot0", "Board_Drones", {"Rank", "Cards", "Exp/Text"}},
      {"Board_Home", "Btn_Devices", "Board_Devices", {"Info/Rank"}},
      {"Menu", "Bar/Btn_DropItems", "Board_Items", {"WingCoins"}},
      {"Menu", "Bar/Btn_Quest", "Board_Quest", {"ParentCollect/Keys"}},
      {"Menu",
       "Bar/Btn_Cards",
       "Board_Combo",
       {"DailyTimer", "Scroll/View Port/List/ShipFixed/Timer",
        "Scroll/View Port/List/ShipFixed/Pack0/Pages/Page0/Sale"}},
      {"Menu", "Bar/Btn_Shop", "Board_Shop", {"Shop_Market/Scroll/View Port/List/Timer"}, "TabBar/Tab3"},
      {"Board_Home", "Btn_LogIn", "Board_GiftLogin", {"ListTime/CoinRate"}, "Btn_Tab1"},
  };
  Launch();
  for (const auto& b : boards) {
    SCOPED_TRACE(b.board);
    OpenFromHome(b.root, b.button);
    if (b.tab) {
      Tap(Find(b.board, b.tab));
      Seconds(1);
    }
    for (const std::string value : b.values) ExpectBeside(b.board, value, value + "Label");
  }
}

// The words of the calendar's days and of the quest rows read on what lies behind them, whatever
// the colour of the day's cell or of the row (the buttons' captions are the buttons' own look).
TEST_F(BoardLayouts, TheCalendarDaysAndQuestRowsReadOnTheirCells) {
  constexpr float kLeastContrast = 3;  // large text on its background
  const struct {
    const char* root;
    const char* button;
    const char* rows;  // the texts checked lie under this path
  } boards[] = {
      {"Board_Home", "Btn_LogIn", "Board_GiftLogin/ListLogIn/Scroll/View Port/ParentTabLogIn/"},
      {"Menu", "Bar/Btn_Quest", "Board_Quest/Scroll/View Port/ParentQuests/"},
  };
  Launch();
  for (const auto& b : boards) {
    SCOPED_TRACE(b.rows);
    OpenFromHome(b.root, b.button);
    SceneDrawing scene(engine->world(), Manager().parentBoards.get());
    int checked = 0;
    for (const Drawn& drawn : scene.drawn()) {
      const auto* label = dynamic_cast<const engine::TextLabel*>(drawn.renderer);
      if (!label || label->text().empty() || !drawn.Shows(drawn.bounds.center()) ||
          PathOf(label->gameObject()).find(b.rows) == std::string::npos || OnAButton(label->gameObject()))
        continue;
      ++checked;
      EXPECT_GE(ContrastBehind(scene, drawn), kLeastContrast)
          << "\"" << label->text() << "\" at " << PathOf(label->gameObject());
    }
    EXPECT_GT(checked, 0) << "the rows' texts are shown";
  }
}

// The rename popup's box takes the name the player types: a tap on the box, the keyboard's
// letters and Backspace, then Save stores it as the player's name.
TEST_F(BoardLayouts, TheRenamePopupTakesATypedName) {
  Launch([] { DataUser::SetUserName("Pilot"); });
  Tap(Find("Board_Home", "Btn_Settings"));
  Seconds(1);
  Tap(Find("Board_Setting", "Btn_Rename"));
  Seconds(1);
  Tap(Find("Board_Setting", "Popup_Rename/Input/Box_Input"));
  engine::InputState& keyboard = engine::InputState::Of(engine->world());
  keyboard.Push(engine::InputEvent::KeyDown(engine::KeyCode::Backspace));
  keyboard.Push(engine::InputEvent::KeyUp(engine::KeyCode::Backspace));
  keyboard.Push(engine::InputEvent::Text("t Nova"));
  Frames(3);
  Check("settings-rename-typed");
  EXPECT_EQ(Find("Board_Setting", "Popup_Rename/Input/Box_Input/Text").GetComponent<engine::TextLabel>()->text(),
            "Pilot Nova");
  Tap(Find("Board_Setting", "Popup_Rename/Btn_Save"));
  Seconds(1);
  EXPECT_EQ(DataUser::userName(), "Pilot Nova");
  EXPECT_FALSE(Find("Board_Setting", "Popup_Rename").activeSelf());
}

// With no start-ability pick left the get-ready board's words say how to get more, and still
// fit and read.
TEST_F(BoardLayouts, TheGetReadyBoardWithNoPicksLeftReads) {
  Launch([] { Board_Begin::SetChanceSelectAbility(0); });
  Tap(Find("Board_Home", "Btn_Play"));
  CheckOnceShown(BoardID::BoardBeginPlay, "stage-get-ready-no-picks");
  EXPECT_EQ(Find("Board_Begin", "Info").GetComponent<engine::TextLabel>()->text(),
            language::LanguageManager::GetText(Board_BeginView::kNoPicksKey));
  EXPECT_EQ(Find("Board_Begin", "Chance").GetComponent<engine::TextLabel>()->text(), "0");
}

// The stage's boards as a run meets them: the get-ready board, the play field, the pause board,
// the revive board after a death, the results after giving up, and the stage entry board back
// home.
TEST_F(BoardLayouts, EveryBoardOfAStageRunReads) {
  Launch();
  Tap(Find("Board_Home", "Btn_Play"));
  CheckOnceShown(BoardID::BoardBeginPlay, "stage-get-ready");
  ExpectBeside("Board_Begin", "Chance", "ChanceLabel");
  EXPECT_EQ(Find("Board_Begin", "Stage").GetComponent<engine::TextLabel>()->text(),
            "Stage " + std::to_string(Stage_Datas::StageCurrent() + 1) + " - Normal");
  ExpectTheWaitingShipInSight();
  Tap(Find("Board_Begin", "Btn_Play"));
  FramesUntil([] { return GP_States::gameState() == GameState::Playing; });
  Seconds(2);
  Check("stage-playing");
  OpenAndCheck("stage-pause", [this] { return engine->world().Find("BtnPause"); });
  if (BoardManager::currentBoard() == BoardID::BoardPause) Tap(Find("Board_Pause", "Btn_Resume"));
  Seconds(1);
  ASSERT_TRUE(loop_e2e::ShipDies());
  CheckOnceShown(BoardID::BoardReborn, "stage-revive");
  Tap(Find("Board_Reborn", "Btn_GiveUp"));
  CheckOnceShown(BoardID::BoardEndgame, "stage-results");
  Tap(Find("Board_Endgame", "Results/Btn_Continue"));
  CheckOnceShown(BoardID::BoardStage, "stage-entry");
}

// The lessons of the tutorial stages as a new player meets them: on the first stage the
// ship-change hint over the stopped game and the note after the change; on the fourth the
// game-speed panel as it opens, once a speed is picked, under the pause board the back key
// opens and back again after its Resume, until its Accept plays on.
TEST_F(BoardLayouts, TheTutorialStagesLessonsRead) {
  Launch();
  PlayerPreferences::SetInt(Astrapod::Gameplay::GP_Tutorials::kStepKey, 0);
  Astrapod::Gameplay::GP_Tutorials::RefreshDatas();
  PlayFromHome();
  Press(Find("Player", "Players"));  // the player steers and keeps the finger down
  Seconds(9.5f);                     // the change comes 9 s into play
  Lesson("ChangePlane");
  Check("lesson-change-ship");
  Release();  // lifting the finger changes the ship
  Lesson("ChangePlane/Note");
  Check("lesson-ship-changed");
  engine.reset();

  Launch([] {
    Stage_Datas::SetStageTarget(3);
    TimeSlider::SetCountChange(4);  // the change here is the fifth: the panel widens for its save button
  });
  PlayFromHome();
  Press(Find("Player", "Players"));
  Release();
  engine::GameObject& panel = Find("GP_Tutorials", "Settings");
  FramesUntil([&panel] { return panel.activeInHierarchy(); });  // 1 s into play, once the game is up to speed
  Lesson("Settings");
  Check("lesson-speed");
  Press(Find(panel.transform(), "Slider/Handle"));
  MoveTo(Find(panel.transform(), "Slider/Mark4"));
  Release();
  ASSERT_TRUE(Find(panel.transform(), "Accept").activeInHierarchy()) << "a speed picked";
  ASSERT_TRUE(Find(panel.transform(), "Save").activeInHierarchy());
  Check("lesson-speed-picked");
  PressEscape();
  ASSERT_EQ(BoardManager::currentBoard(), BoardID::BoardPause);
  Check("lesson-speed-pause");
  Tap(Find("Board_Pause", "Btn_Resume"));
  Lesson("Settings");
  Check("lesson-speed-resumed");
  Tap(Find(panel.transform(), "Accept"));
  Seconds(2);
  EXPECT_FALSE(panel.activeInHierarchy());
  EXPECT_EQ(GP_States::gameState(), GameState::Playing);
}

// The stage's skill buttons as a player with a talent, the overdrive and a drone meets them.
TEST_F(BoardLayouts, TheStagesSkillButtonsRead) {
  Launch([] {
    PlayerPreferences::SetInt("TALENT_SELECTED", 0);
    PlayerPreferences::SetInt("PlayerStatPoints4", 1);  // the overdrive
    PlayerPreferences::SetInt("DroneUsed0", 20001);
  });
  PlayFromHome();
  Press(Find("Player", "Players"));
  Release();
  Seconds(3);
  Check("stage-skills");
}

}  // namespace
}  // namespace layout_e2e
