// What the play mode asks of the player: the campaign's mission counter and star marks, the
// boss fight's wave title, the challenge's supplies and lights, survival points and clock;
// the start of play that brings the bars and counters up; the banner at the end of the run.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/foundation/events/EventDispatcherExtension.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/foundation/time/MyLibrary.h"
#include "game/records/ingame/Board_Begin.h"
#include "game/records/maps/Board_Maps.h"
#include "game/records/ships/Player_Get_Datas.h"
#include "game/records/survival/Board_Survival.h"
#include "game/ship_weapons/core/Player_Attack.h"
#include "game/stage/datas/GP_Datas.h"
#include "game/stage/datas/RunShip.h"
#include "game/stage/display/DisplayTexts.h"
#include "game/stage/display/GP_Display.h"
#include "game/stage/setup/GP_Setup.h"
#include "game/stage/state/GP_States.h"
#include "game/stage/state/GP_Time.h"
#include "game/stage/state/GameMode.h"
#include "game/stage_boards/endgame/Board_Endgame.h"
#include "game/stage_boards/ingame/Popup_EventLevelUp.h"
#include "game/stage_content/stage_tables/Stage_Get_Datas.h"
#include "game/stage_content/tables/BranchStageKind.h"
#include "game/stage_content/tables/Map_Get_Datas.h"
#include "game/stage_content/tables/Stage_Datas.h"

