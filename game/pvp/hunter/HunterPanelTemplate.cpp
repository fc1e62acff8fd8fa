/*
 * Builds the hunter panel under the lobby board and fills the fields that PVPMode_Hunter later
 * works through. The track is laid out in steps of the mode's own line length per point, so marks,
 * points and progress line share one scale. Helpers build the single points, the two message
 * popups and the rival popup, while AddHunterPanel joins them and attaches the scroll view.
 * Progress, lost chances and rewards are not decided here: SetupHunters applies them to the
 * finished objects.
 */
#include "game/pvp/hunter/HunterPanelTemplate.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/foundation/helpers/SceneParts.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/hangar/scene/TemplateParts.h"
#include "game/pvp/hunter/PVPMode_Hunter.h"
#include "game/pvp/lobby_state/Board_PVP.h"
#include "game/pvp/player_card/PlayerCardParts.h"
#include "game/ui/buttons/ButtonEvents.h"
#include "game/ui/buttons/WinPoint.h"
#include "game/ui/rewards/Box_Rewards.h"
#include "game/ui/scroll/QuorlanScrollView.h"
#include "game/ui/templates/BoardParts.h"

using engine::GameObject;

namespace {

constexpr int kOrder = HangarParts::kOrder + 4;
// Taken from the mode because SetupHunters sizes the progress line with the same constant; a
// separate value would let the line drift away from the points.
constexpr float kPointStep = PVPMode_Hunter::kLinePerPoint;
constexpr float kTrackY = 0.5f;

// Places point 0 one full step from the view's origin, point 1 two steps away, and so on.
WinPoint& BuildPoint(GameObject& track, int index, PVPMode_Hunter& hunter) {
  GameObject& root =
      SceneParts::Child("WinPoint_" + std::to_string(index), track, {kPointStep * static_cast<float>(index + 1), 0, 0});
  auto& point = root.AddComponent<WinPoint>();
  SceneParts::Sprite(root, "Mark_WinPoint", {0.8f, 0.8f}, kOrder + 1);
  point.textNumber = HangarParts::Label(root, "Number", {0, -0.75f}, {1, 0.5f}, 3.5f, kOrder + 2);
  point.boxRewards = BoardParts::RewardCell(root, "Box_Rewards", {0, 1.3f, 0}, kOrder + 2);
  GameObject& collected = SceneParts::Child("Collected", root, {0, 1.3f, -0.1f});
  SceneParts::Sprite(collected, "Mark_Collected", {1.2f, 1.2f}, kOrder + 8);
  // Hidden until SetupHunters or a collected reward shows it.
  collected.SetActive(false);
  point.collectedObject = collected;
  root.AddComponent<engine::anim::Animator>().SetController("Anim/PVP/WinPoint");
  point.anim = *root.GetComponent<engine::anim::Animator>();
  root.SetLayer(HangarParts::kTouch);
  root.AddComponent<engine::BoxCollider2D>().SetSize({1.4f, 2.6f});
  // The tap goes to the point itself, with the hunter as the listener's owner. SetupHunters sets
  // or clears the point's onClick, so this listener needs no rewiring when progress changes.
  root.AddComponent<ButtonEvents>().eventClick.AddListener(hunter, [&point] { point.OnClick(); });
  return point;
}

// Builds a message popup that closes by deactivating itself. It hangs under the board, not the
// panel, and its text is looked up once, during building.
GameObject& ResultPopup(GameObject& board, engine::Component& owner, const char* name, const char* title,
                        const char* info) {
  GameObject& popup = HangarParts::PopupPanel(board, name, title, {8, 5});
  HangarParts::Label(popup, "Text", {0, 0.3f}, {7, 2}, 4, HangarParts::kPopupOrder + 2)
      .SetText(language::LanguageManager::GetText(info));
  BoardParts::InFrontOf(BoardParts::Button(popup, "Btn_Close", "txt_close", {0, -1.6f}, HangarParts::kTouch, owner,
                                           [&popup] { popup.SetActive(false); }),
                        HangarParts::kPopupOrder + 2);
  return popup;
}

// The rival popup of the panel: four cards, each a button, and the close button.
void RivalsPopup(GameObject& panel, PVPMode_Hunter& hunter) {
  GameObject& popup = HangarParts::PopupPanel(panel, "Popup_Rivals", "txt_pvp_hunter_rivals", {9, 6});
  for (std::size_t i = 0; i < PVPMode_Hunter::kRivals; ++i) {
    // Centres four cards around zero: x = -3.225, -1.075, 1.075 and 3.225. The 1.5 is half of the
    // last index, so it has to change along with kRivals.
    const float x = (static_cast<float>(i) - 1.5f) * 2.15f;
    PVP::PVP_Player& card = PlayerCardParts::Card(popup, "PVP_Player (" + std::to_string(i) + ")", {x, 0.3f, 0},
                                                  HangarParts::kPopupOrder + 2);
    card.gameObject().SetLayer(HangarParts::kTouch);
    card.gameObject().AddComponent<engine::BoxCollider2D>().SetSize(PlayerCardParts::kCardSize);
    // The handler passes the card, whose id is read at the time of the tap, so each search can
    // refill the cards without new listeners.
    card.gameObject().AddComponent<ButtonEvents>().eventClick.AddListener(
        hunter, [&hunter, &card] { hunter.OnPressedButtonRivals(card); });
    // The order matters: IELoadDataPlay puts profile i on card i.
    hunter.rivalCards.push_back(card);
  }
  // Closing goes through the hunter and does not merely hide the popup, because a search that is
  // still running has to be stopped as well.
  BoardParts::InFrontOf(BoardParts::Button(popup, "Btn_Close", "txt_close", {0, -2.2f}, HangarParts::kTouch, hunter,
                                           [&hunter] { hunter.OnPressedButtonClosePopupRivals(); }),
                        HangarParts::kPopupOrder + 2);
  hunter.popupRivals = popup;
}

}  // namespace

