/*
 * Runs one special pack's popup from its opening to its close. Enabling it fills the texts and
 * bundle cells from the pack's records and starts a clock that closes the popup when the offer
 * expires. The buy buttons lead through `Buy` to `OnPurchased`, which grants on success and then
 * tells `purchasedEvent`. A grant first switches the pack off and saves the extras, then gives the
 * bundle under a reward cover, and the popup closes only when that cover is dismissed. `actived`
 * marks the time between opening and closing.
 */
#include "game/packs/gift_pack/Gift_PackView.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Show.h"
#include "engine/render/TextLabel.h"
#include "game/daily/common/DailyCells.h"
#include "game/foundation/debug/LogText.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/foundation/store/GameDatas.h"
#include "game/hangar/popups/Popup_NewPlayer.h"
#include "game/packs/premium_daily/PremiumTexts.h"
#include "game/records/analytics/GameAnalyser.h"
#include "game/records/analytics/TestFeature.h"
#include "game/records/bundles/DataShopPack.h"
#include "game/records/bundles/Shop_Pack.h"
#include "game/records/gifts/Shop_Gifts.h"
#include "game/records/packs/Gift_Pack.h"
#include "game/records/packs/PackPurchases.h"
#include "game/records/ships/Player_Get_Datas.h"
#include "game/records/ships/Player_Saved_Datas.h"
#include "game/shop/grant/RewardGrant.h"
#include "game/shop/iap/IAP_Manager.h"
#include "game/ui/buttons/ClockTimer.h"

using language::LanguageManager;

namespace {

constexpr int kShowAt = 0;  // unused: the show events read where the popup shows when they go out

// A unit and its colon, left out when 0.
std::string Unit(long long value) { return value == 0 ? "" : std::to_string(value) + ":"; }

}  // namespace

// With 7205 seconds the fields are 0, 2, 0 and 5, so the text is "2:5". The seconds have no such
// omission, so an ended offer still reads "0".
std::string Gift_PackView::TimerText(double secondsLeft) {
  const std::array<int, 4> fields = ClockTimer::FieldsOf(secondsLeft);
  return Morvix::Utility::FormatText("{0}{1}{2}{3}",
                                     {Unit(fields[0]), Unit(fields[1]), Unit(fields[2]), std::to_string(fields[3])});
}

// The analytics event follows `packIndex`, with the defeat-boss event for any value other than 1
// or 2. `actived` is set last, once the popup is filled.
void Gift_PackView::OnEnable() {
  if (btnExit) StartRoutine(IEShowExit());
  switch (packIndex) {
    case 2: GameAnalyser::LogEventShowPackBeginer(kShowAt); break;
    case 1: GameAnalyser::LogEventShowPackUnlockZone(kShowAt); break;
    default: GameAnalyser::LogEventShowPackDefeatBoss(kShowAt); break;
  }
  ShowCheckBox();
  const std::string index = std::to_string(packIndex);
  engine::SetText(textName, LanguageManager::GetText("txt_packname_spec" + index));
  engine::SetText(textInfo, LanguageManager::GetText("txt_packinfo_spec" + index));
  if (packIndex == kBeginnerPack) {
    const auto days = [](int add) {
      return Morvix::Utility::FormatText(
          "+{0} {1} {2}",
          {std::to_string(add), LanguageManager::GetText("txt_loginfordays"), LanguageManager::GetText("txt_premium")});
    };
    engine::SetText(textPremiumDays1, days(premiumAdd1));
    engine::SetText(textPremiumDays2, days(premiumAdd2));
  }
  StartRoutine(IEClock());
  ShowOffer();
  actived = true;
}

