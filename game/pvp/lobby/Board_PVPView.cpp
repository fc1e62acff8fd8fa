/*
 * Runs the match lobby: it shows the tournament, solo or hunter panel with the player's rank and
 * medals, and takes a press on play through notices and the energy payment to the match stage.
 * GameMode::pvpMode() is the shared record of the chosen panel; the play button and the play path
 * read it, so it is set before a panel is shown and selected. Opening the lobby starts a loading
 * check, and play does nothing until isReadyToPlay is set. Once the stage load has begun,
 * isQuiting stops a second press from paying or loading again.
 */
#include "game/pvp/lobby/Board_PVPView.h"

#include <algorithm>
#include <vector>

#include "engine/core/Show.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "game/arena/shop/Arena_Shop.h"
#include "game/campaign/stage_board/Board_Stage.h"
#include "game/campaign/stage_board/PlayNotices.h"
#include "game/campaign/stage_board/RunStart.h"
#include "game/foundation/debug/LogText.h"
#include "game/foundation/events/EventDispatcherExtension.h"
#include "game/foundation/helpers/NumberText.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/foundation/store/GameDatas.h"
#include "game/online/boards/Popup_ChooseVersionDatas.h"
#include "game/online/signin/FirebaseAuthManager.h"
#include "game/pvp/hunter/PVPMode_Hunter.h"
#include "game/pvp/lobby/PVPMode_Solo.h"
#include "game/pvp/lobby_state/Board_PVP.h"
#include "game/pvp/player_card/PVP_Player.h"
#include "game/pvp/rewards/Popup_PVPRewards.h"
#include "game/pvp/rules/MatchProgress.h"
#include "game/records/maps/Board_Maps.h"
#include "game/records/match/PVP_Manager.h"
#include "game/stage/state/GameMode.h"
#include "game/stage_content/tables/Map_Get_Datas.h"
#include "game/stage_content/tables/Stage_Datas.h"
#include "game/ui/boards/BoardEvent.h"
#include "game/ui/sliders/UISlider.h"

using language::LanguageManager;

namespace {

constexpr int kFreeEnergyBuff = 1;

bool HasEnergy() { return Board_PVPView::IsFree() || GameDatas::Energy() >= Board_PVP::costEnergy; }

}  // namespace

// A free run passes the energy test in HasEnergy and is not charged in ThrowGetStrongest.
bool Board_PVPView::IsFree() { return GameDatas::IsProVersion() || Board_Maps::IsActived(kFreeEnergyBuff); }

// ---- showing ----

void Board_PVPView::Awake() {
  FirebaseAuthManager::Instance()->InitializeFirebase();
  // The hunter panel starts its match through this callback, so it shares the isQuiting guard with
  // the tournament.
  if (hunter) hunter->loadSceneGame = [this] { LoadSceneGame(); };
}

// Every opening begins on the tournament panel, whichever one was showing when the lobby was
// closed.
void Board_PVPView::OnEnable() {
  GameMode::pvpMode() = PVPMode::Tournament;
  ShowPanel(PVPMode::Tournament);
  OnSelectMode(PVPMode::Tournament);
  isReadyToPlay = false;
  if (solo) solo->ResetBets();
  ShowMedals();
  StartRoutine(PlayButtonRefresher());
  Refresh();
}

void Board_PVPView::OnDisable() {
  if (hunter) hunter->StopHunter();
}

void Board_PVPView::Escape() {
  // Ignored while the rank is loading; without a loading object the key always works.
  if (!(rankLoading && rankLoading->activeSelf())) OnPressedButtonBack();
}

void Board_PVPView::Refresh() {
  for (const auto& notice :
       {popupErrorForceExit, popupFirstOpen, popupNoInternet, popupRequiredUpdate, popupMaintanance, popupGetPower})
    if (notice) notice->gameObject().SetActive(false);
  if (popupProfile) popupProfile->gameObject().SetActive(false);
  if (popupChooseVersionDatas) popupChooseVersionDatas->gameObject().SetActive(false);
  if (popupShop) popupShop->gameObject().SetActive(false);
  // The loading deadline counts from this refresh, so refreshing again moves it.
  timeToOut = world().time().time() + kLoadingSeconds;
  SetLoading(true);
  CheckInternet();
}

