/*
 * Builds the object trees of the ranking boards in code and fills the fields their views work with
 * at run time. RegisterRankTemplates files the builders under their template keys; a board builder
 * lays out its own labels and buttons, then adds the list, the reward popups and, through Opening,
 * the loading cover and the notices. Rows, popups, covers and boards are left inactive for the
 * run-time code to show. FillRankSteps is a separate entry: it hooks the storing of results to a
 * RankManager, which it adds to the calling board when there is none.
 */
#include "game/rankings/board/RankTemplates.h"

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/campaign/interest/InterestBuffWatch.h"
#include "game/foundation/helpers/SceneParts.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/hangar/scene/TemplateParts.h"
#include "game/home/notices/NoticeTemplate.h"
#include "game/home/notices/Popup_Notices.h"
#include "game/online/boards/Popup_Profile.h"
#include "game/rankings/board/Board_RanksView.h"
#include "game/rankings/board/Board_SurvivalView.h"
#include "game/rankings/manager/RankManager.h"
#include "game/rankings/preload/RankPreload.h"
#include "game/rankings/results/RankingResults.h"
#include "game/rankings/rules/Board_Ranks.h"
#include "game/rankings/rules/SurvivalRanks.h"
#include "game/ui/buttons/ButtonEvents.h"
#include "game/ui/templates/BoardParts.h"
#include "game/ui/templates/ModalDim.h"

using engine::GameObject;
using engine::Vector2;

namespace {

constexpr int kOrder = HangarParts::kOrder;
constexpr int kPopupOrder = HangarParts::kPopupOrder;
constexpr int kCoverOrder = kPopupOrder + 20;  // the loading cover over the board and its popups
// Heights of the scroll area on the board: 4.2 down to -5.6 gives 9.8 units, as much as seven rows
// of 1.4. The top is also where BuildList puts the parent of the rows.
constexpr float kListTop = 4.2f, kListBottom = -5.6f;
constexpr Vector2 kRowSize{8.6f, 1.4f};
constexpr Vector2 kRewardRowSize{7, 0.9f};

}  // namespace

// Fills a row component with the parts it draws on, laid out from left to right: place, avatar,
// name, two ships, points. The box is drawn at kOrder + 2, pictures at + 3 and texts at + 4, so a
// text that shares a spot with a picture, such as the place number on its box, stays readable.
void RankOpeningParts::Row(GameObject& root, Rankings::ItemRank& row) {
  row.bgRens = {SceneParts::Sprite(root, "Box_RankRow", kRowSize, kOrder + 2)};
  row.bgColors = {engine::Color{0.16f, 0.22f, 0.36f, 1}, engine::Color{0.12f, 0.17f, 0.29f, 1}};
  row.sprMine = engine::Sprite::Named("Box_RankRow_Mine");
  row.sprDefault = engine::Sprite::Named("Box_RankRow");
  row.rankSprs = {engine::Sprite::Named("Box_Rank_1"), engine::Sprite::Named("Box_Rank_2"),
                  engine::Sprite::Named("Box_Rank_3"), engine::Sprite::Named("Box_Rank_4")};
  row.boxRankNumRen = HangarParts::Picture(root, "RankBox", "Box_Rank_4", {-3.7f, 0, 0}, {0.9f, 0.9f}, kOrder + 3);
  row.textRankNum = HangarParts::Label(root, "RankNum", {-3.7f, 0}, {0.9f, 0.6f}, 4.5f, kOrder + 4);
  row.avatarRen = HangarParts::Picture(root, "Avatar", "", {-2.6f, 0, 0}, {1, 1}, kOrder + 3);
  row.textName = HangarParts::Label(root, "Name", {-0.6f, 0}, {2.8f, 0.6f}, 4, kOrder + 4);
  row.nameColors = {engine::Color{1, 0.85f, 0.2f, 1}, engine::Color::white()};
  row.iconShipRens = {HangarParts::Picture(root, "Ship1", "", {1.4f, 0, 0}, {0.9f, 0.9f}, kOrder + 3),
                      HangarParts::Picture(root, "Ship2", "", {2.3f, 0, 0}, {0.9f, 0.9f}, kOrder + 3)};
  row.textPoints = HangarParts::Label(root, "Points", {3.5f, 0}, {1.4f, 0.6f}, 4, kOrder + 4);
  root.SetLayer(HangarParts::kTouch);
  // The collider has the size of the box, so a tap anywhere on the row counts.
  root.AddComponent<engine::BoxCollider2D>().SetSize(kRowSize);
  // A tap goes to the row's OnClick; the board's action is the onClick that ShowRow sets. The
  // lambda holds a reference to the row, so the row has to live as long as this button, which
  // BuildRow ensures by putting both on one object.
  root.AddComponent<ButtonEvents>().eventClick.AddListener(row, [&row] { row.OnClick(); });
  HangarParts::KeepSizes(root);
  HangarParts::MaskedInside(root);
  // Stays hidden until ShowRow fills it. RankListLayout::Align passes over inactive children, so
  // an unfilled row takes no room in the list.
  root.SetActive(false);
}

