/*
 * Opens the packs' popups for the home board, the hangar and other scenes. Install puts these
 * functions into the Gift_Pack and PacksHome slots, so a caller that goes through a slot reaches
 * them once Install has run. A popup is made from its template under the given parent, gets its
 * events and is then shown; when none can be made, the functions that report back answer false.
 */
#include "game/packs/scene/PacksHomeCalls.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/foundation/store/GameDatas.h"
#include "game/packs/gift_pack/Gift_PackView.h"
#include "game/packs/premium_daily/Popup_PremiumDailyRewards.h"
#include "game/packs/premium_daily/Popup_PremiumExpired.h"
#include "game/packs/scene/PacksResultCalls.h"
#include "game/records/gifts/Shop_Gifts.h"
#include "game/records/packs/Gift_Pack.h"
#include "game/records/packs/PacksHome.h"
#include "game/records/packs/PopupUnder.h"

namespace PacksHomeCalls {

bool ShowPremiumGifts(engine::Transform& board) {
  if (GameDatas::IsProVersion() && !GameDatas::IsCollectPremiumDailyGift()) {
    auto* gift = PopupUnder::Component<Popup_PremiumDailyRewards>(board, Popup_PremiumDailyRewards::kTemplate);
    if (gift) gift->SetPopup({});
    return gift != nullptr;
  }
  // A lapsed member and a player who never joined both pass this test; IsPremiumTag tells them
  // apart, so the expiry notice goes to the former.
  const bool ended = !GameDatas::IsProVersion() && !GameDatas::IsProVersionActived();
  if (!ended || !GameDatas::IsPremiumTag()) return false;
  auto* notice = PopupUnder::Component<Popup_PremiumExpired>(board, Popup_PremiumExpired::kTemplate);
  if (notice) notice->SetPopup({});
  return notice != nullptr;
}

int DueSpecialPack() {
  // The order of the list is the priority: with packs 0 and 1 on and 2 off the answer is 0, and
  // once 0 is hidden for today it is 1.
  for (const int pack : {2, 0, 1})
    if (Shop_Gifts::GetSpecPackIndex(pack) != -1 && !Shop_Gifts::IsTimeSpecExpired(pack) &&
        !Shop_Gifts::IsDontShowToDay(pack))
      return pack;
  return -1;
}

bool ShowSpecialPacks(engine::Transform& board) {
  const int pack = DueSpecialPack();
  if (pack < 0) return false;
  // One special pack popup at a time: back from a stage, the home board's chain may have
  // opened it before the loader asks.
  if (engine::World::Current().FindObjectOfType<Gift_PackView>()) return true;
  auto* popup = PopupUnder::Component<Gift_PackView>(board, Gift_PackView::TemplateOf(pack).c_str());
  if (!popup) return false;
  popup->exitEvent = {};
  popup->hideEvent = [](engine::Transform* shown) {
    if (shown) shown->gameObject().SetActive(false);
  };
  popup->gameObject().SetActive(true);
  return true;
}

bool ShowPackTellingItsCloser(engine::Transform& parent, int pack, Gift_Pack::Exit exit,
                              Gift_Pack::Purchased purchased) {
  auto* popup = PopupUnder::Component<Gift_PackView>(parent, Gift_PackView::TemplateOf(pack).c_str());
  if (!popup) return false;
  // The events are set before SetActive, so the popup is fully wired when it appears.
  popup->exitEvent = exit;
  popup->purchasedEvent = std::move(purchased);
  // exit is copied into both events because the popup can close through either one, and this path
  // reports false. purchased has a single user, so it can be moved.
  popup->hideEvent = [exit](engine::Transform* shown) {
    if (shown) shown->gameObject().SetActive(false);
    if (exit) exit(false);
  };
  popup->gameObject().SetActive(true);
  return true;
}

void ShowBeginner(engine::Transform& parent, Gift_Pack::Exit exit) {
  ShowPackTellingItsCloser(parent, Gift_PackView::kBeginnerPack, std::move(exit));
}

void Install() {
  Gift_Pack::showBeginner() = &ShowBeginner;
  Gift_Pack::showAfterResult() = &PacksResultCalls::ShowAfterResult;
  Gift_Pack::showPack() = &ShowPackTellingItsCloser;
  PacksHome::showPremiumGifts() = &ShowPremiumGifts;
  PacksHome::showSpecialPacks() = &ShowSpecialPacks;
}

}  // namespace PacksHomeCalls