void Gift_PackView::ShowOffer() {
  if (!parentRewards) return;
  const Shop_Pack& pack = Shop_Pack::PackSpec()[static_cast<std::size_t>(packIndex)];
  int used = 0;
  // `used` moves on only when a cell was found, so it ends as the number of filled cells and the
  // first one that `HideFrom` must clear.
  for (const int index : Shop_Pack::GetListIndexRewards(pack))
    if (Box_Rewards* cell = DailyCells::CellAt(*parentRewards, used)) {
      DailyCells::Show(*cell, index, Shop_Pack::GetValueByIndex(pack, index), CellPlace::Offer);
      ++used;
    }
  DailyCells::HideFrom(*parentRewards, used);
  // The beginner pack's fourth cell shows what its template holds (the premium days).
  if (packIndex == kBeginnerPack && parentRewards->childCount() > 3)
    parentRewards->GetChild(3)->gameObject().SetActive(true);
}

void Gift_PackView::ShowCheckBox() {
  if (checkBox)
    checkBox->SetSprite(
        engine::Sprite::Named(Shop_Gifts::IsDontShowToDay(packIndex) ? spriteBoxTicked : spriteBoxEmpty));
}

engine::Routine Gift_PackView::IEShowExit() {
  btnExit->SetActive(false);
  // Real time is used so that a paused or slowed game clock doesn't keep the exit button away.
  co_await engine::WaitForSecondsRealtime{kExitDelay};
  if (btnExit) btnExit->SetActive(true);
}

engine::Routine Gift_PackView::IEClock() {
  while (true) {
    // A pack that is already off is not timed out. After a sale `TakeSold` has switched it off, so
    // the loop idles and can't close the popup while its reward cover is up.
    if (Shop_Gifts::GetSpecPackIndex(packIndex) != -1) {
      const double left = Shop_Gifts::SpecSecondsLeft(packIndex);
      if (clockTimer) clockTimer->SetSeconds(left);
      engine::SetText(textTimer, TimerText(left));
      if (Shop_Gifts::IsTimeSpecExpired(packIndex)) {
        // The pack goes off before `Close`, because the owner's `exitEvent` may redraw from the
        // stored state and must find the offer gone.
        Shop_Gifts::ResetSpecPack(packIndex);
        Close(true);
        co_return;
      }
    }
    co_await engine::WaitForSeconds{1};
  }
}

void Gift_PackView::OnPressedButtonDontShowToday() {
  Shop_Gifts::SetDontShowToDay(packIndex, !Shop_Gifts::IsDontShowToDay(packIndex));
  ShowCheckBox();
}

// Unlike `Close`, this leaves the object active: hiding it is the job of whoever set `hideEvent`.
void Gift_PackView::OnPressedButtonExit() {
  actived = false;
  if (hideEvent) hideEvent(&transform());
}

void Gift_PackView::OnPressedButtonBack() { Close(false); }

void Gift_PackView::OnPressedButtonExitRewardCover() {
  // `Close` clears `actived`, so a second press on the cover can't report the exit twice.
  if (!actived) return;
  engine::Show(coverRewards, false);
  if (listRewards) listRewards->gameObject().SetActive(false);
  Close(true);
}

void Gift_PackView::Close(bool granted) {
  actived = false;
  // The popup is hidden before the owner hears of it, so the handler may open it again without
  // that being undone here.
  gameObject().SetActive(false);
  if (exitEvent) exitEvent(granted);
}

void Gift_PackView::OnPressedButtonBuy() { Buy(startIdProduct + packIndex); }
void Gift_PackView::OnPressedButtonBuySecond() { Buy(idBeginer2); }

void Gift_PackView::Buy(int product) {
  // The store can answer after the popup is gone, so both callbacks test `self` first. `Await`
  // reports only success, while the direct answer can also be a failure, marked by a null result.
  const engine::Ref<Gift_PackView> self(this);
  PackPurchases::Await(product, *this, [self, product] {
    if (self) self->OnPurchased(product, true);
  });
  IAP_Manager::BuyConsumable(product, [self, product](const engine::PurchaseResult* bought) {
    if (self) self->OnPurchased(product, bought != nullptr);
  });
}