// Energy and the hunter ladder can change while the lobby just stands open, so the button is
// checked again every second, in real time and thus independent of the game's time scale.
engine::Routine Board_PVPView::PlayButtonRefresher() {
  for (;;) {
    CheckButtonPlayState();
    co_await engine::WaitForSecondsRealtime{1};
  }
}

void Board_PVPView::ShowPanel(PVPMode mode) {
  Show(panelTournament, mode == PVPMode::Tournament);
  if (solo) solo->gameObject().SetActive(mode == PVPMode::Solo);
  if (hunter) hunter->gameObject().SetActive(mode == PVPMode::Hunter);
}

// ---- the panels ----

void Board_PVPView::OnSelectMode(PVPMode mode) {
  // The text key ends in the mode's numeric value, so renumbering the enum would select other
  // header texts.
  if (textHeader)
    textHeader->SetText(LanguageManager::GetText("txt_pvp_mode_" + std::to_string(static_cast<int>(mode))));
  if (hunter) {
    // Stopped even when the hunter panel is chosen again, so two of its routines do not run side
    // by side. The callers show the panel first, so the routine starts on an active object.
    hunter->StopHunter();
    if (mode == PVPMode::Hunter) hunter->StartHunter();
  }
  // Each return to the tournament draws a new map for the stored rank; before the lobby is ready
  // the earlier map index stays.
  if (mode == PVPMode::Tournament && isReadyToPlay)
    GameMode::pvpMapIndex() = Map_Get_Datas::GetListMapPvPRandom(PVP_Manager::PvpRank());
  CheckButtonPlayState();
}

void Board_PVPView::OnPressedButtonPVPModeSolos() {
  GameMode::pvpMode() = PVPMode::Solo;
  ShowPanel(PVPMode::Solo);
  OnSelectMode(PVPMode::Solo);
}

void Board_PVPView::OnPressedButtonPVPModeHunters() {
  GameMode::pvpMode() = PVPMode::Hunter;
  ShowPanel(PVPMode::Hunter);
  OnSelectMode(PVPMode::Hunter);
}

void Board_PVPView::OnPressedButtonBack() {
  // From the solo or hunter panel, back leads to the tournament; only from there does it leave the
  // lobby.
  const bool inPanel = (solo && solo->gameObject().activeSelf()) || (hunter && hunter->gameObject().activeSelf());
  if (inPanel) {
    GameMode::pvpMode() = PVPMode::Tournament;
    ShowPanel(PVPMode::Tournament);
    OnSelectMode(PVPMode::Tournament);
    return;
  }
  EventDispatcherExtension::PostEvent(*this, EventID::OpenBoard,
                                      BoardEvent(Board_PVP::backBoard(), LoadBoardMode::Single));
}

void Board_PVPView::ShowMedals() {
  if (textMedal) textMedal->SetText(NumberText::Format(GameDatas::ArenaMedal(), "###,###,##0"));
}

void Board_PVPView::OnPressedButtonShop() {
  if (!popupShop) return;
  // The shop can change the medals, so the count is shown anew when it closes.
  popupShop->onExit = [this] { ShowMedals(); };
  popupShop->gameObject().SetActive(true);
}

void Board_PVPView::OnPressedButtonPVPRewards() {
  if (popupPVPRewards) popupPVPRewards->gameObject().SetActive(true);
}

// ---- the rank ----

void Board_PVPView::DisplayRanks() {
  // Without a stored record a default one is displayed.
  const PVP::PlayerPvPDatas datas = PVP_Manager::pvpDatas().value_or(PVP::PlayerPvPDatas{});
  if (parentRankIcons)
    for (int i = 0; i < parentRankIcons->childCount(); ++i)
      parentRankIcons->GetChild(i)->gameObject().SetActive(i == datas.pvpRank);
  // Rank and level are clamped only for this lookup: rank 12 would read row 9, and a level past
  // the end reads the row's last entry. The icon loop above uses the raw rank, so one out of range
  // lights no icon.
  const std::vector<int>& levels =
      MatchProgress::MaxRankStars[static_cast<std::size_t>(std::clamp(datas.pvpRank, 0, 9))];
  SetStars(datas.pvpStars,
           levels[static_cast<std::size_t>(std::clamp(datas.pvpLevel, 0, static_cast<int>(levels.size()) - 1))]);
  if (textRank) textRank->SetText(PVP::PVP_Player::GetRankString(datas.pvpRank, datas.pvpLevel));
  if (sliderProgress) {
    // 100 points fill the bar; 45 points give 0.45.
    sliderProgress->amount = static_cast<float>(datas.pvpPoints) / 100.f;
    sliderProgress->SetAmount(sliderProgress->amount);
  }
}

