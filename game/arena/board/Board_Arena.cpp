/*
 * Runs the arena screen from its opening to the start of a fight. Refresh hides what an earlier
 * visit left and goes through the clock, cheat score and network checks; once access is passed,
 * the league settings are applied and the player's status is requested. SetStatusRank turns the
 * answer into the unranked view, the room's list or the season result. A press on play loads the
 * level's setup, passes the notices and ends in ThrowGetStrongest, which pays the energy and loads
 * the game scene. Requests go through the league member, and their answers come back later as
 * callbacks into the board.
 */
#include "game/arena/board/Board_Arena.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Show.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "game/arena/records/ArenaPaths.h"
#include "game/arena/records/ArenaPrize.h"
#include "game/campaign/stage_board/Board_Stage.h"
#include "game/campaign/stage_board/PlayNotices.h"
#include "game/campaign/stage_board/RunStart.h"
#include "game/foundation/debug/LogText.h"
#include "game/foundation/debug/RunState.h"
#include "game/foundation/events/EventDispatcherExtension.h"
#include "game/foundation/helpers/NumberText.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/foundation/store/DataUser.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/time/MyLibrary.h"
#include "game/online/access/FirebaseDatabaseManager.h"
#include "game/online/signin/FirebaseAuthManager.h"
#include "game/records/analytics/LogEvents.h"
#include "game/records/arena/ArenaConfig.h"
#include "game/records/arena/ArenaManager.h"
#include "game/records/ships/Player_Saved_Datas.h"
#include "game/stage/datas/GP_Datas.h"
#include "game/stage/state/GameMode.h"
#include "game/stage_content/tables/Stage_Datas.h"
#include "game/ui/boards/BoardEvent.h"
#include "game/upgrades/techlab_board/Board_TechLab.h"

using language::LanguageManager;

namespace {

// The pro version needs no energy at all; for others, having exactly costEnergy is enough.
bool HasEnergy() { return GameDatas::IsProVersion() || GameDatas::Energy() >= Board_Arena::costEnergy; }

struct ArenaStatics {
  BoardID backBoard = BoardID::BoardHome;
};

}  // namespace

BoardID& Board_Arena::backBoard() { return foundation::RunState<ArenaStatics>().backBoard; }

Board_Arena::ArenaRewards Board_Arena::GetRewards(std::string_view prizes, int place) {
  const ArenaPrize prize = ArenaPrizeOf(prizes, place);
  return {prize.medals, prize.gems};
}

// The pro version sees the bare word because nothing is paid; others see the word, the inline
// energy sprite and the price.
std::string Board_Arena::PlayText() {
  if (GameDatas::IsProVersion()) return LanguageManager::GetText("txt_fight");
  return Morvix::Utility::FormatText("{0} <sprite=2> {1}",
                                     {LanguageManager::GetText("txt_fight"), std::to_string(costEnergy)});
}

void Board_Arena::Awake() {
  FirebaseAuthManager::Instance()->InitializeFirebase();
  if (textSummary) textSummary->SetText(LanguageManager::GetText("txt_arena_summary") + "...");
}

// Each activation starts the opening over, so Refresh has to clear state as well as fill it.
void Board_Arena::OnEnable() { Refresh(); }

// ---- the opening ----

void Board_Arena::Refresh() {
  StopOpening();
  updateTimeCoroutine_ = {};
  loadingRanks = false;
  Show(popupProfile, false);
  Show(popupShop, false);
  // Hiding comes before the checks because each check can return early, and the board then stays
  // as these lines left it.
  for (const auto& notice : {popupErrorForceExit, popupNoInternet, popupRequiredUpdate, popupMaintanance, popupBan,
                             popupNotEnoughNumber, popupGetPower})
    Show(notice, false);
  Show(coverSummary, false);
  listArea.Enable(true);
  if (textTime) textTime->SetText("");
  if (textRoom) textRoom->SetText("");
  Show(parentOffline, false);
  Show(parentOnline, false);
  // A negative span from the clock check ends the opening before any network step is taken.
  if (MyLibrary::CheatTimeLogIn("LogInDays") < TimeSpan::zero()) {
    ShowCheatNotice(-22);
    return;
  }
  if (GameDatas::ArenaPoints() >= GameDatas::maxCheat) {
    // The score is cleared before the notice appears, so the next opening is not stopped here
    // again for the same points.
    GameDatas::SetArenaPoints(0);
    ShowLeaving(popupCheatForceExit, false);
    return;
  }
  if (!FirebaseDatabaseManager::CanActive()) {
    ShowLeaving(popupNoInternet, false);
    return;
  }
  StartAccessChecks(ArenaPaths::IsOpen());
}

