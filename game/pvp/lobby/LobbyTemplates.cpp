/*
 * Builds the match lobby in code and registers the builder under the board's template path.
 * BuildBoard adds the view component first, and each later part is created under the root and
 * stored in the view's fields, which is how the board reaches its labels, panels and popups at run
 * time. What belongs to the tournament goes under its own panel, so it disappears with that panel,
 * while the header, the buttons and the medal count sit on the root and stay for all three modes.
 * The opening notices must exist before their words are replaced.
 */
#include "game/pvp/lobby/LobbyTemplates.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/TextLabel.h"
#include "game/arena/shop/ArenaShopParts.h"
#include "game/arena/shop/Arena_Shop.h"
#include "game/foundation/helpers/SceneParts.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/hangar/scene/TemplateParts.h"
#include "game/home/notices/Popup_Notices.h"
#include "game/online/boards/OnlineTemplates.h"
#include "game/online/boards/Popup_ChooseVersionDatas.h"
#include "game/pvp/hunter/HunterPanelTemplate.h"
#include "game/pvp/hunter/PVPMode_Hunter.h"
#include "game/pvp/lobby/Board_PVPView.h"
#include "game/pvp/lobby/PVPMode_Solo.h"
#include "game/pvp/lobby/SoloPanelTemplate.h"
#include "game/pvp/rewards/Popup_PVPRewards.h"
#include "game/pvp/rewards/RewardsPopupTemplate.h"
#include "game/rankings/board/RankTemplates.h"
#include "game/records/match/PVP_Manager.h"
#include "game/ui/buttons/ButtonEvents.h"
#include "game/ui/sliders/UISlider.h"
#include "game/ui/templates/BoardParts.h"

using engine::GameObject;
using engine::Vector2;

