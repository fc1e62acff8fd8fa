/*
 * Runs the gift popup from opening to exit. OnEnable resets the claim and picks the texts; the
 * claim marks the gift collected, adds trial time where due and pays the bundle; closing the
 * reward cover leads through IECloseCover to the base class's exit. The ordinary and the trial
 * popup share this path and differ by the `trial` flag, which must be set before the popup is
 * enabled.
 */
#include "game/packs/premium_daily/Popup_PremiumDailyRewards.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Show.h"
#include "engine/core/World.h"
#include "engine/render/TextLabel.h"
#include "game/daily/common/DailyCells.h"
#include "game/foundation/debug/LogText.h"
#include "game/foundation/events/EventDispatcherExtension.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/foundation/store/GameDatas.h"
#include "game/packs/premium_daily/PremiumTexts.h"
#include "game/records/bundles/Shop_Pack.h"
#include "game/shop/grant/RewardGrant.h"
#include "game/stage/tutorials/GP_Tutorials.h"
#include "game/ui/boards/BoardBands.h"

using language::LanguageManager;

void Popup_PremiumDailyRewards::SetPopup(std::function<void()> exit) {
  exitEvent = std::move(exit);
  gameObject().SetActive(true);
}

void Popup_PremiumDailyRewards::SetTextTrial(int days) {
  engine::SetText(textPremiumTimer,
                  Morvix::Utility::FormatText(LanguageManager::GetText("txt_trial_premium"), {std::to_string(days)}));
}

void Popup_PremiumDailyRewards::SetDayTrial(int /*days*/) {
  dayTrial = kFixedTrialDays;
  SetTextTrial(dayTrial);
}

void Popup_PremiumDailyRewards::OnEnable() {
  claimed = false;
  appear = false;
  if (!textsSet_) SetFirstTexts();
  // A trial popup gets no countdown: its timer label holds the trial text, which IETimer would
  // overwrite within one step.
  if (!trial) StartRoutine(IETimer());
}

void Popup_PremiumDailyRewards::SetFirstTexts() {
  textsSet_ = true;
  if (!trial) {
    engine::SetText(textHeader, LanguageManager::GetText("txt_premiumdailyrewards"));
  } else if (Astrapod::Gameplay::GP_Tutorials::IndexTutorial() != 0) {
    engine::SetText(textHeader, LanguageManager::GetText("txt_trial_premium_header"));
  } else {
    SetTextTrial(GameDatas::IsHasGiftLanguages() ? 3 : 2);
  }
  PremiumTexts::FillInfos(textInfos);
  PremiumTexts::FillBonuses(textBonusValues);
}

engine::Routine Popup_PremiumDailyRewards::IETimer() {
  while (true) {
    engine::SetText(textPremiumTimer, PremiumTexts::Remaining());
    co_await engine::WaitForSecondsRealtime{kTimerStep};
  }
}

void Popup_PremiumDailyRewards::OnPressedButtonClaim() {
  // Holds for one opening, since OnEnable clears it. Without it a second press would pay the
  // bundle again and, in a trial, add the days again.
  if (claimed) return;
  claimed = true;
  GameDatas::SetIsCollectPremiumDailyGift(true);
  if (trial) {
    GameDatas::SetProExpiryDateTime(dayTrial * kSecondsPerDay);
    // Posted after the expiry is extended, so a listener that reads it finds the trial already
    // running.
    EventDispatcherExtension::PostEvent(*this, EventID::UpdatePremium);
  }
  engine::Show(loadingObject, false);
  GrantRewards();
}

void Popup_PremiumDailyRewards::GrantRewards() {
  RewardGrant grant(*this, GrantBoard::Popup_PremiumDailyRewards);
  const std::vector<GrantedCell> cells =
      grant.Grant(Shop_Pack::PremiumDailyRewards(), CardForm::SpreadSixAnyDrone, engine::Random::Global());
  // The rewards are granted by now; a popup without a reward parent merely skips laying them out.
  if (parentRewards) DailyCells::ShowGranted(*parentRewards, cells);
  engine::Show(coverRewards, true);
}

void Popup_PremiumDailyRewards::OnPressedButtonExitRewardCover() {
  if (parentRewards) parentRewards->gameObject().SetActive(false);
  engine::Show(coverRewards, false);
  StartRoutine(IECloseCover());
}

engine::Routine Popup_PremiumDailyRewards::IECloseCover() {
  co_await engine::WaitForSecondsRealtime{0.1};
  // Strictly less: 43199 seconds left warn, 43200 do not. A player without a membership counts as
  // low too, while a permanent one is excluded by the next line.
  const bool lowTime = TotalSeconds(GameDatas::GetProExpiryDateTime()) < kLowTimeSeconds;
  if (!GameDatas::IsProVersionActived() && lowTime && !popupPrefabs.empty())
    if (const engine::Template* source = engine::Resources::TryLoad(popupPrefabs)) {
      engine::GameObject* notice = engine::Instantiate(*source);
      BoardBands::DrawOverBoards(*notice);  // a root of the scene, over the boards
      const engine::Vector3 at = transform().position();
      notice->transform().SetPosition({at.x, at.y, at.z - 1});
      notice->SetActive(true);
      // The notice is an object of its own with a timed end, because this popup closes right below
      // and must not take it along.
      engine::Destroy(*notice, kNoticeSeconds);
    }
  // Reached with or without a notice, so a missing template never keeps the popup open.
  Popup::OnPressedButtonExit();
}

void Popup_PremiumDailyRewards::OffBoard() {
  Popup::OffBoard();
  // Runs after the base class has handled the closing; an empty exitEvent is allowed.
  if (exitEvent) exitEvent();
}
