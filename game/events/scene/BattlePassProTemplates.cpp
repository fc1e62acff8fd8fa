// The mission pass board's template: a header with the level, the points, the three clocks and
// the two tab buttons; the levels tab with 67 rows joined by lines under the completion block,
// in a drag view with arrows back to the current level;
// the missions tab with its daily, weekly and purchase rows; its own level-up, redraw and trade
// notices; the footer and the collected-rewards display.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/campaign/scene/CampaignParts.h"
#include "game/events/battlepass_board/Board_BattlePassProView.h"
#include "game/events/scene/PassTemplateParts.h"
#include "game/events/scene/PassTemplates.h"
#include "game/foundation/helpers/SceneParts.h"
#include "game/records/battlepass/Board_BattlePassPro.h"
#include "game/ui/buttons/ButtonEvents.h"
#include "game/ui/templates/BoardParts.h"

using engine::GameObject;
using PassTemplateParts::Button;
using PassTemplateParts::kHeaderOrder;
using PassTemplateParts::kOrder;
using PassTemplateParts::kPopupOrder;
using PassTemplateParts::Label;

namespace {

// Sets both the spacing of the rows and the length of their joining lines, so the lines still meet
// the next row when it changes.
constexpr float kRowStep = 1.9f;
// Row pictures are drawn 0.06 shorter than this step, which leaves that much gap between
// neighbouring missions.
constexpr float kMissionStep = 0.76f;
constexpr float kHeadingStep = 0.45f;
// The panel, the last row's line and the top of the scroll range all derive from this height.
constexpr float kShipPackHeight = 5;
const engine::Vector2 kMissionButton{1.6f, 0.62f};
constexpr float kSmallText = 3;

// The level rows' view between the header and the footer, in the board's frame; row 0 sits
// just above its bottom edge.
constexpr float kViewY = -1.05f, kViewHeight = 11.9f;
// The view is centred on its own origin, so its bottom edge is at -5.95 and row 0 is centred 1
// above it, at -4.95; row 1 follows at -3.05.
constexpr float kFirstRowY = -kViewHeight / 2 + 1;

float RowY(int level) { return kFirstRowY + kRowStep * static_cast<float>(level); }
float ShipPackY() { return RowY(Board_BattlePassPro::MaxLevel - 1) + kShipPackHeight * 0.5f + 2; }

void LevelRow(GameObject& list, Board_BattlePassProView& board, int level) {
  GameObject& object =
      SceneParts::Child("Tab_BattlePassPro (" + std::to_string(level) + ")", list, {0, RowY(level), 0});
  auto& tab = object.AddComponent<Tab_BattlePassPro>();
  PassTemplateParts::LevelRow(object, tab, board);
  // The line runs up from the row's level text to the next row; one unit tall, scaled along y.
  GameObject& line = SceneParts::Child("Line", object, {-3.6f, 0, 0.1f});
  // The picture is raised by half its height so that its lower end lies on the line's origin;
  // scaling the line along y then stretches it upwards only. One order below the rows, it passes
  // behind their pictures.
  SceneParts::Sprite(SceneParts::Child("Picture", line, {0, 0.5f, 0}), "Line_BattlePass", {0.12f, 1}, kOrder - 1);
  tab.allLines.emplace_back(line);
  // The last level has no next row, so its line runs 2 + 2.5 = 4.5 up to the centre of the
  // completion block, whose panel is drawn over the upper part.
  const bool last = level == Board_BattlePassPro::MaxLevel - 1;
  tab.SetLineLength(last ? 2 + kShipPackHeight * 0.5f : kRowStep);
}

void ShipPack(GameObject& list) {
  GameObject& pack = SceneParts::Child("ParentShipPack", list, {0, ShipPackY(), 0});
  // The panel is 0.4 shorter than the height reserved for the block, a margin of 0.2 above and
  // below.
  SceneParts::Sprite(pack, "Panel_ShipPack", {8.6f, kShipPackHeight - 0.4f}, kOrder);
  SceneParts::Sprite(SceneParts::Child("Ship", pack, {0, 0.3f, -0.01f}),
                     "Icon_Player_" + std::to_string(Board_BattlePassPro::idShipReward), {3, 3}, kOrder + 1);
  Label(pack, "Level", "", {0, -1.8f}, BoardParts::kTitleSize, {2, 1}, kOrder + 2)
      .SetText(std::to_string(Board_BattlePassPro::MaxLevel));
}

// An arrow at the view's edge that glides back to the current level.
GameObject& Arrow(GameObject& tab, Board_BattlePassProView& board, const std::string& name, const char* caption,
                  float y) {
  // Both arrows run the same action, so the direction is just in the caption and the place. The
  // handler keeps a reference to the board, which therefore has to outlive the button.
  ButtonEvents& arrow = Button(
      tab, name, "", {3.9f, y}, board, [&board] { board.OnPressedButtonFocusBattlePassScrView(); }, {0.8f, 0.8f},
      kHeaderOrder);
  Label(arrow.gameObject(), "Caption", "", {0, 0}, BoardParts::kTextSize, {0.6f, 0.6f}, kHeaderOrder + 3)
      .SetText(caption);
  // Arrows start hidden and are seen only once something activates them through the board's btnUp
  // and btnDown.
  arrow.gameObject().SetActive(false);
  return arrow.gameObject();
}

void LevelsTab(GameObject& root, Board_BattlePassProView& board) {
  GameObject& tab = SceneParts::Child("ParentBattlePass", root);
  board.parentBattlePass = tab;
  GameObject& view = SceneParts::Child("View", tab, {0, kViewY, 0});
  // These are the ends of the scrollable content in the view's frame: the bottom matches the
  // view's own edge at -5.95, and the top is half a unit above the completion block, at 127.95
  // with 67 levels.
  const float bottom = -kViewHeight / 2, top = ShipPackY() + kShipPackHeight / 2 + 0.5f;
  // DragView fills this pointer in, so it must run before *port is used as a parent below.
  GameObject* port = nullptr;
  Quorlan::ScrollView& scroll =
      CampaignParts::DragView(view, port, {{9.4f, top - bottom}, {0, 0}}, {{9.4f, kViewHeight}, {0, 0}});
  // The content box is centred on its transform, so it moves to the middle of its range: a height
  // of 133.9 centred at 61 covers -5.95 to 127.95. Left at 0, half of it would lie below the first
  // row.
  scroll.boxContent->transform().SetLocalPosition({0, (top + bottom) / 2, 0});
  board.scrollView = scroll;
  // The rows alone under their parent: a row's level is its place among its siblings.
  GameObject& list = SceneParts::Child("List", *port);
  board.parentTabs = list;
  // Rows are created in ascending order because their sibling place is their level; creating them
  // in another order would give them the wrong levels.
  for (int level = 0; level < Board_BattlePassPro::MaxLevel; ++level) LevelRow(list, board, level);
  // The block goes beside the list, not into it, so it is not counted as one more level.
  ShipPack(*port);
  // The two anchors hang under the view rather than the list and mark its edges at y 5.95 and
  // -5.95 in the view's frame.
  board.pointTopAnchors = SceneParts::Child("PointTopAnchors", view, {0, kViewHeight / 2, 0}).transform();
  board.pointBotAnchors = SceneParts::Child("PointBotAnchors", view, {0, -kViewHeight / 2, 0}).transform();
  // The arrows are children of the tab, not of the view, so kViewY is added: they sit 0.6 inside
  // the edges, at 4.3 and -6.4.
  board.btnUp = Arrow(tab, board, "Btn_Up", "^", kViewY + kViewHeight / 2 - 0.6f);
  board.btnDown = Arrow(tab, board, "Btn_Down", "v", kViewY - kViewHeight / 2 + 0.6f);
}

// A mission row: frame and icon, name and description, progress bar and count, points, the
// cover and marks of its states, and its four buttons.
Tab_BattlePassMission& MissionRow(GameObject& parent, Board_BattlePassProView& board, int index, float y) {
  // The y given is the row's centre in its parent's frame. Index is the mission's number across
  // the daily, weekly and purchase groups, while the parent tells the groups apart.
  GameObject& object = SceneParts::Child("Tab_BattlePassMission (" + std::to_string(index) + ")", parent, {0, y, 0});
  auto& row = object.AddComponent<Tab_BattlePassMission>();
  row.Index = index;
  row.tabBg = SceneParts::Sprite(object, "Bg_Mission_Open", {9, kMissionStep - 0.06f}, kOrder);
  row.bgSprites = {engine::Sprite::Named("Bg_Mission_Locked"), engine::Sprite::Named("Bg_Mission_Open")};
  row.boxSprites = {engine::Sprite::Named("Box_Rank_2"), engine::Sprite::Named("Box_Rank_5")};
  // The talent pictures are numbered from 5, so entry 0 holds Icon_Talent_5 and the array's size
  // decides how many are loaded.
  for (std::size_t talent = 0; talent < row.allTalents.size(); ++talent)
    row.allTalents[talent] = engine::Sprite::Named("Icon_Talent_" + std::to_string(talent + 5));
  row.iconIAP = engine::Sprite::Named("Icon_IAP");
  row.colorBgProcess = {engine::Color(0.35f, 0.35f, 0.35f), engine::Color(0.15f, 0.2f, 0.4f)};
  GameObject& box = SceneParts::Child("Box", object, {-4, 0, -0.01f});
  row.boxRend = SceneParts::Sprite(box, "Box_Rank_2", {0.68f, 0.68f}, kOrder + 1);
  row.iconRend =
      SceneParts::Sprite(SceneParts::Child("Icon", box, {0, 0, -0.01f}), "Icon_IAP", {0.58f, 0.58f}, kOrder + 2);
  // The row shows what to do; its kind's name is left out for room.
  row.textInfo = Label(object, "Info", "", {-1.0f, 0.13f}, 2.6f, {5.6f, 0.34f}, kOrder + 2);
  GameObject& bar = SceneParts::Child("ProcessBg", object, {-1.1f, -0.22f, -0.01f});
  row.processBg = SceneParts::Sprite(bar, "Bar_Back", {Tab_BattlePassMission::kBarWidth, 0.18f}, kOrder + 1);
  // The fill's origin is the bar's left end, and its picture is one unit wide and shifted by half,
  // so scaling along x grows it to the right. A scale of kBarWidth fills the whole bar; half of
  // that fills half.
  GameObject& fill = SceneParts::Child("Fill", bar, {-Tab_BattlePassMission::kBarWidth / 2, 0, -0.01f});
  SceneParts::Sprite(SceneParts::Child("Picture", fill, {0.5f, 0, 0}), "Bar_Fill", {1, 0.18f}, kOrder + 2);
  row.processBar = fill;
  row.textProcess = Label(object, "Process", "", {-1.1f, -0.22f}, 2.2f, {2, 0.22f}, kOrder + 3);
  row.textNumber = Label(object, "Number", "", {1.9f, 0}, BoardParts::kTextSize, {1.2f, 0.5f}, kOrder + 2);
  // Claim, Go and Unlock share this place and size, so they cover one another unless the row shows
  // one at a time. Their handlers hold a reference to the row component, which sits on the object
  // that owns the buttons.
  const engine::Vector2 at{3.5f, 0};
  row.buttonCollect = Button(
                          object, "Btn_Claim", "txt_claim", at, board, [&row] { row.OnPressedButtonClaim(); },
                          kMissionButton, kOrder + 1)
                          .gameObject();
  row.buttonGo =
      Button(
          object, "Btn_Go", "txt_go", at, board, [&row] { row.OnPressedButtonGo(); }, kMissionButton, kOrder + 1)
          .gameObject();
  ButtonEvents& unlock = Button(
      object, "Btn_Unlock", "", at, board, [&row] { row.OnPressedButtonUnlock(); }, kMissionButton, kOrder + 1);
  // This label is kept in textUnlock, so the row can change the button's wording later.
  row.textUnlock = Label(unlock.gameObject(), "Text", "", {0, 0}, 2.4f, {1.5f, 0.55f}, kOrder + 3);
  row.buttonUnlock = unlock.gameObject();
  row.buttonChange = Button(
                         object, "Btn_Change", "", {2.55f, 0}, board, [&row] { row.OnPressedButtonChange(); },
                         {0.5f, 0.5f}, kOrder + 1)
                         .gameObject();
  // The cover is drawn above the row's labels, and the tick and lock one order higher still, so
  // that they stay bright on a darkened row.
  row.blackCover =
      PassTemplateParts::DarkCover(object, "BlackCover", {0, 0, -0.2f}, {9, kMissionStep - 0.06f}, kOrder + 6);
  row.doneObject = PassTemplateParts::Marked(object, "Done", "Icon_Tick", {3.5f, 0, -0.3f}, {0.6f, 0.6f}, kOrder + 7);
  row.lockObject = PassTemplateParts::Marked(object, "Lock", "Icon_Lock", {-4, 0, -0.3f}, {0.4f, 0.4f}, kOrder + 7);
  return row;
}

void Heading(GameObject& parent, const std::string& name, const std::string& key, float y) {
  Label(parent, name, key, {0, y}, BoardParts::kTextSize, {8.6f, 0.4f}, kOrder + 2);
}

// y is a cursor moving down the tab: each heading or row takes its slot, then y drops by that
// slot's height. The first row is centred at 0 - 0.45 - 0.38 = -0.83. The group parents add no
// offset, so one cursor serves all three groups.
void MissionsTab(GameObject& root, Board_BattlePassProView& board) {
  GameObject& tab = SceneParts::Child("ParentMissions", root, {0, 4.5f, 0});
  board.parentMissions = tab;
  float y = 0;
  Heading(tab, "HeaderDaily", "txt_bp_daily_missions", y);
  GameObject& daily = SceneParts::Child("ParentTabDailyMissions", tab);
  board.parentTabDailyMissions = daily;
  y -= kHeadingStep;
  for (int i = 0; i < Board_BattlePassPro::NumberDailyMissions; ++i, y -= kMissionStep)
    MissionRow(daily, board, i, y - kMissionStep / 2);
  // Unlike the first heading, which is centred on y itself, this one is centred in its own slot,
  // half a step below the last daily row's end.
  Heading(tab, "HeaderWeek", "txt_bp_week_missions", y - kHeadingStep / 2);
  // The weekly clock shares the heading's line, so it has to be placed before y drops. The daily
  // clock is created after y has moved on and therefore uses the first heading's fixed 0.
  board.textTimeWeek = Label(tab, "TimeWeek", "", {3.2f, y - kHeadingStep / 2}, kSmallText, {2.4f, 0.4f}, kOrder + 2);
  board.textTimeDaily = Label(tab, "TimeDaily", "", {3.2f, 0}, kSmallText, {2.4f, 0.4f}, kOrder + 2);
  GameObject& week = SceneParts::Child("ParentTabWeekMissions", tab);
  board.parentTabWeekMissions = week;
  y -= kHeadingStep;
  // Weekly rows continue the shared numbering from kFirstWeekMission; starting at 0 would give
  // them the daily missions' indices.
  for (int i = 0; i < Board_BattlePassPro::NumberWeekMissions; ++i, y -= kMissionStep)
    MissionRow(week, board, Board_BattlePassPro::kFirstWeekMission + i, y - kMissionStep / 2);
  Heading(tab, "HeaderIAP", "txt_bp_iap_mission", y - kHeadingStep / 2);
  y -= kHeadingStep;
  // The single purchase row is stored directly and hangs under the tab, so code that walks the
  // daily or weekly parent does not meet it.
  board.tabSpecMission = MissionRow(tab, board, Board_BattlePassPro::kPurchaseMission, y - kMissionStep / 2);
  // Only this tab is switched off here, so the levels tab is the one left visible when the board
  // is first shown.
  tab.SetActive(false);
}

void Header(GameObject& root, Board_BattlePassProView& board) {
  GameObject& header = SceneParts::Child("Header", root, {0, 6.8f, -0.5f});
  SceneParts::Sprite(header, "Panel_Header", {9.4f, 3.8f}, kHeaderOrder);
  Label(header, "Title", "txt_battlepass", {0, 1.4f}, BoardParts::kTitleSize, {8.6f, 1}, kHeaderOrder + 1);
  board.textBPLevel = Label(header, "Level", "", {-3.6f, 0.4f}, BoardParts::kTitleSize, {1.4f, 1}, kHeaderOrder + 1);
  board.textProcess = Label(header, "Process", "", {-1.2f, 0.4f}, BoardParts::kTextSize, {3, 0.6f}, kHeaderOrder + 1);
  board.textTimeReset = Label(header, "TimeReset", "", {0, -0.4f}, BoardParts::kTextSize, {8, 0.6f}, kHeaderOrder + 1);
  PassTemplateParts::InfoButton(
      header, {-3.9f, 1.4f}, board, [&board] { board.OnPressedButtonOpenInfo(); }, kHeaderOrder);
  ButtonEvents& buy = Button(
      header, "Btn_BuyBattlePass", "", {2.8f, 0.4f}, board, [&board] { board.OpenVipOffer(); }, {2.6f, 0.9f},
      kHeaderOrder);
  // The buy button's text is kept as textPurchased so that the board can change it.
  board.textPurchased = Label(buy.gameObject(), "Text", "", {0, 0}, kSmallText, {2.4f, 0.8f}, kHeaderOrder + 3);
  const char* captions[] = {"txt_bp_levels", "txt_bp_missions"};
  for (int tab = 0; tab < 2; ++tab) {
    // Two buttons 4.4 wide centred at -2.3 and 2.3 cover -4.5 to -0.1 and 0.1 to 4.5, inside the
    // 9.4 wide header with a gap of 0.2 between them.
    const float x = tab == 0 ? -2.3f : 2.3f;
    // The tab number is captured by value because the loop variable is gone by the time the button
    // is pressed; the board is captured by reference.
    ButtonEvents& button = Button(
        header, "Btn_Tab" + std::to_string(tab), captions[tab], {x, -1.3f}, board,
        [&board, tab] { board.OnPressedButtonTab(tab); }, {4.4f, 0.9f}, kHeaderOrder);
    board.coverTabButton[static_cast<std::size_t>(tab)] =
        PassTemplateParts::DarkCover(button.gameObject(), "Cover", {0, 0, -0.2f}, {4.4f, 0.9f}, kHeaderOrder + 4);
    // The badge is drawn above the cover, so a notice stays visible on a covered tab button. The
    // assignment below stores it in the field for its tab.
    GameObject& badge = PassTemplateParts::Marked(button.gameObject(), "Focus", "Icon_Notice", {2, 0.35f, -0.3f},
                                                  {0.4f, 0.4f}, kHeaderOrder + 5);
    (tab == 0 ? board.focusBPLevel : board.focusBPMission) = badge;
  }
}

void Popups(GameObject& root, Board_BattlePassProView& board) {
  // AddNotice fills this in, so its exit pointer may be read only after that call.
  PassTemplateParts::NoticeButtons levelUpButtons{};
  auto& levelUpPopup = PassTemplateParts::AddNotice<Popup_BattlePassLevelUp>(
      root, "Popup_BattlePassLevelUp", "txt_bp_levelup", "txt_bp_levelup_info", true, &levelUpButtons);
  GameObject& levelUp = levelUpPopup.gameObject();
  levelUpPopup.btnExit = *levelUpButtons.exit;
  levelUpPopup.textLevel =
      Label(levelUp, "Level", "", {0, -0.4f}, BoardParts::kTitleSize * 1.5f, {3, 1.4f}, kPopupOrder + 2);
  board.popupBattlePassLevelUp = levelUpPopup;

  GameObject& change = SceneParts::Child("Popup_ChangeMissions", root);
  auto& changePopup = change.AddComponent<Popup_ChangeMissions>();
  PassTemplateParts::NoticeLook(change, changePopup, "txt_bp_change_mission", "txt_bp_change_mission_info");
  changePopup.boxRenderer = SceneParts::Sprite(SceneParts::Child("Box", change, {0, -0.3f, -0.01f}), "Box_Rank_2",
                                               {1.2f, 1.2f}, kPopupOrder + 1);
  // The icon shares the box's centre and is set slightly nearer and one order higher, or the box
  // would hide it.
  changePopup.iconRenderer =
      SceneParts::Sprite(SceneParts::Child("Icon", change, {0, -0.3f, -0.02f}), "Icon_IAP", {1, 1}, kPopupOrder + 2);
  changePopup.textPrice = Label(change, "Price", "", {-1.9f, -1.6f}, BoardParts::kTextSize, {3, 0.6f}, kPopupOrder + 2);
  board.popupChangeMissions = changePopup;

  GameObject& trade = SceneParts::Child("PopupChangeRewards", root);
  auto& tradePopup = trade.AddComponent<Popup_Notices>();
  PassTemplateParts::NoticeLook(trade, tradePopup, "txt_bp_header_reward", "");
  // The first cell goes to the left and every later one to the same place on the right, so the
  // layout suits two rewards; a third would land on the second.
  for (std::size_t box = 0; box < board.allBonus.size(); ++box)
    board.allBonus[box] = BoardParts::RewardCell(trade, "Box_Rewards (" + std::to_string(box) + ")",
                                                 {box == 0 ? -1.1f : 1.1f, -0.5f, -0.01f}, kPopupOrder + 1);
  board.popupChangeRewards = tradePopup;
}

// The board component comes first because every builder below writes its references into it and
// the button handlers keep a reference to it. The root is switched off last, so whoever creates
// the board has to activate it.
void BuildBattlePassProBoard(GameObject& root) {
  auto& board = root.AddComponent<Board_BattlePassProView>();
  BoardParts::Panel(root, {9.4f, 17.4f});
  LevelsTab(root, board);
  MissionsTab(root, board);
  Header(root, board);
  PassTemplateParts::FooterAndRewards(root, board);
  // Info returns pointers to the popup and its cells; both are stored on the board straight away.
  const PassTemplateParts::InfoStrip info =
      PassTemplateParts::Info(root, Board_BattlePassPro::MaxLevel, "txt_battlepass", "txt_bp_points_info");
  board.popupInfo = *info.popup;
  board.parentInfoKills = *info.cells;
  Popups(root, board);
  root.SetActive(false);
}

}  // namespace

// This hands over the builder without running it. It has to be called before the board is
// requested, and the path must match the one used to load it.
void RegisterBattlePassProTemplate() {
  engine::Resources::RegisterTemplate("Boards/Board_BattlePassPro", BuildBattlePassProBoard);
}
