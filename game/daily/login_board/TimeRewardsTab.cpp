// The log-in gift board's second tab: the idle time rewards with their preview, the collect
// buttons and the speed-up label.
#include <algorithm>
#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Show.h"
#include "engine/render/Material.h"
#include "game/ads_analytics/ads/AdsCaller.h"
#include "game/daily/common/DailyCells.h"
#include "game/daily/login_board/Board_GiftLoginView.h"
#include "game/foundation/debug/LogText.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/foundation/time/MyLibrary.h"
#include "game/home/notices/Popup_Notices.h"
#include "game/records/analytics/AdPos.h"
#include "game/records/bundles/Shop_Pack.h"
#include "game/shop/iap/IAP_Manager.h"

using Morvix::Utility::FormatText;

using DailyCells::SetText;
using DailyCells::Show;

namespace {

using language::LanguageManager;
using BGL = Board_GiftLogin;

// Local x of the plain collect button while the doubled offer is open to a player without the
// premium version; it sits at 0 otherwise.
constexpr float kCollectAside = -2.25f;
// Item units are spread over this many consecutive reward indexes, starting at Shop_Pack::Item0.
constexpr int kItems = 4;

std::string Text(const char* key) { return LanguageManager::GetText(key); }

// Saves the steps already turned into units and the units still waiting. They are written together
// because SetGifts adds to the second whatever it adds to the first.
void StoreItemCounters(int numbers, int saved) {
  PlayerPreferences::SetInt("ITEM_TIME_NUMBERS", numbers);
  PlayerPreferences::SetInt("ITEM_SAVE_COUNT", saved);
}

}  // namespace

void Board_GiftLoginView::WriteRateLabels() {
  const std::string coinRate = FormatText("{0}/{1}", {std::to_string(BGL::GetRateCoins()), Text("txt_min")});
  SetText(textCoinRate, coinRate);
  SetText(textInfoCoinRate, coinRate);
  SetText(textInfoExpRate, FormatText("{0}/{1}", {std::to_string(BGL::GetRateDroneExp), Text("txt_min")}));
  SetText(textInfoItemRate, FormatText("{0}/{1} {2}", {"1", std::to_string(BGL::rateItem), Text("txt_min")}));
  SetText(textTimeMax,
          FormatText("{0}: {1}", {Text("txt_time_max"), MyLibrary::SecondsToStringMin(BGL::timeMaxRewards())}));
}

// Draws the preview and grants nothing, yet it does change saved state: from VIP level 2 it banks
// newly reached item steps. UpdateTextTimers calls it on each pass, so it has to be harmless when
// repeated.
void Board_GiftLoginView::SetGifts() {
  accrual = BGL::MeasureTimeRewards();
  countGift = 0;
  const int level = GameDatas::PlayerVipLevel();
  const auto box = [this](int index, int value) {
    if (!parentTabGiftTimes) return;
    if (Box_Rewards* cell = DailyCells::CellAt(*parentTabGiftTimes, countGift++))
      DailyCells::Show(*cell, index, value,
                       index == Shop_Pack::Item0 ? DailyCells::Place::DayCell : DailyCells::Place::Cover);
  };
  if (accrual.coins > 0) box(Shop_Pack::Gcoins, accrual.coins);
  if (level >= 3 && accrual.droneExp > 0) box(Shop_Pack::DroneExp, accrual.droneExp);
  if (level >= 2) {
    // Only steps above the last banked mark count. With oldItemNumbers at 3 and itemSteps at 5,
    // two units are added and the mark becomes 5; the next pass adds nothing. Without the mark,
    // each refresh would add the same steps again.
    if (accrual.itemSteps > oldItemNumbers) {
      itemSaveCount += accrual.itemSteps - oldItemNumbers;
      oldItemNumbers = accrual.itemSteps;
      StoreItemCounters(oldItemNumbers, itemSaveCount);
    }
    if (itemSaveCount > 0) box(Shop_Pack::Item0, itemSaveCount);
  }
  if (parentTabGiftTimes) DailyCells::HideFrom(*parentTabGiftTimes, countGift);
  SetTimeButtons(accrual.coins);
}

// Below one coin the plain button stays, with its effect at 1. From one coin on, a premium player
// gets the doubled button in its place. Other players keep the plain one and, from x2Threshold,
// also see either the video button or the premium offer, depending on whether a video is ready.
void Board_GiftLoginView::SetTimeButtons(int coins) {
  const bool premium = GameDatas::IsProVersion();
  const bool some = coins >= 1;
  const bool x2 = some && !premium && coins >= BGL::x2Threshold;
  const bool video = AdsCaller::IsRewardedVideoReady();
  Show(btnCollect, !(some && premium));
  if (btnCollectRenderer) btnCollectRenderer->material().SetFloat("_EffectAmount", some ? 0.f : 1.f);
  if (btnCollect) {
    const engine::Vector3 at = btnCollect->transform().localPosition();
    btnCollect->transform().SetLocalPosition({x2 ? kCollectAside : 0, at.y, at.z});
  }
  Show(btnCollectX2Premium, some && premium);
  Show(btnCollectX2, x2 && video);
  Show(btnOpenPremium, x2 && !video);
}

