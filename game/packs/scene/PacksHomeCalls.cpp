#include "game/packs/scene/PacksHomeCalls.h"

#include "engine/core/GameObject.h"
#include "game/foundation/store/GameDatas.h"
#include "game/packs/gift_pack/Gift_PackView.h"
#include "game/packs/gifts/Shop_Gifts.h"
#include "game/packs/premium_daily/Popup_PremiumDailyRewards.h"
#include "game/packs/premium_daily/Popup_PremiumExpired.h"
#include "game/packs/statics/Gift_Pack.h"
#include "game/packs/statics/PacksHome.h"
#include "game/packs/statics/PopupUnder.h"

namespace PacksHomeCalls {

void ShowPremiumGifts(engine::Transform& board) {
  if (GameDatas::IsProVersion() && !GameDatas::IsCollectPremiumDailyGift()) {
    if (auto* gift = PopupUnder::Component<Popup_PremiumDailyRewards>(board, Popup_PremiumDailyRewards::kTemplate)) gift->SetPopup({});
    return;
  }
  const bool ended = !GameDatas::IsProVersion() && !GameDatas::IsProVersionActived();
  if (!ended || !GameDatas::IsPremiumTag()) return;
  if (auto* notice = PopupUnder::Component<Popup_PremiumExpired>(board, Popup_PremiumExpired::kTemplate)) notice->SetPopup({});
}

int DueSpecialPack() {
  for (const int pack : {2, 0, 1})
    if (Shop_Gifts::GetSpecPackIndex(pack) != -1 && !Shop_Gifts::IsTimeSpecExpired(pack) && !Shop_Gifts::IsDontShowToDay(pack)) return pack;
  return -1;
}

void ShowSpecialPacks(engine::Transform& board) {
  const int pack = DueSpecialPack();
  if (pack < 0) return;
  auto* popup = PopupUnder::Component<Gift_PackView>(board, Gift_PackView::TemplateOf(pack).c_str());
  if (!popup) return;
  popup->exitEvent = {};
  popup->hideEvent = [](engine::Transform* shown) {
    if (shown) shown->gameObject().SetActive(false);
  };
  popup->gameObject().SetActive(true);
}

void ShowBeginner(engine::Transform& parent, Gift_Pack::Exit exit) {
  auto* popup = PopupUnder::Component<Gift_PackView>(parent, Gift_PackView::TemplateOf(Gift_PackView::kBeginnerPack).c_str());
  if (!popup) return;
  popup->exitEvent = exit;
  popup->hideEvent = [exit](engine::Transform* shown) {
    if (shown) shown->gameObject().SetActive(false);
    if (exit) exit(false);
  };
  popup->gameObject().SetActive(true);
}

void Install() {
  Gift_Pack::showBeginner() = &ShowBeginner;
  PacksHome::showPremiumGifts() = &ShowPremiumGifts;
  PacksHome::showSpecialPacks() = &ShowSpecialPacks;
}

}  // namespace PacksHomeCalls