// Returns the mode on a panel that is still inactive. The caller activates it and supplies
// loadSceneGame, which is not set here.
PVPMode_Hunter& AddHunterPanel(GameObject& board) {
  GameObject& panel = SceneParts::Child("Panel_Hunter", board, {0, 0, 0});
  auto& hunter = panel.AddComponent<PVPMode_Hunter>();
  hunter.textSeason = HangarParts::Label(panel, "SeasonText", {0, 4.4f}, {8, 0.7f}, 4.5f, kOrder + 2);
  for (int i = 0; i < Board_PVP::kHunterChances; ++i) {
    // The first three slots sit at x = -0.8, 0 and 0.8, which is centred for three chances only.
    GameObject& slot =
        SceneParts::Child("Chance_" + std::to_string(i), panel, {-0.8f + 0.8f * static_cast<float>(i), 3.5f, 0});
    SceneParts::Sprite(slot, "Mark_ChanceSlot", {0.6f, 0.6f}, kOrder + 1);
    GameObject& lost = SceneParts::Child("Lost", slot, {0, 0, -0.01f});
    SceneParts::Sprite(lost, "Mark_ChanceLost", {0.6f, 0.6f}, kOrder + 2);
    hunter.chanceMarkers.push_back(lost);
  }
  // The track scrolls sideways between the screen's edges.
  GameObject& track = SceneParts::Child("Track", panel, {0, kTrackY, 0});
  GameObject& view = SceneParts::Child("View Port", track, {-4.5f, 0, 0});
  // Centred at 6.5 steps and 13 steps wide, the box spans 0 to 13 steps, leaving one step before
  // the first point and one after the twelfth. Both numbers are written out and have to follow
  // kHunterPoints.
  auto& content = SceneParts::Child("Content", view, {kPointStep * 6.5f, 0, 0}).AddComponent<engine::BoxCollider2D>();
  content.SetSize({kPointStep * 13, 3});
  content.SetEnabled(false);
  // A child of the track and not of the view port, so it stays in place while the view port
  // scrolls.
  auto& bound = SceneParts::Child("BoundImage", track, {0, 0, 0}).AddComponent<engine::BoxCollider2D>();
  bound.SetSize({10.8f, 3});
  bound.SetEnabled(false);
  // Must hold nothing but the points, in order: SetupHunters and OnClickHunterCollect both take a
  // child's position under this parent as the point's index.
  GameObject& points = SceneParts::Child("Points", view, {0, 0, 0});
  GameObject& line = SceneParts::Child("Line", view, {kPointStep / 2, 0, 0.05f});
  hunter.lineProgress = SceneParts::Sprite(line, "Line_Progress", {0, 0.2f}, kOrder);
  GameObject& start = SceneParts::Child("LineStart", view, {kPointStep / 2, 0, 0});
  SceneParts::Sprite(start, "Mark_LineEnd", {0.3f, 0.3f}, kOrder + 1);
  // The end mark lies exactly kHunterPoints steps after the start mark, the length SetupHunters
  // gives the line at full progress.
  GameObject& end = SceneParts::Child("LineEnd", view, {kPointStep * (Board_PVP::kHunterPoints + 0.5f), 0, 0});
  SceneParts::Sprite(end, "Mark_LineEnd", {0.3f, 0.3f}, kOrder + 1);
  hunter.lineStart = start;
  hunter.lineEnd = end;
  for (int i = 0; i < Board_PVP::kHunterPoints; ++i) BuildPoint(points, i, hunter);
  hunter.parentPoints = points.transform();
  auto& scroll = track.AddComponent<Quorlan::ScrollView>();
  scroll.viewPort = view;
  scroll.boxContent = content;
  scroll.boxBound = bound;
  scroll.type = TypeScroll::horizoltal;
  hunter.scrollView = scroll;
  hunter.popupNoChance =
      ResultPopup(board, hunter, "Popup_NoChance", "txt_pvp_hunter_nochance", "txt_pvp_hunter_nochance_desc");
  hunter.popupCompleted =
      ResultPopup(board, hunter, "Popup_Completed", "txt_completed", "txt_pvp_hunter_completed_desc");
  RivalsPopup(panel, hunter);
  panel.SetActive(false);
  return hunter;
}