// Picks the star group by its number of children. With maxStars 4 and starCount 2, the group of
// four is shown and its first two stars are lit; if no group has that many children, none is
// shown.
void Board_PVPView::SetStars(int starCount, int maxStars) {
  if (!parentStars) return;
  for (int g = 0; g < parentStars->childCount(); ++g) {
    engine::Transform& group = *parentStars->GetChild(g);
    const bool shown = group.childCount() == maxStars;
    group.gameObject().SetActive(shown);
    if (!shown) continue;
    for (int i = 0; i < group.childCount(); ++i) {
      engine::Transform& star = *group.GetChild(i);
      // The star's first child is what lights up; a star without children is left as it is.
      if (star.childCount() > 0) star.GetChild(0)->gameObject().SetActive(i < starCount);
    }
  }
}

// ---- play ----

void Board_PVPView::CheckButtonPlayState() {
  // Solo hides this button, so nothing else needs setting.
  const PVPMode mode = GameMode::pvpMode();
  Show(btnPlay, mode != PVPMode::Solo);
  if (mode == PVPMode::Solo) return;
  float grey = 0;
  std::string text = LanguageManager::GetText("txt_fight");
  if (mode == PVPMode::Hunter) {
    // 1 is fully grey, 0 normal; a missing hunter panel counts as a closed ladder.
    grey = hunter && hunter->isInTimeHunter ? 0.f : 1.f;
  } else {
    grey = (!GameDatas::IsProVersion() && GameDatas::Energy() < Board_PVP::costEnergy) || !isReadyToPlay ? 1.f : 0.f;
    if (!GameDatas::IsProVersion())
      text = Morvix::Utility::FormatText("{0} <sprite=2> {1}", {text, std::to_string(Board_PVP::costEnergy)});
  }
  // The grey is only a display: it does not block a press, which goes through its own checks.
  if (btnIconRenderer) btnIconRenderer->material().SetFloat(engine::Material::kEffectAmount, grey);
  if (textPlay) textPlay->SetText(text);
}

void Board_PVPView::OnPressedButtonPlay() {
  if (isReadyToPlay) CheckToPlay();
}

void Board_PVPView::CheckToPlay() {
  // The hunter panel shows its own popups and loads the stage through its callback, so its result
  // is not needed here. Returning now also keeps a hunter match clear of the energy payment below.
  if (GameMode::pvpMode() == PVPMode::Hunter) {
    if (hunter) hunter->CheckToPlay();
    return;
  }
  const bool hasEnergy = GameDatas::IsProVersion() || GameDatas::Energy() >= Board_PVP::costEnergy;
  // The power popup, where there is one, comes between the press and the start, and continues
  // through its callback.
  const auto play = [this] {
    if (popupGetPower) popupGetPower->SetPopup([this] { ThrowGetStrongest(); }, {}, true);
    else ThrowGetStrongest();
  };
  PlayNotices::BeforePlay(*this, BoardID::BoardPvP, hasEnergy, noPopup, play,
                          {[this] { OnPressedButtonPlayThrowGetStrongest(); }});
}

// Sets the flag first and then takes the normal path, so energy and stage are still checked.
void Board_PVPView::OnPressedButtonPlayThrowGetStrongest() {
  Stage_Datas::SetIsIgroneStrongest(true);
  ThrowGetStrongest();
}

// Checks again, because popups may have stood between the press and this call. Mode 0 needs
// nothing; mode 2 needs at least one star in mode 1 of the same stage.
void Board_PVPView::ThrowGetStrongest() {
  const bool stageReady =
      Stage_Datas::ModeCurrent() == 0 ||
      Stage_Datas::GetStarStageMaster(Stage_Datas::StageCurrent(), Stage_Datas::ModeCurrent() - 1) > 0;
  if (!HasEnergy() || !stageReady || isQuiting) return;
  // Paid only after all the checks have passed, just before the load.
  if (!IsFree()) RunStart::PayEnergy(*this, Board_PVP::costEnergy);
  LoadSceneGame();
}

// The first call sets the flag and loads; a later one returns at once, whether it comes from the
// tournament or the hunter panel.
void Board_PVPView::LoadSceneGame() {
  if (isQuiting) return;
  isQuiting = true;
  RunStart::LoadGameScene();
}