namespace {

// Gives Row the one-argument form that a template builder needs, adding the component that Row
// then fills.
void BuildRow(GameObject& root) { RankOpeningParts::Row(root, root.AddComponent<Rankings::ItemRank>()); }

// One reward line with icon, place and prize, used in the join popup, the reward table and as a
// class header in the list. The box is drawn at `order` and its contents at `order` + 1, so
// whatever must cover a line needs more than `order` + 1.
engine::Ref<RewardRank_Behaviour> RewardRow(GameObject& parent, const std::string& name, engine::Vector3 at,
                                            int order) {
  GameObject& object = SceneParts::Child(name, parent, at);
  auto& row = object.AddComponent<RewardRank_Behaviour>();
  SceneParts::Sprite(object, "Box_RewardRow", kRewardRowSize, order);
  row.iconRank = HangarParts::Picture(object, "Icon", "", {-2.9f, 0, 0}, {0.7f, 0.7f}, order + 1);
  row.textRank = HangarParts::Label(object, "Rank", {-1.2f, 0}, {3.4f, 0.6f}, 4, order + 1);
  row.textReward = HangarParts::Label(object, "Reward", {2, 0}, {2.6f, 0.6f}, 4, order + 1);
  HangarParts::KeepSizes(object);
  return row;
}

std::array<engine::Ref<RewardRank_Behaviour>, 6> RewardRows(GameObject& parent, float top, int order) {
  std::array<engine::Ref<RewardRank_Behaviour>, 6> rows;
  for (int i = 0; i < 6; ++i)
    rows[i] = RewardRow(parent, "Reward" + std::to_string(i), {0, top - 0.95f * static_cast<float>(i), 0}, order);
  return rows;
}

}  // namespace

// Makes a hidden notice under `board` from the shared notice template, with its two texts looked
// up by key. Without the template it returns nullptr and the view's field stays empty, which is
// why ShowLeaving and OnAccess test a notice before they use it.
engine::Ref<Popup_Notices> RankOpeningParts::Notice(GameObject& board, const char* name, const char* header,
                                                    const char* info) {
  const engine::Template* notice = engine::Resources::TryLoad(Popup_Notices::kTemplate);
  if (!notice) return nullptr;
  GameObject* made = engine::Instantiate(*notice, &board.transform());
  made->SetName(name);
  // Depth -12 lies between the loading covers at -8 and -9 and the profile popup at -15.
  made->transform().SetLocalPosition({0, 0, -12});
  // Relies on the template carrying Popup_Notices on its root object.
  auto* popup = made->GetComponent<Popup_Notices>();
  if (popup->textHeader) popup->textHeader->SetText(language::LanguageManager::GetText(header));
  if (popup->textInfo) popup->textInfo->SetText(language::LanguageManager::GetText(info));
  // Over the board's popups and its loading cover, dim and all.
  BoardParts::Raise(*made, kCoverOrder + 10 - NoticeTemplate::kNoticeOrder);
  made->SetActive(false);
  return popup;
}