void Gift_PackView::OnPurchased(int product, bool success) {
  if (success) Grant(product);
  // The callback is copied first, so it stays alive even if its handler replaces or clears
  // `purchasedEvent` while running.
  if (const std::function<void(bool)> told = purchasedEvent) told(success);
}

void Gift_PackView::Grant(int product) {
  // Products count up from `startIdProduct`: with 11, product 12 is pack 1. The second beginner
  // offer, 27, would give 16, so it is mapped to the popup's own pack instead.
  int pack = product - startIdProduct, premiumDays = 0;
  if (product == kBeginnerProduct || product == idBeginer2) {
    pack = product == idBeginer2 ? packIndex : kBeginnerPack;
    premiumDays = product == idBeginer2 ? premiumAdd2 : premiumAdd1;
  }
  if (pack < 0 || pack >= Shop_Gifts::kSpecialPacks) return;
  TakeSold(product, pack, premiumDays);
  if (pack == kBeginnerPack) ShowNewShip();
  GrantBundle(pack);
}

void Gift_PackView::TakeSold(int product, int pack, int premiumDays) {
  if (premiumDays > 0) {
    // Three premium days are passed as 3 * 86400 = 259200 seconds.
    GameDatas::SetProExpiryDateTime(premiumDays * kSecondsPerDay);
    GameDatas::SetIsCollectPremiumDailyGift(false);
  }
  Shop_Gifts::ResetSpecPack(pack);
  if (pack == kBeginnerPack)
    Player_Saved_Datas::SetPlayerUnlocked(Gift_Pack::idShipStarter(), static_cast<int>(PurchaseType::IAPBeginner));
  GameDatas::SetVipPoints(GameDatas::VipPoints() + IAP_Manager::GetVipPoint(product));
}

void Gift_PackView::GrantClosed(int product) {
  // There is no popup instance to read scene data from, so the days come from the class constants:
  // 7 for product 27, otherwise 3.
  TakeSold(product, kBeginnerPack, product == kBeginnerSecondProduct ? kPremiumDays2 : kPremiumDays1);
  RewardGrant grant(GrantBoard::Gift_Pack);
  grant.Grant(Shop_Pack::PackSpec()[static_cast<std::size_t>(kBeginnerPack)], CardForm::Single,
              engine::Random::Global());
  // No cover is shown here, so it is closed in code straight after the grant to obtain the VIP
  // level for the notice.
  ShowReachVipNotice(grant.CloseCover().vipLevel);
}

// The popup is made once, as a child of this one, and kept for reuse. If its template can't be
// loaded only the announcement is lost, since `TakeSold` has already unlocked the ship.
void Gift_PackView::ShowNewShip() {
  const int ship = Gift_Pack::idShipStarter();
  if (!popupNewPlayer_)
    if (const engine::Template* source = engine::Resources::TryLoad(Popup_NewPlayer::kTemplate))
      popupNewPlayer_ = engine::Instantiate(*source, &transform())->GetComponent<Popup_NewPlayer>();
  if (!popupNewPlayer_) return;
  popupNewPlayer_->SetPopup(LanguageManager::GetText("txt_newplayer_header"),
                            LanguageManager::GetText("txt_newplayer_info"), DataShopPack::SpritePlayer(ship),
                            DataShopPack::RankFrame(kRankTwoFrame),
                            LanguageManager::GetText("txt_plane_name_" + std::to_string(ship)),
                            engine::Sprite::Named(Player_Get_Datas::AvatarName(ship)), ship);
}

void Gift_PackView::GrantBundle(int pack) {
  RewardGrant grant(*this, GrantBoard::Gift_Pack);
  const std::vector<GrantedCell> cells =
      grant.Grant(Shop_Pack::PackSpec()[static_cast<std::size_t>(pack)], CardForm::Single, engine::Random::Global());
  // The cover is filled from the cells the grant returned, not from the bundle's listing, so it
  // shows what was really given.
  if (listRewards) DailyCells::ShowGranted(*listRewards, cells);
  engine::Show(coverRewards, true);
}