// The open switch was read above 0: the league's settings apply before any league step.
void Board_Arena::OnAccessPassed() {
  ArenaConfig::IsOpen() = true;
  ArenaManager::ApplyConfig();
  CheckLogInRank();
  // Mode 0 also matters when play is pressed: ThrowGetStrongest asks for no stage stars in that
  // mode.
  Stage_Datas::ModeCurrent() = 0;
  GameMode::playMode() = PlayMode::Arena;
  GP_Datas::allAbilities().clear();
  SetIcons();
  SetTexts();
  CheckButtonPlayState();
}

void Board_Arena::CheckLogInRank() {
  SetLoading(true);
  if (!league.checkLogInRank) return;  // the guard ends the wait
  // A missing id or name is sent as empty text, so the request is made either way.
  league.checkLogInRank(*this, DataUser::userID().value_or(""), DataUser::userName().value_or(""),
                        [this](int status, std::optional<ArenaUserProfile> profile, int count) {
                          if (status == -1) ShowUnranked();
                          // When a profile arrives, its own status picks the final view, even
                          // after a status of -1. Without one the board falls back to the unranked
                          // view.
                          if (profile) SetStatusRank(*profile, count);
                          else ShowUnranked();
                        });
}

void Board_Arena::ShowUnranked() {
  SetLoading(false);
  Show(parentOffline, true);
  Show(parentOnline, false);
}

void Board_Arena::SetStatusRank(const ArenaUserProfile& profile, int count) {
  // The level is stored first because SetIcons and SetTexts both read it.
  currentLevel = profile.arenaRank;
  ArenaManager::SetMyRank(currentLevel);
  SetIcons();
  SetTexts();
  // -1 means unranked and 0 an entry in a running room, whose list is then shown. Any other status
  // leads to the season result, the only case that needs the count.
  if (profile.status == -1) {
    ShowUnranked();
  } else if (profile.status == 0) {
    Show(parentOffline, false);
    Show(parentOnline, true);
    StartRoutine(DisplayRank(profile));
  } else {
    Show(parentOffline, false);
    Show(parentOnline, false);
    SetRewards(profile, count);
  }
}

void Board_Arena::SetIcons() {
  for (std::size_t i = 0; i < iconRenderers.size(); ++i) {
    const engine::Ref<engine::SpriteRenderer>& icon = iconRenderers[i];
    if (!icon) continue;
    // The current level lands in the middle slot. With five slots at level 1 the indexes are -1 to
    // 3, so slot 0 has no level and is hidden; near the top level the right-hand slots empty in
    // the same way.
    const int index = currentLevel + static_cast<int>(i) - kIconCount / 2;
    const bool inside = index >= 0 && index < static_cast<int>(allIconSprites.size());
    icon->SetSprite(inside ? allIconSprites[static_cast<std::size_t>(index)] : engine::Sprite{});
    icon->gameObject().SetActive(inside);
  }
}

void Board_Arena::SetTexts() {
  if (textName) textName->SetText(LanguageManager::GetText("txt_arena_level_name" + std::to_string(currentLevel)));
  if (textDesc) textDesc->SetText(LanguageManager::GetText("txt_arena_tip"));
  ShowMedals();
}

void Board_Arena::ShowMedals() {
  // Groups thousands and still shows a zero: 12500 becomes "12,500" and 0 stays "0".
  if (textMedal) textMedal->SetText(NumberText::Format(GameDatas::ArenaMedal(), "###,###,##0"));
}

void Board_Arena::CheckButtonPlayState() {
  // Grey is only a look, and the button still takes presses: OnPressedButtonPlay refuses during
  // the summary, and a lack of energy is passed on to PlayNotices.
  const bool greyed = !HasEnergy() || isSummary;
  if (btnIconRenderer) btnIconRenderer->material().SetFloat(engine::Material::kEffectAmount, greyed ? 1.f : 0.f);
  if (textPlay) textPlay->SetText(PlayText());
}