namespace Astrapod::Gameplay {
namespace {

constexpr int kStarsOfStarStage = 3;
constexpr int kBossFightWaves = 8;
constexpr int kHealPerKillAbility = 29;
constexpr float kSurvivalStep = 0.5f;        // game seconds between clock ticks
// Two ticks per game second add 0.005, so going from a raw scale of 1 to the cap of 4 takes 1200
// ticks, or 600 game seconds.
constexpr float kSurvivalSpeedUp = 0.0025f;  // raw time scale added per tick
constexpr float kSurvivalMaxRawScale = 4;
constexpr int kChallengeWithSupplies = 1, kChallengeWithLights = 2;

using Branch = BranchStageKind;

// Missing animators and those on hidden objects are skipped, so callers can fire triggers without
// first checking which counters the current mode shows.
void Trigger(engine::anim::Animator* animator, const char* trigger) {
  if (animator && animator->gameObject().activeInHierarchy()) animator->SetTrigger(trigger);
}

void SetShown(engine::GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

// `handler` of `display` on every raise of `list`, for as long as the display lives.
void ListenWhileAlive(IntEventList& list, GP_Display& display, void (GP_Display::*handler)(int)) {
  // The lambda holds a Ref rather than a bare this and tests it on each raise, because the
  // listener is not removed here and the list may outlast the display.
  list.AddListener([self = engine::Ref<GP_Display>(display), handler](int n) {
    if (self) (self.get()->*handler)(n);
  });
}

}  // namespace

// ---- the mode counters ----

void GP_Display::SetUpModeCounters() {
  const int k = GP_Setup::Instance().stageIndex();
  const int mode = Stage_Datas::ModeCurrent();
  const bool branch = Stage_Datas::IsBranch();
  Player_Get_Datas::Shares shares{};
  // On this kind of branch only the special enemies count towards the mission, with their own
  // shares; elsewhere the stage's whole enemy count is the base.
  if (branch && BranchStageKindOf(k) == Branch::SpecialEnemies) {
    maxCount = Stage_Get_Datas::GetCountSpecialEnemies(k);
    shares = Player_Get_Datas::GetBranchPercent1(mode);
  } else {
    maxCount = Stage_Get_Datas::GetCountEnemies(k);
    shares = Player_Get_Datas::GetKillPercentMissionComplete(mode);
  }
  // The third share sets the kill target, and the cast drops the fraction: a share of 0.5 with 45
  // enemies gives 22, not 23. The label starts at this target and OnKillEnemy counts it down.
  maxKill = static_cast<int>(shares[2] * static_cast<float>(maxCount));
  if (textCountKill) textCountKill->SetText(std::to_string(maxKill));
  if (textHp) textHp->SetText("");
  if (textCountStars) textCountStars->SetText("0");

  GP_Datas& run = GP_Datas::Instance();
  switch (GameMode::playMode()) {
    case PlayMode::Normal:
      // The kill listener is added before the branch test, so main stages and branches of normal
      // play both get it. The star and supply listeners are added only on the branches that need
      // them.
      ListenWhileAlive(run.eventKillEnemy, *this, &GP_Display::OnKillEnemy);
      if (!branch) break;
      if (BranchStageKindOf(k) == Branch::Evade) {
        if (textCountStars) textCountStars->SetText(DisplayTexts::Fraction(0, kStarsOfStarStage));
        ListenWhileAlive(run.eventGetStar, *this, &GP_Display::OnGetStar);
      } else if (BranchStageKindOf(k) == Branch::Help) {
        // Here the target is a share of the supplies on the stage, rounded down. The challenge
        // case below asks for the full count instead.
        supplyCount = static_cast<int>(Player_Get_Datas::GetBranchPercent3(mode)[2] *
                                       static_cast<float>(Stage_Get_Datas::GetCountSupplyNormal(k)));
        if (textCountSupply) textCountSupply->SetText(DisplayTexts::Fraction(0, supplyCount));
        ListenWhileAlive(run.eventGetSupply, *this, &GP_Display::OnGetSupply);
      }
      break;
    case PlayMode::Challange:
      supplyCount = Stage_Get_Datas::GetCountSupply();
      if (textCountSupply) textCountSupply->SetText(DisplayTexts::Fraction(0, supplyCount));
      ListenWhileAlive(run.eventGetSupply, *this, &GP_Display::OnGetSupply);
      EventDispatcherExtension::RegisterListener(*this, EventID::OnPlayerChanged, &GP_Display::OnChangePlayer);
      break;
    default: break;
  }
}

void GP_Display::OnKillEnemy(int n) {
  // The weapon's kill hook and the heal come before the missionDone return, so they keep working
  // for kills made after the mission is complete.
  if (RunShip::Lives()) {
    if (Player_Attack* weapon = RunShip::Weapon()) weapon->KillEnemy();
    // The heal is a share of the start health multiplied by the number of copies held, so three
    // copies heal three times as much as one.
    const int held = GP_Datas::GetNumberAbility(kHealPerKillAbility);
    if (held > 0)
      if (IHealth* health = RunShip::Health())
        health->GainHealth(Player_Get_Datas::abi29Amount() / 100 * static_cast<float>(held) * health->GetStartHealth());
  }
  // Achievement is judged against maxCount, the full number of enemies, while the countdown below
  // runs against maxKill, the target derived from it.
  const int achieved = Board_Endgame::GetMissionCompleted(n, maxCount);
  if (missionDone) return;
  // With a target of 40 and 37 kills the label shows 3. The lower bound of 0 covers kill counts
  // that jump past the target.
  remainCount = std::max(0, maxKill - n);
  if (textCountKill) textCountKill->SetText(std::to_string(remainCount));
  Trigger(animTextCountKill.get(), "Pop");
  // A mark is shown once the achieved value reaches its index, so a value of 1 shows marks 0 and
  // 1. An S mission hides these three and uses the fourth object, which needs a value of at least
  // 2.
  for (int mark = 0; mark < 3; ++mark) SetShown(starObjects[mark].get(), achieved >= mark && !isSMission);
  if (isSMission) SetShown(starObjects[3].get(), achieved > 1);
  if (remainCount == 0) {
    Trigger(animTextCountKill.get(), "Done");
    // Setting the flag makes later kills return early, so "Done" fires once and the counter and
    // stars stay as they are.
    missionDone = true;
  }
}

void GP_Display::ShowCounter(engine::TextLabel* text, engine::anim::Animator* animator, int n, int of) {
  if (text) text->SetText(DisplayTexts::Fraction(n, of));
  Trigger(animator, "Pop");
  // The test is for equality, so "Done" fires on the pick-up that reaches the target and not on
  // those after it.
  if (n == of) Trigger(animator, "Done");
}

void GP_Display::OnGetStar(int n) { ShowCounter(textCountStars.get(), animTextCountStar.get(), n, kStarsOfStarStage); }

void GP_Display::OnGetSupply(int n) { ShowCounter(textCountSupply.get(), animTextCountSupply.get(), n, supplyCount); }

void GP_Display::OnChangePoints(int points) {
  if (textSurvivalPoints) textSurvivalPoints->SetText(DisplayTexts::Points(points));
}

void GP_Display::OnChangePlayer(int id) {
  // The listener is registered for every challenge, so the one with lights has to be picked out
  // here. Exactly one of the two lights is then asked to be on, chosen by whether the id is in
  // listFarId.
  if (GameMode::indexChallange() != kChallengeWithLights) return;
  const bool far = std::find(listFarId.begin(), listFarId.end(), id) != listFarId.end();
  SetShown(lightFar.get(), far);
  SetShown(lightNear.get(), !far);
}

// ---- start of play ----

void GP_Display::StartPlay() {
  if (textSurvivalPoints) textSurvivalPoints->SetText("");
  if (textSurvivalTime) textSurvivalTime->SetText("");
  // This is the zero point of the survival clock. It has to be set before IEUpdateSurvivalTime
  // starts, since that routine subtracts it from the current time.
  timeSurvival = static_cast<float>(engine::Time::time());
  Trigger(animTextAbi.get(), "Slide");

  const int k = GP_Setup::Instance().stageIndex();
  switch (GameMode::playMode()) {
    case PlayMode::Normal: {
      StartRoutine(ShowHpBar());
      // IsBranch is tested first, so the branch kind matters only on branches. Main stages share
      // the kill counter with two branch kinds; Help shows supplies, and what remains shows stars.
      if (!Stage_Datas::IsBranch() || BranchStageKindOf(k) == Branch::Protect ||
          BranchStageKindOf(k) == Branch::SpecialEnemies) {
        SetShown(killCountObject.get(), true);
        if (Stage_Datas::IsBranch() && BranchStageKindOf(k) == Branch::SpecialEnemies && killIconRenderer)
          killIconRenderer->SetSprite(iconSpecial);
      } else if (BranchStageKindOf(k) == Branch::Help) {
        SetShown(supplyCountObj.get(), true);
      } else {
        SetShown(starCountObj.get(), true);
      }
      break;
    }
    case PlayMode::FightBoss: {
      // waveIndex counts from 0, so 1 is added for the title: index 0 reads as wave 1 of 8.
      if (textWave)
        textWave->SetText(DisplayTexts::WaveTitle(
            language::LanguageManager::GetText("txt_boss_name_" + std::to_string(GameMode::indexBoss())),
            language::LanguageManager::GetText("txt_wave"), GameMode::waveIndex() + 1, kBossFightWaves));
      Trigger(animTextWave.get(), "Slide");
      // Only the first wave plays the opening. On later waves the bar is put straight at its final
      // place and the points appear at once, so the animation does not repeat within one fight.
      if (GameMode::waveIndex() == 0) {
        StartRoutine(ShowHpBar());
      } else {
        if (parentHp) parentHp->SetLocalPosition(engine::Vector3::zero());
        ShowPointsAvailable();
      }
      break;
    }
    case PlayMode::Challange:
      StartRoutine(ShowHpBar());
      if (GameMode::indexChallange() == kChallengeWithSupplies) SetShown(supplyCountObj.get(), true);
      break;
    default:  // survival, try-out, arena and matches
      StartRoutine(ShowHpBar());
      if (GameMode::playMode() == PlayMode::Survival && Board_Survival::type() == EndlessType::Obstacle)
        StartRoutine(IEUpdateSurvivalTime());
      break;
  }
  // Cards and the lucky star already present in the run's data get their boxes directly, without a
  // pick-up flight.
  if (GP_Datas::countDroneCard() > 0) SetCardBox();
  if (GP_Datas::luckyStar()) SetLuckyStarBox();
  OnChangeCoins();
  if (GameMode::playMode() == PlayMode::Challange && GameMode::indexChallange() == kChallengeWithLights)
    SetShown(lightParent.get(), true);
  SetVariables();
}

void GP_Display::SetVariables() {
  hasTalent = ButtonExists(kTalentButton);
  hasLaser = ButtonExists(kOverdriveButton);
  hasDrone1 = ButtonExists(kDroneButton0);
  hasDrone2 = ButtonExists(kDroneButton1);
}

engine::Routine GP_Display::IEUpdateSurvivalTime() {
  addTimeScale = kSurvivalSpeedUp;
  while (true) {
    co_await engine::WaitForSeconds{kSurvivalStep};
    // Outside the playing state neither the clock label nor the speed changes. The elapsed time is
    // measured from timeSurvival, though, so game time that passes meanwhile is included at the
    // next tick.
    if (GP_States::gameState() != GameState::Playing) continue;
    const float t = static_cast<float>(engine::Time::time()) - timeSurvival;
    GP_Datas::survivalTime() = t;
    GP_Time::rawTimeScale() = engine::Mathf::Clamp(GP_Time::rawTimeScale() + addTimeScale, 0.f, kSurvivalMaxRawScale);
    // Rounding down keeps the display from running ahead: 61.9 seconds is passed on as 61.
    if (textSurvivalTime) textSurvivalTime->SetText(MyLibrary::SecondsToString(std::floor(t)));
  }
}

// ---- the end ----

void GP_Display::SetEndgame(bool _victory) {
  const PlayMode mode = GameMode::playMode();
  // Survival ends on the game-over banner whatever _victory says; of these two modes only an arena
  // win shows the victory banner. Both return before the event popups and time scale are touched.
  if (mode == PlayMode::Survival || mode == PlayMode::Arena) {
    SetShown((mode == PlayMode::Arena && _victory ? objVictory : objGameover).get(), true);
    return;
  }
  // Both popups are hidden first, so one left open from play cannot stay up beside the one chosen
  // below or the end banner.
  for (const auto* popup : {&popupEventLvUp, &popupEventLvUp2})
    if (*popup) (*popup)->gameObject().SetActive(false);
  if (Board_Maps::IsModeOfEvent() && Board_Maps::IsUnlockedEventAbility() && Board_Begin::AbilityEventState() == 1) {
    Popup_EventLevelUp* popup = (Board_Begin::AbilityEventType() != 0 ? popupEventLvUp2 : popupEventLvUp).get();
    if (popup) popup->gameObject().SetActive(true);
    // The result is stored even when there is no popup to show, and before SetPopup runs. The
    // popup is already active by then.
    Board_Begin::SetEventLevelUp(_victory);
    if (popup) popup->SetPopup();
  }
  if (_victory && mode == PlayMode::FightBoss) {
    // The survival-style raw scale is put back to 1 and the engine is then given the scale GP_Time
    // reports, so the order of these two lines matters.
    GP_Time::rawTimeScale() = 1;
    engine::Time::SetTimeScale(GP_Time::timeScale());
    // The wave index counts from 0, so with 8 waves the banner appears at index 7. After an
    // earlier wave this same call keeps it hidden.
    SetShown(objVictory.get(), GameMode::waveIndex() >= Map_Get_Datas::GetNumberWaves() - 1);
    return;
  }
  SetShown((_victory ? objVictory : objFailed).get(), true);
}

}  // namespace Astrapod::Gameplay