namespace {

using RankOpeningParts::Notice;

// A button on the touch layer, lifted to the drawing order of the panel it belongs to. The default
// suits the board's popups; the loading covers and the nested info panel pass a higher one, or
// their buttons would be drawn beneath them.
ButtonEvents& PopupButton(GameObject& parent, const char* name, const char* key, Vector2 at, engine::Component& owner,
                          std::function<void()> press, int order = kPopupOrder) {
  ButtonEvents& button = BoardParts::Button(parent, name, key, at, HangarParts::kTouch, owner, std::move(press));
  BoardParts::InFrontOf(button, order);
  return button;
}

// Builds the join popup with a second panel nested in it for the info text. The nested panel has
// its own Popup component, so its close button ends the info alone and leaves the join popup open.
void BuildJoinPopup(GameObject& board, Board_RanksView& view) {
  GameObject& object = HangarParts::PopupPanel(board, "Popup_JoinRank", "txt_join_rankings", {9, 10.5f});
  auto& popup = object.AddComponent<Popup_JoinRank>();
  popup.textJoinRankings = HangarParts::Label(object, "Price", {0, 3.6f}, {7.6f, 0.8f}, 4.5f, kPopupOrder + 2);
  popup.allRewards = RewardRows(object, 2.6f, kPopupOrder + 2);
  popup.placeOneIcon = engine::Sprite::Named("Icon_Rank_1");
  PopupButton(object, "Btn_Confirm", "txt_join", {-2, -4.2f}, popup, [&popup] { popup.OnPressedButtonConfirm(); });
  PopupButton(object, "Btn_Exit", "txt_close", {2, -4.2f}, popup, [&popup] { popup.OnPressedButtonExit(); });
  // Built without PopupButton, which has no parameter for a size; this one has to be small to fit
  // between the last reward line and the confirm and exit buttons.
  ButtonEvents& info = BoardParts::Button(object, "Btn_Info", "txt_info", {0, -3.1f}, HangarParts::kTouch, popup,
                                          [&popup] { popup.OnPressedButtonInfo(); }, {2, 0.7f});
  // Above the reward lines, which are drawn at kPopupOrder + 2 and + 3.
  BoardParts::InFrontOf(info, kPopupOrder + 4);
  GameObject& infoPanel = HangarParts::PopupPanel(object, "Popup_Info", "txt_rankings", {8.4f, 6});
  HangarParts::Label(infoPanel, "Text", {0, 0.3f}, {7.4f, 3.6f}, 4, kPopupOrder + 2)
      .SetText(language::LanguageManager::GetText("txt_rankings_info"));
  auto& infoPopup = infoPanel.AddComponent<Popup>();
  PopupButton(
      infoPanel, "Btn_Close", "txt_close", {0, -2.2f}, infoPopup, [&infoPopup] { infoPopup.OnPressedButtonExit(); },
      kPopupOrder + 6);
  // The panel opens over the reward lines and the info button, so it takes an order beyond the + 4
  // of that button.
  HangarParts::InFront(infoPanel, kPopupOrder + 6);
  popup.popupInfo = infoPanel;
  view.popupJoinRankings = popup;
}

// Builds the reward table and the popup for last season's prize. It is a template because
// allRewards is not a field of RankOpeningBoard: each view brings its own.
template <class View>
void BuildRewardPopups(GameObject& board, View& view) {
  GameObject& table = HangarParts::PopupPanel(board, "Popup_Rewards", "txt_rewards", {9, 8.6f});
  auto& tablePopup = table.AddComponent<Popup>();
  view.allRewards = RewardRows(table, 2.6f, kPopupOrder + 2);
  PopupButton(table, "Btn_Close", "txt_close", {0, -3.5f}, tablePopup,
              [&tablePopup] { tablePopup.OnPressedButtonExit(); });
  // OnPressedButtonRewards shows this one; while the field is empty that button does nothing.
  view.popupRewards = tablePopup;

  GameObject& summary = HangarParts::PopupPanel(board, "Popup_SummaryRewards", "", {8.4f, 6.4f});
  auto& summaryPopup = summary.AddComponent<Popup>();
  // The header, collect and value labels get no text here: ShowSeasonRewards writes all three
  // before it shows the popup.
  view.textHeaderRewards =
      HangarParts::Label(summary, "Header", {0, 2.3f}, {7.4f, 0.9f}, BoardParts::kTitleSize, kPopupOrder + 2);
  view.textCollectRewards = HangarParts::Label(summary, "Collect", {0, 1}, {7.4f, 1.2f}, 4.5f, kPopupOrder + 2);
  HangarParts::Picture(summary, "Coin", "Icon_Coin", {-1.4f, -0.4f, 0}, {0.8f, 0.8f}, kPopupOrder + 2);
  view.textValueRewards = HangarParts::Label(summary, "Value", {0.4f, -0.4f}, {3, 0.9f}, 5, kPopupOrder + 2);
  // The button just closes the popup, as the prize is granted before ShowSeasonRewards is called.
  // The close leads to the refresh of the board.
  PopupButton(summary, "Btn_Collect", "txt_ok", {0, -2.3f}, summaryPopup,
              [&summaryPopup] { summaryPopup.OnPressedButtonExit(); });
  view.popupSummaryRewards = summaryPopup;
}

// The dark cover of a wait on the board: it takes every tap, and the menu and currency bars go
// under it with the board, as under a popup's dim, so none of them leaves the board meanwhile.
void LoadingCover(GameObject& loading) {
  constexpr Vector2 kWholeScreen{14.4f, 26};
  SceneParts::Sprite(loading, "Cover_Dark", kWholeScreen, kCoverOrder).SetColor(BoardParts::kCoverColor);
  // The blocker has the size of the dark picture, so what looks covered is covered for taps too.
  BoardParts::TouchBlocker(loading, kWholeScreen, HangarParts::kTouch);
  SceneParts::Child("BarsUnder", loading).AddComponent<BoardParts::DimOverBars>();
}

// Makes two covers. RankLoading is the visible one that SetLoading switches, with the count and a
// way back; Cover is a bare collider that ShowLeaving switches on just before the board is left.
void BuildLoading(GameObject& board, RankOpeningBoard& view) {
  GameObject& loading = SceneParts::Child("RankLoading", board, {0, 0, -8});
  LoadingCover(loading);
  // What the wait is: the count under the icon runs down to the notice that gives up.
  HangarParts::Label(loading, "Waiting", {0, 2.4f}, {8, 1.2f}, 4, kCoverOrder + 1)
      .SetText(language::LanguageManager::GetText("txt_rank_connecting"));
  HangarParts::Picture(loading, "Icon", "Icon_Loading", {0, 0.6f, 0}, {1.6f, 1.6f}, kCoverOrder + 1);
  // The guard in RankOpeningBoard writes the seconds left here.
  view.textTimeExit = HangarParts::Label(loading, "TimeExit", {0, -0.8f}, {3, 0.6f}, 4, kCoverOrder + 1);
  // Drawn one step above the cover, and a child of it, so the way back comes and goes with the
  // wait and stays usable all through it.
  ButtonEvents& back = PopupButton(
      loading, "Btn_ForceBack", "txt_back", {0, -2.2f}, view, [&view] { view.OnPressedButtonBack(); }, kCoverOrder + 1);
  view.btnForceBack = back.gameObject();
  loading.SetActive(false);
  view.rankLoading = loading;

  // At -20 it lies beyond the notices at -12 and the profile popup at -15.
  GameObject& cover = SceneParts::Child("Cover", board, {0, 0, -20});
  cover.AddComponent<engine::BoxCollider2D>().SetSize({14.4f, 26});
  cover.SetActive(false);
  view.cover = cover;
}

// Builds the scroll area, the parent of the rows and the six class headers. No rank row is made
// here: RankListLayout::Row adds them as they are asked for.
template <class View>
void BuildList(GameObject& board, View& view) {
  const HangarParts::ScrollParts list = HangarParts::ScrollList(board, "Scroll", kListTop, kListBottom);
  view.listArea = list.area;
  view.boxContent = *list.content;
  // Placed at the top edge of the scroll area, so a local height of 0 is the top of the list and
  // rows go down into negative values.
  GameObject& parent = SceneParts::Child("View", *list.viewPort, {0, kListTop, 0});
  view.parentView = parent.transform();
  // The rows get a parent of their own because Align takes the child index under parentRanks as
  // the place: a header among them would shift every place after it. It has no offset from View,
  // since Align gives headers and rows heights on one shared scale.
  GameObject& rows = SceneParts::Child("Ranks", parent);
  view.parentRanks = rows.transform();
  for (int i = 0; i < 6; ++i) {
    engine::Ref<RewardRank_Behaviour> header = RewardRow(parent, "Class" + std::to_string(i), {0, 0, 0}, kOrder + 2);
    // The headers scroll along with the rows, so they are masked in the same way.
    HangarParts::MaskedInside(header->gameObject());
    // Align switches a header on when it meets the first place of its class.
    header->gameObject().SetActive(false);
    view.allInsertRewards[i] = header;
  }
}

// Builds the campaign ranking board. The popups and the opening parts need the view component, so
// that is added first and passed on to each step.
void BuildBoard(GameObject& root) {
  auto& view = root.AddComponent<Board_RanksView>();
  BoardParts::Panel(root, {9.4f, 16});
  BoardParts::Text(root, "Title", "txt_rankings", {0, 7.2f}, BoardParts::kTitleSize);
  view.textTimer = HangarParts::Label(root, "Room", {0, 6.2f}, {8, 0.7f}, 4.5f);
  view.textSeasonTime = HangarParts::Label(root, "SeasonTime", {0, 5.5f}, {8, 0.6f}, 4);
  view.textStateTimer = HangarParts::Label(root, "StateTimer", {0, 4.8f}, {8, 0.6f}, 4);
  BuildList(root, view);
  view.placeOneIcon = engine::Sprite::Named("Icon_Rank_1");
  BoardParts::Button(root, "Btn_Rewards", "txt_rewards", {-2.3f, -6.8f}, HangarParts::kTouch, view,
                     [&view] { view.OnPressedButtonRewards(); });
  BoardParts::Button(root, "Btn_Back", "txt_back", {2.3f, -6.8f}, HangarParts::kTouch, view,
                     [&view] { view.OnPressedButtonBack(); });
  BuildRewardPopups(root, view);
  BuildJoinPopup(root, view);
  RankOpeningParts::Opening(root, view);
  view.popupNoPoints = Notice(root, "Popup_NoPoints", "txt_rankings_error", "txt_rankings_nopoints_desc");
  // The manager gets no exit button and no upload notice here; those belong to the boards that
  // show results.
  view.rankManager = AddRankManager(root, false);
  // OpenBoard switches the board on.
  root.SetActive(false);
}

// The survival or the obstacle board: the mode line, the room line, the week and summary
// countdowns, the list, the play, upgrade, rewards and back buttons.
void BuildSurvivalBoard(GameObject& root, EndlessType type) {
  auto& view = root.AddComponent<Board_SurvivalView>();
  // The type kept here and the title are all that differs between the two boards at this point.
  view.endlessType = type;
  BoardParts::Panel(root, {9.4f, 16});
  BoardParts::Text(root, "Title", type == EndlessType::Obstacle ? "txt_obstacle" : "txt_survival", {0, 7.2f},
                   BoardParts::kTitleSize);
  view.textInfo = HangarParts::Label(root, "Info", {0, 6.1f}, {8, 1}, 3.5f);
  view.textRoom = HangarParts::Label(root, "Room", {0, 5.1f}, {8, 0.7f}, 4.5f);
  view.roomMark = HangarParts::Picture(root, "RoomMark", "Icon_Room", {-4, 5.1f, 0}, {0.4f, 0.4f}, kOrder + 1);
  view.textTimer = HangarParts::Label(root, "Timer", {0, 4.5f}, {8, 0.6f}, 4);
  BuildList(root, view);
  view.placeOneIcon = engine::Sprite::Named("Icon_Rank_1");
  GameObject& noPoints = SceneParts::Child("NoPoints", root, {0, 0, -1});
  BoardParts::Text(noPoints, "Text", "txt_endless_no_points", {0, 0}, 4.5f);
  // This message and the summary cover below start hidden, and the view gets a reference to each
  // so that it can show them.
  noPoints.SetActive(false);
  view.noPointObject = noPoints;
  GameObject& summary = SceneParts::Child("CoverSummary", root, {0, 0, -1});
  BoardParts::Text(summary, "Caption", "txt_arena_summary", {0, 0.6f}, 5);
  view.textSumaryTimer = HangarParts::Label(summary, "Timer", {0, -0.4f}, {6, 0.7f}, 5);
  summary.SetActive(false);
  view.coverSummary = summary;
  // The caption is the board's own: it carries the price.
  ButtonEvents& play = BoardParts::Button(root, "Btn_Play", "", {0, -5.8f}, HangarParts::kTouch, view,
                                          [&view] { view.OnPressedButtonPlay(); });
  view.btnPlay = play.gameObject();
  // Button returns the button alone, so the label and the picture are looked up on the finished
  // object for the view to change later.
  view.textPlay = play.gameObject().GetComponentInChildren<engine::TextLabel>(true);
  view.btnIconRenderer = play.gameObject().GetComponent<engine::SpriteRenderer>();
  // The button starts hidden, so the board has to switch it on when a run can be played.
  play.gameObject().SetActive(false);
  // Three of these fit side by side: 2.7 wide and 2.9 apart they leave gaps of 0.2 and reach from
  // -4.25 to 4.25, inside the panel's 9.4.
  constexpr Vector2 kSmallButton{2.7f, 0.9f};
  BoardParts::Button(
      root, "Btn_Rewards", "txt_rewards", {-2.9f, -7}, HangarParts::kTouch, view,
      [&view] { view.OnPressedButtonRewards(); }, kSmallButton);
  BoardParts::Button(
      root, "Btn_Upgrade", "txt_upgrade", {0, -7}, HangarParts::kTouch, view,
      [&view] { view.OnPressedButtonUpgrade(); }, kSmallButton);
  BoardParts::Button(
      root, "Btn_Back", "txt_back", {2.9f, -7}, HangarParts::kTouch, view, [&view] { view.OnPressedButtonBack(); },
      kSmallButton);
  BuildRewardPopups(root, view);
  RankOpeningParts::Opening(root, view);
  view.popupGetPower = Notice(root, "Popup_GetPower", "txt_survival", "txt_endless_play_desc");
  view.interestWatch = root.AddComponent<InterestBuffWatch>();
  root.SetActive(false);
}

}  // namespace