void Board_Arena::IERankSetup(std::string userId, std::string userName, std::function<void()> done) {
  engine::Random& random = engine::Random::Global();
  // The profile copies userId before the entry moves it away; swapping the two statements would
  // leave the profile without a reliable id.
  ArenaUserProfile profile(userId, random.Range(60, 101), 0, -1, 0, 0);
  ArenaUserStruct entry(std::move(userId), std::move(userName), DataUser::avatarId(),
                        Player_Saved_Datas::GetPlayerUsed(0), Player_Saved_Datas::GetPlayerUsed(1),
                        random.Range(1, 10));
  SetLoading(true);
  if (!league.setUserRank) return;  // the guard ends the wait
  // The callback keeps its own copy of the profile, since this method has returned by the time a
  // later answer arrives. It is mutable so that the room can be written into that copy and done
  // moved on.
  league.setUserRank(*this, profile, std::move(entry), [this, profile, done = std::move(done)](int room) mutable {
    // Without a room nothing is stored and done is not called; the cover is lifted so the player
    // can go on.
    if (room == -1 || !league.setUserProfile) {
      SetLoading(false);
      return;
    }
    profile.roomIndex = room;
    // The cover stays until the profile is stored; only then is the caller told.
    league.setUserProfile(*this, profile, [this, done = std::move(done)](bool written) {
      SetLoading(false);
      if (written && done) done();
    });
  });
}

// ---- play ----

void Board_Arena::OnPressedButtonPlay() {
  if (isSummary) return;
  GameMode::arenaRank() = currentLevel;
  // The limit counts from the press, so the wait for the setup uses up part of it.
  timeToOut = world().time().time() + kPlaySeconds;
  SetLoading(true);
  if (!league.loadRankSetups) return;
  league.loadRankSetups(*this, currentLevel, [this](std::optional<ArenaRankSetup> setup) {
    SetLoading(false);
    if (!setup) return;
    // The map index must be set before CheckToPlay, which may go straight on to loading the game
    // scene. Without a setup the method has already returned, and the player stays on the board.
    ArenaManager::RankMapsIndex() = setup->indexMap;
    CheckToPlay();
  });
}

// The power notice stands between the checks and the start; a board without that notice starts the
// fight directly.
void Board_Arena::CheckToPlay() {
  const auto play = [this] {
    if (popupGetPower) popupGetPower->SetPopup([this] { ThrowGetStrongest(); }, {}, true);
    else ThrowGetStrongest();
  };
  PlayNotices::BeforePlay(*this, BoardID::BoardArena, HasEnergy(), noPopup, play,
                          {[this] { OnPressedButtonPlayThrowGetStrongest(); }});
}

void Board_Arena::OnPressedButtonPlayThrowGetStrongest() {
  // The flag is set before the start because ThrowGetStrongest ends by loading another scene.
  Stage_Datas::SetIsIgroneStrongest(true);
  ThrowGetStrongest();
}

void Board_Arena::ThrowGetStrongest() {
  const bool free = Board_Stage::NeedsNoEnergy();
  const int mode = Stage_Datas::ModeCurrent();
  // Mode 0 is open to all; a higher mode needs stars in the one before it, so mode 2 asks for more
  // than 0 stars in mode 1 of the same stage.
  const bool modeOpen = mode == 0 || Stage_Datas::GetStarStageMaster(Stage_Datas::StageCurrent(), mode - 1) > 0;
  if ((!free && GameDatas::Energy() < costEnergy) || !modeOpen || isQuiting) return;
  // Set before paying, so a second press while the scene loads returns above and does not pay
  // again.
  isQuiting = true;
  if (!free) RunStart::PayEnergy(*this, costEnergy);
  LogEvents::LogPlayArenaModeEvent();
  RunStart::LoadGameScene();
}

// ---- the buttons ----

void Board_Arena::OnPressedButtonBack() {
  EventDispatcherExtension::PostEvent(*this, EventID::OpenBoard, BoardEvent(backBoard(), LoadBoardMode::Single));
}

void Board_Arena::OnPressedButtonUpgrade() {
  // Set before the event is posted, so the upgrades board already knows to lead back to the arena
  // when it opens.
  Board_TechLab::backBoard() = BoardID::BoardArena;
  EventDispatcherExtension::PostEvent(*this, EventID::OpenBoard,
                                      BoardEvent(BoardID::BoardUpgrades, LoadBoardMode::Single));
}

void Board_Arena::OnPressedButtonShop() {
  if (!popupShop) return;
  // Medals can be spent in the shop, so the total is read again when it closes.
  popupShop->onExit = [this] { ShowMedals(); };
  popupShop->gameObject().SetActive(true);
}

void Board_Arena::OnPressedButtonShowInfo() {
  if (!popupInfo) return;
  // The contents are filled in before the popup is activated, so it does not appear with the texts
  // of an earlier opening.
  popupInfo->SetInfo();
  popupInfo->animEventCallback = [] {};
  popupInfo->gameObject().SetActive(true);
}

// Only raises a flag; the code that waits for the rank display has to look at it and go on by
// itself.
void Board_Arena::OnRankShowEnded() { isShowDone = true; }
