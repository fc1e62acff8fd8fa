/*
 * Builds the arena board's object tree in code and stores the parts that change later in the
 * fields of Board_Arena. BuildBoard is registered as the template's builder; it adds the component
 * first and then runs one function per section, all writing into that same board. The views and
 * emblems that depend on the league's answer are left inactive, and so is the root, so the board's
 * own code decides what is seen. Button handlers capture the board or popup they act on by
 * reference.
 */
#include "game/arena/board/ArenaTemplates.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/arena/board/Board_Arena.h"
#include "game/arena/rows/ArenaRankItem.h"
#include "game/arena/rows/ArenaRowTemplates.h"
#include "game/arena/rows/Popup_ArenaInfo.h"
#include "game/arena/shop/ArenaShopParts.h"
#include "game/foundation/helpers/SceneParts.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/hangar/scene/TemplateParts.h"
#include "game/rankings/board/RankTemplates.h"
#include "game/records/arena/ArenaManager.h"
#include "game/ui/buttons/ButtonEvents.h"
#include "game/ui/layout/Align.h"
#include "game/ui/templates/BoardParts.h"

using engine::GameObject;
using engine::Vector2;

namespace {

// Two sorting bases: parts of the board draw at kOrder plus a small step, parts of the popups at
// kPopupOrder plus a step.
constexpr int kOrder = HangarParts::kOrder;
constexpr int kPopupOrder = HangarParts::kPopupOrder;
constexpr float kListTop = 2.6f, kListBottom = -5.0f;
// Levels run from 0 to 9. The level is used as an index into the sprites and emblems built below,
// so each of those loops has to keep this order.
constexpr int kLevels = 10;

// Level 3 gives "Emblem_Arena_3"; the result popup and the rules popup both take their emblems
// from here.
std::string LevelEmblem(int level) { return "Emblem_Arena_" + std::to_string(level); }

// The arena's own words on a notice the rankings' opening made.
void Retext(const engine::Ref<Popup_Notices>& notice, const char* header, const char* info) {
  // A missing notice, header or info label is passed over, so a notice with only one of the two
  // texts still gets that one.
  if (!notice) return;
  if (notice->textHeader) notice->textHeader->SetText(language::LanguageManager::GetText(header));
  if (notice->textInfo) notice->textInfo->SetText(language::LanguageManager::GetText(info));
}

// A text line with its coloured mark at its left end (the label's first child).
engine::TextLabel& MarkedLine(GameObject& parent, const char* name, Vector2 at, float height) {
  // The label is 8 wide, so its left edge lies at -4 and the mark at -4.1 sits on that edge. As a
  // child of the label, the mark moves and hides with it.
  engine::TextLabel& line = HangarParts::Label(parent, name, at, {8, height}, 3.4f);
  HangarParts::Picture(line.gameObject(), "Mark", "Mark_Line", {-4.1f, 0, 0}, {0.25f, 0.5f}, kOrder + 3);
  return line;
}

// Gives the board's buttons one touch setting and a common default size; only the play button
// passes a size of its own.
ButtonEvents& Button(GameObject& parent, const char* name, const char* key, Vector2 at, Board_Arena& board,
                     std::function<void()> press, Vector2 size = {2.1f, 0.9f}) {
  return BoardParts::Button(parent, name, key, at, HangarParts::kTouch, board, std::move(press), size);
}

void Header(GameObject& root, Board_Arena& board) {
  BoardParts::Text(root, "Title", "txt_arena", {0, 7.3f}, BoardParts::kTitleSize);
  HangarParts::Picture(root, "MedalIcon", "Icon_Medal", {2.6f, 7.3f, 0}, {0.6f, 0.6f}, kOrder + 3);
  board.textMedal = HangarParts::Label(root, "Medal", {3.7f, 7.3f}, {1.8f, 0.6f}, 4);
  GameObject& icons = SceneParts::Child("Icons", root, {0, 6.1f, 0});
  for (int i = 0; i < Board_Arena::kIconCount; ++i) {
    // The middle slot is drawn larger because SetIcons puts the player's current level there, with
    // lower levels to its left and higher ones to its right. The position is 1.7 × (i - 2): slot 0
    // falls at -3.4 and slot 2 at 0.
    const float size = i == Board_Arena::kIconCount / 2 ? 1.3f : 0.9f;
    board.iconRenderers.emplace_back(&HangarParts::Picture(
        icons, "Icon" + std::to_string(i), "", {1.7f * static_cast<float>(i - 2), 0, 0}, {size, size}, kOrder + 3));
  }
  // SetIcons looks sprites up by level number, so entry n must be the icon of level n; skipping a
  // level here would shift all the icons after it.
  for (int level = 0; level < kLevels; ++level)
    board.allIconSprites.push_back(engine::Sprite::Named(ArenaManager::LevelIcon(level)));
  board.textName = HangarParts::Label(root, "LevelName", {0, 5.05f}, {8, 0.7f}, 5);
  board.textDesc = &MarkedLine(root, "Desc", {0, 4.4f}, 0.8f);
  board.textRoom = &MarkedLine(root, "Room", {0, 3.7f}, 0.5f);
  board.textTime = HangarParts::Label(root, "Time", {0, 3.15f}, {8, 0.6f}, 4);
}

// Builds three views over the same area: the room's list, the unranked text and the summary cover.
// All three start inactive, so a newly built board shows none of them until a status is known.
void RankingView(GameObject& root, Board_Arena& board) {
  GameObject& online = SceneParts::Child("ParentOnline", root);
  const HangarParts::ScrollParts list = HangarParts::ScrollList(online, "Scroll", kListTop, kListBottom);
  board.listArea = list.area;
  board.boxContent = *list.content;
  // The view hangs at the top edge of the list, and the rows and both zone tabs are its children,
  // so their positions are all measured from that edge.
  GameObject& view = SceneParts::Child("View", *list.viewPort, {0, kListTop, 0});
  board.parentView = view.transform();
  GameObject& rows = SceneParts::Child("Ranks", view);
  // The row spacing is read from the board's sizeTab and not repeated as a number, so changing
  // that field before the build changes the rows too.
  rows.AddComponent<Align>().distance = board.sizeTab;
  board.parentRanks = rows.transform();
  // Makes one zone heading beside the rows' parent, not among the rows, so the Align on the rows
  // does not count it as an entry. It stays hidden until the board has a place for it.
  const auto tab = [&view](const char* name, const char* key, const char* sprite) {
    GameObject& object = SceneParts::Child(name, view);
    SceneParts::Sprite(object, sprite, {8.6f, 0.8f}, kOrder + 2);
    BoardParts::Text(object, "Text", key, {0, 0}, 4).SetSortingOrder(kOrder + 3);
    HangarParts::MaskedInside(object);
    object.SetActive(false);
    return engine::Ref<engine::Transform>(&object.transform());
  };
  board.tabRankUp = tab("TabRankUp", "txt_arena_zone_up", "Tab_RankUp");
  board.tabRankDrop = tab("TabRankDrop", "txt_arena_zone_down", "Tab_RankDrop");
  online.SetActive(false);
  board.parentOnline = online;

  GameObject& offline = SceneParts::Child("ParentOffline", root, {0, 0, -1});
  HangarParts::Picture(offline, "Emblem", "Emblem_Arena_Unranked", {0, 0.8f, 0}, {2.4f, 2.4f}, kOrder + 3);
  BoardParts::Text(offline, "Text", "txt_arena_unranked", {0, -1.3f}, 4.5f, {8, 1.6f});
  offline.SetActive(false);
  board.parentOffline = offline;

  // The caption gets its words in Board_Arena::Awake, which is why no text key is given here; the
  // timer label is left for the board to fill as well.
  GameObject& summary = SceneParts::Child("CoverSummary", root, {0, 0, -1});
  board.textSummary = HangarParts::Label(summary, "Caption", {0, 0.6f}, {8, 0.8f}, 5);
  board.textSummaryTime = HangarParts::Label(summary, "Timer", {0, -0.4f}, {6, 0.7f}, 5);
  summary.SetActive(false);
  board.coverSummary = summary;
}

void Buttons(GameObject& root, Board_Arena& board) {
  ButtonEvents& play =
      Button(root, "Btn_Play", "txt_fight", {0, -5.9f}, board, [&board] { board.OnPressedButtonPlay(); }, {4, 1});
  // The label and the renderer are kept because CheckButtonPlayState rewrites the text with the
  // energy price and greys the picture.
  board.textPlay = play.gameObject().GetComponentInChildren<engine::TextLabel>(true);
  board.btnIconRenderer = play.gameObject().GetComponent<engine::SpriteRenderer>();
  Button(root, "Btn_Info", "txt_info", {-3.3f, -7.2f}, board, [&board] { board.OnPressedButtonShowInfo(); });
  Button(root, "Btn_Shop", "txt_shop", {-1.1f, -7.2f}, board, [&board] { board.OnPressedButtonShop(); });
  Button(root, "Btn_Upgrade", "txt_upgrade", {1.1f, -7.2f}, board, [&board] { board.OnPressedButtonUpgrade(); });
  Button(root, "Btn_Back", "txt_back", {3.3f, -7.2f}, board, [&board] { board.OnPressedButtonBack(); });
}

// The season's result: headline, line, the level emblems and icons, the prize and its close.
void ResultPopup(GameObject& root, Board_Arena& board) {
  GameObject& object = HangarParts::PopupPanel(root, "Popup_SeasonResult", "", {9, 12});
  auto& popup = object.AddComponent<Popup>();
  board.parentRewards = popup;
  GameObject& emblems = SceneParts::Child("AllRanks", object, {0, 1, -0.1f});
  // The ten emblems share one position and start inactive. Two active at once would cover each
  // other, so whoever shows one has to hide the one before.
  for (int level = 0; level < kLevels; ++level) {
    GameObject& emblem = SceneParts::Child("Rank" + std::to_string(level), emblems);
    SceneParts::Sprite(emblem, LevelEmblem(level), {1.6f, 1.6f}, kPopupOrder + 3);
    emblem.SetActive(false);
  }
  board.parentAllRanks = emblems.transform();
  GameObject& info = SceneParts::Child("InfoRewards", object, {0, 0, -0.1f});
  board.textRankCongratulations =
      HangarParts::Label(info, "Congratulations", {0, 2.2f}, {8, 0.9f}, BoardParts::kTitleSize, kPopupOrder + 3);
  board.textRankReached = HangarParts::Label(info, "Reached", {0, 1.3f}, {8, 0.9f}, 4.5f, kPopupOrder + 3);
  board.textRankName = HangarParts::Label(info, "RankName", {0, 0.5f}, {8, 0.7f}, 5, kPopupOrder + 3);
  // Medals and gems hang under one object, so the whole prize row can be shown or hidden with a
  // single call.
  GameObject& prize = SceneParts::Child("RankRewards", info, {0, -0.7f, 0});
  HangarParts::Picture(prize, "Medal", "Icon_Medal", {-2.4f, 0, 0}, {0.7f, 0.7f}, kPopupOrder + 3);
  board.textMedalRewards = HangarParts::Label(prize, "MedalRewards", {-1.2f, 0}, {1.8f, 0.7f}, 4.5f, kPopupOrder + 3);
  HangarParts::Picture(prize, "Gem", "Icon_Gem", {0.6f, 0, 0}, {0.7f, 0.7f}, kPopupOrder + 3);
  board.textGemsRewards = HangarParts::Label(prize, "GemsRewards", {1.8f, 0}, {1.8f, 0.7f}, 4.5f, kPopupOrder + 3);
  board.parentRankRewards = prize;
  board.parentInfoRewards = info.transform();
  // Builds a "from, arrow, to" row and hands both icons back through the two references, while the
  // group itself is the return value. The up and down rows lie on the same spot, so only one of
  // them may be active at a time.
  const auto pair = [&info](const char* name, engine::Ref<engine::SpriteRenderer>& from,
                            engine::Ref<engine::SpriteRenderer>& to) {
    GameObject& group = SceneParts::Child(name, info, {0, -2, 0});
    from = HangarParts::Picture(group, "From", "", {-1.4f, 0, 0}, {1, 1}, kPopupOrder + 3);
    HangarParts::Picture(group, "Arrow", "Icon_Arrow", {0, 0, 0}, {0.6f, 0.6f}, kPopupOrder + 3);
    to = HangarParts::Picture(group, "To", "", {1.4f, 0, 0}, {1, 1}, kPopupOrder + 3);
    group.SetActive(false);
    return &group;
  };
  board.parentIconUpRank = pair("IconUpRank", board.iconRankUpRewards1, board.iconRankUpRewards2);
  board.parentIconDropRank = pair("IconDropRank", board.iconRankDropRewards1, board.iconRankDropRewards2);
  // Lies exactly over the "To" icon of the rows above: both are at x 1.4 and y -2. The larger
  // size, 1.4 against 1, and the higher sorting step let it cover that icon.
  GameObject& defeat = SceneParts::Child("FxDefeat", info, {1.4f, -2, -0.1f});
  SceneParts::Sprite(defeat, "Fx_Defeat", {1.4f, 1.4f}, kPopupOrder + 4);
  defeat.SetActive(false);
  board.fxDefeat = defeat;
  ButtonEvents& close = BoardParts::Button(object, "Btn_Collect", "txt_ok", {0, -4.9f}, HangarParts::kTouch, popup,
                                           [&popup] { popup.OnPressedButtonExit(); });
  // BoardParts::Button takes no sorting order, so the button is raised afterwards; otherwise
  // nothing here would tie it to the popup's layer.
  BoardParts::InFrontOf(close, kPopupOrder);
}

// The rules and prizes popup: the rules, the prize list's heading and the list under an Align,
// in a scrolling area; the ten level emblems.
void InfoPopup(GameObject& root, Board_Arena& board) {
  GameObject& object = HangarParts::PopupPanel(root, "Popup_ArenaInfo", "txt_arena_info", {9.4f, 16});
  auto& popup = object.AddComponent<Popup_ArenaInfo>();
  const HangarParts::ScrollParts list = HangarParts::ScrollList(object, "Scroll", 6.6f, -6.4f);
  popup.scrollInfoView = list.area.scrollView;
  popup.boundInfo = list.area.boxBound;
  // The two mask points repeat the scroll area's edges, 6.6 and -6.4. They have to be changed
  // together with the ScrollList call above.
  popup.pointMaskInfoTop = SceneParts::Child("PointMaskTop", object, {0, 6.6f, 0}).transform();
  popup.pointMaskInfoBot = SceneParts::Child("PointMaskBot", object, {0, -6.4f, 0}).transform();
  // Positions inside the content run downwards from its origin: the rules label is centred at -2.2
  // with height 4.4 and so fills 0 to -4.4, the heading follows around -4.8, and the prize list
  // begins at -5.6. A taller rules label needs the two below it moved down.
  GameObject& content = SceneParts::Child("Content", *list.viewPort, {0, 6.4f, 0});
  popup.textRules = HangarParts::Label(content, "Rules", {0, -2.2f}, {8.4f, 4.4f}, 3.4f, kPopupOrder + 3);
  popup.textRules->SetAlignment(engine::TextAlignment::TopLeft);
  HangarParts::Picture(popup.textRules->gameObject(), "Mark", "Mark_Line", {-4.3f, 2, 0}, {0.2f, 0.4f},
                       kPopupOrder + 3);
  popup.textListRewards = HangarParts::Label(content, "ListRewards", {0, -4.8f}, {8.4f, 0.7f}, 4.5f, kPopupOrder + 3);
  GameObject& rewards = SceneParts::Child("ParentRewards", content, {0, -5.6f, 0});
  auto& align = rewards.AddComponent<Align>();
  // Entries are stacked downwards 0.8 apart, so the third one lies 1.6 below the first.
  align.verticle = true;
  align.direction = -1;
  align.distance = 0.8f;
  popup.parentRewards = rewards.transform();
  for (int level = 0; level < kLevels; ++level) {
    // The emblems are children of the popup panel, not of the content, so the masking of the
    // content further down does not reach them and each is masked here. Their index in
    // allRankObjects is the level.
    GameObject& emblem = SceneParts::Child("Emblem" + std::to_string(level), object, {0, 0, 0});
    SceneParts::Sprite(emblem, LevelEmblem(level), {0.7f, 0.7f}, kPopupOrder + 4);
    HangarParts::MaskedInside(emblem);
    emblem.SetActive(false);
    popup.allRankObjects.emplace_back(&emblem);
  }
  HangarParts::MaskedInside(content);
  ButtonEvents& close = BoardParts::Button(object, "Btn_Close", "txt_close", {0, -7.2f}, HangarParts::kTouch, popup,
                                           [&popup] { popup.OnPressedButtonExit(); });
  BoardParts::InFrontOf(close, kPopupOrder);
  board.popupInfo = popup;
}

// The order matters in three places: the component must exist before any section writes to it,
// RankOpeningParts::Opening must run before Retext because it makes the two notices being
// reworded, and the root is switched off last, once every field is filled.
void BuildBoard(GameObject& root) {
  auto& board = root.AddComponent<Board_Arena>();
  BoardParts::Panel(root, {9.4f, 16.4f});
  Header(root, board);
  RankingView(root, board);
  Buttons(root, board);
  ResultPopup(root, board);
  InfoPopup(root, board);
  // The shop is built 30 steps above the popup base, which puts it over the other popups' parts at
  // +3 and +4.
  board.popupShop = ArenaShopParts::Build(root, kPopupOrder + 30);
  RankOpeningParts::Opening(root, board);
  Retext(board.popupErrorForceExit, "txt_arena_error", "txt_arena_error_desc");
  Retext(board.popupMaintanance, "txt_arena_closed", "txt_arena_closed_desc");
  using RankOpeningParts::Notice;
  board.popupCheatForceExit = Notice(root, "Popup_CheatForceExit", "txt_arena_error", "txt_arena_cheat_desc");
  board.popupNotEnoughNumber = Notice(root, "Popup_NotEnoughNumber", "txt_arena", "txt_arena_not_enough_desc");
  board.popupGetPower = Notice(root, "Popup_GetPower", "txt_arena", "txt_arena_play_desc");
  root.SetActive(false);
}

}  // namespace

void RegisterArenaTemplates() {
  // The row templates are registered in the same call, so a caller that has the board's template
  // has the rows for its lists too.
  RegisterArenaRowTemplates();
  engine::Resources::RegisterTemplate(Board_Arena::kTemplate, BuildBoard);
}