// Measures again instead of using the previewed accrual, since a video may have run in between.
// Without listRewards it leaves before granting, so the rewards go on waiting.
void Board_GiftLoginView::CollectGifts(int multiple) {
  accrual = BGL::MeasureTimeRewards();
  countGift = 0;
  if (!listRewards) return;
  RewardGrant& grant = Grant();
  const auto give = [&](int index, int value, std::string_view bonus) {
    // The grant comes before the drawing, so a reward is paid even when the cover has no cell left
    // for it.
    grant.SaveDataReward(index, value, nullptr, 0);
    if (Box_Rewards* cell = DailyCells::CellAt(*listRewards, countGift++))
      DailyCells::Show(*cell, index, value, DailyCells::Place::Cover, bonus);
  };
  const int level = GameDatas::PlayerVipLevel();
  // The multiple applies to coins alone: 120 coins at 2 pay 240, while drone experience and items
  // are paid once.
  if (accrual.coins > 0)
    give(Shop_Pack::Gcoins, accrual.coins * multiple,
         multiple == 1 ? std::string() : FormatText("X{0}{1}", {std::to_string(multiple), Text("txt_bonus")}));
  if (level >= 3 && accrual.droneExp > 0) give(Shop_Pack::DroneExp, accrual.droneExp, {});
  if (level >= 2 && itemSaveCount > 0) {
    // Each saved unit draws its item separately, then equal items share a cell. Five units might
    // fall as 2, 0, 3, 0, which gives two cells: Item0 with 2 and Item0 + 2 with 3.
    std::array<int, kItems> units{};
    for (int unit = 0; unit < itemSaveCount; ++unit) ++units[static_cast<std::size_t>(random.Range(0, kItems))];
    for (int item = 0; item < kItems; ++item)
      if (units[static_cast<std::size_t>(item)] > 0)
        give(Shop_Pack::Item0 + item, units[static_cast<std::size_t>(item)], {});
  }
  DailyCells::HideFromAndCentre(*listRewards, countGift);
  if (countGift == 0) return;
  listRewards->gameObject().SetActive(true);
  Show(coverRewards, true);
  // The time and both counters must be reset before SetGifts, which measures again. With the mark
  // at zero and the old time still saved, the steps just paid would be banked a second time.
  MyLibrary::UpdateSystemTimeSaved(BGL::KeyTimeRewards);
  oldItemNumbers = itemSaveCount = 0;
  StoreItemCounters(0, 0);
  SetGifts();
}

void Board_GiftLoginView::OnPressedButtonCollectGifts() {
  if (accrual.coins > 0) CollectGifts(1);
}

void Board_GiftLoginView::OnPressedButtonCollectGiftsX2Premium() {
  if (accrual.coins > 0) CollectGifts(2);
}

void Board_GiftLoginView::OnPressedButtonCollectGiftsX2() {
  if (accrual.coins < BGL::x2Threshold) return;
  if (AdsCaller::IsRewardedVideoReady()) {
    // The board is held by a Ref that is tested when the video ends, as it may be gone by then. An
    // unsuccessful video collects nothing.
    AdsCaller::ShowRewardedVideo(AdPos::XTimeRewards, nullptr,
                                 [self = engine::Ref<Board_GiftLoginView>(*this)](bool success) {
                                   if (success && self) self->CollectGifts(2);
                                 });
    return;
  }
  if (Popup_Notices* notice = Popup_Notices::Shared()) {
    const bool offline = IAP_Manager::NetworkNotReachable();
    notice->SetPopup(
        Text(offline ? "txt_nointernet" : "txt_novideo"), Text(offline ? "txt_nointernet_desc" : "txt_novideo_desc"),
        [] {}, {}, true);
  }
}

void Board_GiftLoginView::OnPressedButtonInfo() { Show(popupInfo, true); }

void Board_GiftLoginView::OnPressedButtonXSpeed() {
  if (!BGL::IsForeverXSpeed() && popupBuySpeed) popupBuySpeed->gameObject().SetActive(true);
}

engine::Routine Board_GiftLoginView::UpdateTextTimers() {
  WriteRateLabels();
  while (true) {
    const double left = BGL::XSpeedSecondsLeft();
    if (BGL::IsForeverXSpeed()) {
      Show(x3Object, true);
      SetText(textPriceXSpeed, Text("txt_forever"));
    } else if (left > 0) {
      Show(x3Object, true);
      // TimeSpan takes ticks of 100 nanoseconds, hence the factor: 90 seconds become 900,000,000.
      SetText(textPriceXSpeed, FormatText("X3 {0} {1}", {Text("txt_in"), MyLibrary::GetStringTimeSpanNoChar(TimeSpan(
                                                                             static_cast<std::int64_t>(left * 1e7)))}));
    } else {
      // x3Object still being active means the speed-up was on at the last pass, so the rates are
      // rewritten once, on the change. This test has to come before the object is hidden.
      if (x3Object && x3Object->activeSelf()) WriteRateLabels();
      Show(x3Object, false);
      SetText(textPriceXSpeed, "X3 " + Text("txt_speed"));
    }
    const BGL::Accrual measured = BGL::MeasureTimeRewards();
    SetText(textTimer,
            measured.elapsed < BGL::timeMaxRewards()
                ? FormatText("{0} {1}", {Text("txt_timerewards"),
                                         MyLibrary::SecondsToFullString(std::max(measured.totalSeconds, 0.0), false)})
                : Text("txt_timemaximum"));
    SetGifts();
    if (dayLogin < BGL::LogInCount()) SetRewards();
    const bool timeShown = timeList && timeList->activeSelf();
    // Each marker shows only while the other tab is open, to draw the player across.
    Show(focusTabLogin, timeShown && BGL::IsHasNewDay());
    Show(focusTabTime, !timeShown && BGL::IsTimeFocusTimeReward());
    co_await engine::WaitForSeconds{0.5f};
  }
}
