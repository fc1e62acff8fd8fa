/*
 * Runs a timed free reward: a set of cards is shown, collected when the wait is over, then
 * replaced by a new set. A routine started on enable keeps the cover, the tag and the countdown in
 * step with IsTimeAdsReady. OnCollect drives the grant, the new time stamp and the next draw, and
 * the reward cover holds scrolling off until it is closed.
 */
#include "game/packs/combo_packs/TimeFreeRewardPackView.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Show.h"
#include "game/daily/common/DailyCells.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/foundation/time/MyLibrary.h"
#include "game/packs/combo_packs/PackCells.h"
#include "game/records/ships/Player_Get_Datas.h"
#include "game/ship/drones/Drone_Get_Datas.h"
#include "game/shop/grant/RewardGrant.h"
#include "game/ui/rewards/Box_Rewards.h"
#include "game/ui/scroll/QuorlanScrollView.h"

using language::LanguageManager;

namespace {

constexpr int kFirstShip = 10001, kFirstDrone = 20001;

}  // namespace

void TimeFreeRewardPackView::OnEnable() {
  // Shown as waiting at first; the routine's first pass puts in the real state.
  engine::Show(coverObject, true);
  engine::Show(tagObject, false);
  SetRewards();
  StartRoutine(UpdateTimer());
}

engine::Routine TimeFreeRewardPackView::UpdateTimer() {
  while (true) {
    const bool ready = IsTimeAdsReady();
    if (ready) {
      DailyCells::SetText(textTimer, LanguageManager::GetText("txt_free_supplies"));
    } else {
      // Held at 0 so the countdown never shows a negative time.
      const double left = std::max(timeAds - totalSecs(), 0.0);
      DailyCells::SetText(textTimer,
                          LanguageManager::GetText("txt_free_after") + ": " + MyLibrary::SecondsToStringHHMMSS(left));
    }
    engine::Show(coverObject, !ready);
    engine::Show(tagObject, ready);
    co_await engine::WaitForSeconds{timeUpdate};
  }
}

int TimeFreeRewardPackView::GetIdRandom() {
  // A roll of 50 or more gives a ship card, 49 or less a drone card.
  if (random.Range(0, 100) > 49) return Player_Get_Datas::GetRandomPlayerCard(false);
  return kFirstDrone + random.Range(0, Drone_Get_Datas::CountDrones);
}

void TimeFreeRewardPackView::SetRewards() {
  for (int slot = 0; slot < kSlots; ++slot) {
    // Only slots holding -1 are drawn anew, so cards already offered survive closing and reopening
    // the view.
    if (Card(slot) == -1) SetCard(slot, GetIdRandom());
    const auto i = static_cast<std::size_t>(slot);
    if (i < allBoxRewards.size() && allBoxRewards[i]) PackCells::DrawCard(*allBoxRewards[i], Card(slot));
  }
}

void TimeFreeRewardPackView::RandomCards() {
  for (int slot = 0; slot < kSlots; ++slot) SetCard(slot, GetIdRandom());
}

void TimeFreeRewardPackView::OnCollect() {
  if (!IsTimeAdsReady()) return;  // the cover hides the button while waiting
  // Must run before RandomCards, which overwrites every slot; the other way round, the player
  // would receive cards that were never shown.
  GetRewards();
  engine::Show(coverObject, true);
  engine::Show(tagObject, false);
  StampCollected();
  RandomCards();
  SetRewards();
}

void TimeFreeRewardPackView::GetRewards() {
  RewardGrant grant(*this, GrantBoard::TimeFreeRewardPack);
  for (int slot = 0; slot < kSlots; ++slot) {
    const int id = Card(slot);
    if (id < kFirstShip) continue;
    // The grant takes an index, not an id: 10004 becomes ship card 3 and 20003 becomes drone card
    // 2.
    if (id < kFirstDrone - 1) {
      grant.SaveDataReward(Shop_Pack::PlayerCards, 1, nullptr, id - kFirstShip);
    } else {
      grant.SaveDataReward(Shop_Pack::DroneCards, 1, nullptr, id - kFirstDrone);
    }
    if (listRewards)
      if (Box_Rewards* cell = DailyCells::CellAt(*listRewards, slot)) PackCells::DrawCard(*cell, id);
  }
  if (listRewards) {
    DailyCells::HideFromAndCentre(*listRewards, kSlots);
    listRewards->gameObject().SetActive(true);
  }
  engine::Show(coverRewards, true);
  if (scrollView) scrollView->SetEnableScrollView(false);
}

void TimeFreeRewardPackView::OnPressedButtonExitRewardCover() {
  if (listRewards) listRewards->gameObject().SetActive(false);
  engine::Show(coverRewards, false);
  if (scrollView) scrollView->SetEnableScrollView(true);
}