namespace {

constexpr int kOrder = HangarParts::kOrder;
// Ranks are numbered 0 to 9, and the number is both the suffix of the picture's name and the
// emblem's child index, so a new rank needs its picture and must be added at the end.
constexpr int kRanks = 10;
constexpr Vector2 kSmallButton{2.7f, 0.9f};

// The lobby's own words on a notice the opening parts made.
void SetTexts(const engine::Ref<Popup_Notices>& notice, const char* header, const char* info) {
  // Does nothing for a notice that has not been built, so a call placed too early would go
  // unnoticed and leave the standard words.
  if (!notice) return;
  if (notice->textHeader) notice->textHeader->SetText(language::LanguageManager::GetText(header));
  if (notice->textInfo) notice->textInfo->SetText(language::LanguageManager::GetText(info));
}

void BuildRankDisplay(GameObject& panel, Board_PVPView& view) {
  GameObject& icons = SceneParts::Child("RankIcons", panel, {0, 3.8f, 0});
  for (int r = 0; r < kRanks; ++r) {
    // All the emblems lie on the same spot and start hidden; the display relies on showing a
    // single one of them.
    HangarParts::Picture(icons, "Rank_" + std::to_string(r), "Icon_PvpRank_" + std::to_string(r), {0, 0, 0},
                         {2.4f, 2.4f}, kOrder + 2)
        .gameObject()
        .SetActive(false);
  }
  view.parentRankIcons = icons.transform();
  view.textRank = HangarParts::Label(panel, "RankText", {0, 2.2f}, {7, 0.8f}, 5, kOrder + 3);
  // One group per star count a level can need; each star's first child is its lit part.
  GameObject& stars = SceneParts::Child("Stars", panel, {0, 1.3f, 0});
  // SetStars finds its group by size: two stars of four light the first two in Stars_4 and leave
  // the other groups hidden. A level needing another number of stars would have no group until one
  // is added here.
  for (int count : {3, 4, 5}) {
    GameObject& group = SceneParts::Child("Stars_" + std::to_string(count), stars);
    for (int i = 0; i < count; ++i) {
      // Centres the row on x 0 with 0.8 between stars: three stars stand at -0.8, 0 and 0.8, four
      // at -1.2, -0.4, 0.4 and 1.2. The casts matter for even counts, where integer division would
      // shift the row by half a step.
      const float x = (static_cast<float>(i) - static_cast<float>(count - 1) / 2) * 0.8f;
      GameObject& star = SceneParts::Child("Star_" + std::to_string(i), group, {x, 0, 0});
      SceneParts::Sprite(star, "Star_PvpGroup" + std::to_string(count) + "_Off", {0.7f, 0.7f}, kOrder + 2);
      // Slightly nearer and one order higher than the unlit picture, so it covers that picture
      // when active and uncovers it when switched off.
      GameObject& lit = SceneParts::Child("Lit", star, {0, 0, -0.01f});
      SceneParts::Sprite(lit, "Star_PvpGroup" + std::to_string(count) + "_On", {0.7f, 0.7f}, kOrder + 3);
    }
    group.SetActive(false);
  }
  view.parentStars = stars.transform();
  GameObject& bar = SceneParts::Child("Progress", panel, {0, 0.4f, 0});
  SceneParts::Sprite(bar, "Bar_Back", {6, 0.3f}, kOrder + 2);
  auto& slider = bar.AddComponent<UISlider>();
  // The back is 6 wide and centred, so its left end is at x -3, where the fill and the point
  // start. maxLen has to match that width, or a full bar would end short of the frame or beyond
  // it.
  GameObject& fill = SceneParts::Child("Fill", bar, {-3, 0, -0.01f});
  slider.progress = SceneParts::Sprite(fill, "Bar_Fill", {0, 0.3f}, kOrder + 3);
  slider.maxLen = 6;
  GameObject& point = SceneParts::Child("Point", bar, {-3, 0, -0.02f});
  SceneParts::Sprite(point, "Mark_BarPoint", {0.4f, 0.4f}, kOrder + 4);
  slider.point = point.transform();
  slider.textPoint = HangarParts::Label(bar, "Points", {0, -0.5f}, {3, 0.5f}, 3.5f, kOrder + 3);
  view.sliderProgress = slider;
}

void BuildButtons(GameObject& root, Board_PVPView& view) {
  // The caption is the board's own: it carries the price.
  ButtonEvents& play = BoardParts::Button(root, "Btn_Play", "", {0, -4.6f}, HangarParts::kTouch, view,
                                          [&view] { view.OnPressedButtonPlay(); });
  view.btnPlay = play.gameObject();
  // Even with an empty caption the button carries a label, which the board takes over to write the
  // price.
  view.textPlay = play.gameObject().GetComponentInChildren<engine::TextLabel>(true);
  // The button's own picture, whose material effect CheckButtonPlayState switches according to the
  // energy.
  view.btnIconRenderer = play.gameObject().GetComponent<engine::SpriteRenderer>();
  // The columns are 2.9 apart for buttons 2.7 wide, and the rows 1.2 apart for a height of 0.9,
  // which leaves gaps of 0.2 and 0.3. A larger kSmallButton needs new positions too.
  const auto small = [&](const char* name, const char* key, float x, float y, std::function<void()> press) {
    BoardParts::Button(root, name, key, {x, y}, HangarParts::kTouch, view, std::move(press), kSmallButton);
  };
  small("Btn_ModeSolo", "txt_pvp_mode_1", -2.9f, -5.9f, [&view] { view.OnPressedButtonPVPModeSolos(); });
  small("Btn_ModeHunter", "txt_pvp_mode_2", 0, -5.9f, [&view] { view.OnPressedButtonPVPModeHunters(); });
  small("Btn_Rewards", "txt_pvp_rewards", 2.9f, -5.9f, [&view] { view.OnPressedButtonPVPRewards(); });
  small("Btn_Shop", "txt_arena_shop", -2.9f, -7.1f, [&view] { view.OnPressedButtonShop(); });
  small("Btn_Back", "txt_back", 0, -7.1f, [&view] { view.OnPressedButtonBack(); });
}

// Order matters in two places: the view must exist before the parts that are stored in it or call
// it, and the opening parts must run before SetTexts.
void BuildBoard(GameObject& root) {
  auto& view = root.AddComponent<Board_PVPView>();
  view.pvpManager = root.AddComponent<PVP_Manager>();
  BoardParts::Panel(root, {9.4f, 16});
  view.textHeader = HangarParts::Label(root, "Header", {0, 7.2f}, {8, 1}, BoardParts::kTitleSize, kOrder + 4);
  GameObject& tournament = SceneParts::Child("Panel_Tournament", root);
  BuildRankDisplay(tournament, view);
  view.panelTournament = tournament;
  view.solo = AddSoloPanel(root, view);
  view.hunter = AddHunterPanel(root);
  // Placed on the root, not in the tournament panel, so Back still works while the solo or hunter
  // panel is shown.
  BuildButtons(root, view);
  view.popupPVPRewards = AddRewardsPopup(root);
  view.popupChooseVersionDatas = AddChooseVersionPopup(root);
  HangarParts::Picture(root, "MedalIcon", "Icon_Medal", {2.6f, 7.3f, 0}, {0.6f, 0.6f}, kOrder + 3);
  view.textMedal = HangarParts::Label(root, "Medal", {3.7f, 7.3f}, {1.8f, 0.6f}, 4);
  // Thirty orders above the usual popup level, so the shop draws over the board and the popups at
  // that level.
  view.popupShop = ArenaShopParts::Build(root, HangarParts::kPopupOrder + 30);
  RankOpeningParts::Opening(root, view);
  // The opening parts come with general wording; these two notices get the match lobby's own
  // instead.
  SetTexts(view.popupErrorForceExit, "txt_rankings_error", "txt_pvp_error_desc");
  SetTexts(view.popupMaintanance, "txt_pvp_closed", "txt_pvp_closed_desc");
  view.popupFirstOpen = RankOpeningParts::Notice(root, "Popup_FirstOpen", "txt_pvp", "txt_pvp_firstopen_desc");
  view.popupGetPower = RankOpeningParts::Notice(root, "Popup_GetPower", "txt_pvp_mode_0", "txt_pvp_play_desc");
  // Left inactive, so the board stays out of sight until OpenBoard shows it.
  root.SetActive(false);
}

}  // namespace

// Has to run before the template path is loaded; the test scene registers it just before creating
// the board.
void RegisterPvPTemplates() { engine::Resources::RegisterTemplate(Board_PVPView::kTemplate, BuildBoard); }