// Adds what RankOpeningBoard expects of any board: the covers, a notice for each way the opening
// can fail and the profile popup. The clock-cheat notice is not among them, as ShowCheatNotice
// makes it on first use.
void RankOpeningParts::Opening(GameObject& board, RankOpeningBoard& view) {
  BuildLoading(board, view);
  view.popupErrorForceExit = Notice(board, "Popup_ErrorForceExit", "txt_rankings_error", "txt_rankings_error_desc");
  view.popupRequiredUpdate = Notice(board, "Popup_RequiredUpdate", "txt_update", "txt_update_required");
  view.popupNoInternet = Notice(board, "Popup_NoInternet", "txt_nointernet", "txt_nointernet_desc");
  view.popupMaintanance = Notice(board, "Popup_Maintanance", "txt_rankings_closed", "txt_rankings_closed_desc");
  view.popupBan = Notice(board, "Popup_Ban", "txt_ban_header", "txt_ban_info");
  // Without the template popupProfile stays empty, and a tap on a row then does nothing.
  if (const engine::Template* profile = engine::Resources::TryLoad(Popup_Profile::kTemplate)) {
    GameObject* made = engine::Instantiate(*profile, &board.transform());
    made->transform().SetLocalPosition({0, 0, -15});
    made->SetActive(false);
    view.popupProfile = made->GetComponent<Popup_Profile>();
  }
}

// Puts a RankManager on a child object of the board, with a loading cover and a no-network notice
// of its own, apart from those of the opening. With `resultsBoard` it also gets an exit button on
// the cover and a notice for a failed upload.
RankManager& AddRankManager(GameObject& board, bool resultsBoard) {
  GameObject& root = SceneParts::Child("RankManager", board);
  auto& manager = root.AddComponent<RankManager>();
  GameObject& loading = SceneParts::Child("Loading", root, {0, 0, -9});
  LoadingCover(loading);
  HangarParts::Picture(loading, "Icon", "Icon_Loading", {0, 0.6f, 0}, {1.6f, 1.6f}, kCoverOrder + 1);
  loading.SetActive(false);
  manager.loadingObject = loading;
  manager.popupNoInternet = Notice(root, "Popup_NoInternet", "txt_nointernet", "txt_nointernet_desc");
  if (resultsBoard) {
    ButtonEvents& exit = PopupButton(
        loading, "Btn_ExitCover", "txt_close", {0, -2.2f}, manager, [&manager] { manager.OnClickExit(); },
        kCoverOrder + 1);
    // Starts hidden even when the cover shows; the manager gets the reference and decides when
    // leaving is offered.
    exit.gameObject().SetActive(false);
    manager.btnExitCover = exit.gameObject();
    manager.popupUploadFailed =
        Notice(root, "Popup_UploadFailed", "txt_rankings_error", "txt_rankings_upload_failed_desc");
  }
  return manager;
}

// Fills the hooks of RankingResults, through which a results board stores points without knowing
// the ranking classes. It has to run before a result is to be stored.
void FillRankSteps() {
  RankingResults& hooks = RankingResults::Hooks();
  hooks.checkAutoOpen = &Board_Ranks::CheckAutoOpen;
  hooks.setCampaignRankings = [](engine::Component& board, int killCount, int countEnemies,
                                 std::function<void(int)> stored) {
    const int points = RankPreload::RunPoints(killCount, countEnemies);
    // A run without at least one point stores nothing, and `stored` is not called either.
    if (points < 1) return;
    // A manager already on the board is used again, so storing twice does not pile up covers and
    // notices.
    RankManager* manager = board.gameObject().GetComponentInChildren<RankManager>(true);
    if (!manager) manager = &AddRankManager(board.gameObject(), true);
    // The points box and the cloud save only once the points are stored.
    manager->StartRoutine(manager->IESetCampaignRankings(points, [points, stored](bool done) {
      // On failure neither the backup nor `stored` runs. Points and callback are captured by
      // value, because the routine can finish after this hook has returned.
      if (!done) return;
      SurvivalRanks::BackUpDatas();
      if (stored) stored(points);
    }));
  };
  hooks.setSurvivalRankings = [](engine::Component& board, int score) {
    // Unlike the campaign hook, a score of 0 goes through; a negative one is dropped.
    if (score < 0) return;
    RankManager* manager = board.gameObject().GetComponentInChildren<RankManager>(true);
    if (!manager) manager = &AddRankManager(board.gameObject(), true);
    // The type is read when the result is stored, so the score goes to the mode that
    // Board_Survival names at that moment.
    manager->StartRoutine(manager->IESetSurvivalRankings(Board_Survival::type(), score));
  };
}

// Has to run before a board is opened or a list is filled: RankListLayout::Row loads the row by
// this key and gives back nullptr when there is no template.
void RegisterRankTemplates() {
  engine::Resources::RegisterTemplate(Rankings::ItemRank::kTemplate, BuildRow);
  engine::Resources::RegisterTemplate(Board_RanksView::kTemplate, BuildBoard);
  // Both survival entries share one builder, and the small lambdas supply the type that a template
  // builder has no parameter for.
  engine::Resources::RegisterTemplate(Board_SurvivalView::kTemplate,
                                      [](GameObject& root) { BuildSurvivalBoard(root, EndlessType::Normal); });
  engine::Resources::RegisterTemplate(Board_SurvivalView::kObstacleTemplate,
                                      [](GameObject& root) { BuildSurvivalBoard(root, EndlessType::Obstacle); });
}
