/*
 * Shows the premium offer and carries a purchase or a rewarded video through to its grant. Install
 * hooks the store's products and the opener; the opener creates the view on first use and reuses
 * it through SetPopup. A purchase comes back through GrantStorePurchase, which hands it to the
 * open view or grants it directly, while videos go through OnVideoFinished. Both end in
 * OnPressedButtonExit, which reports `purchased` to the caller.
 */
#include "game/packs/premium_offer/Premium_PackView.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Show.h"
#include "engine/render/TextLabel.h"
#include "game/ads_analytics/ads/AdsCaller.h"
#include "game/foundation/debug/LogText.h"
#include "game/foundation/debug/RunState.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/foundation/store/GameDatas.h"
#include "game/packs/premium/PremiumGrant.h"
#include "game/packs/premium_daily/PremiumTexts.h"
#include "game/records/analytics/LogEvents.h"
#include "game/shop/grant/RewardGrant.h"
#include "game/shop/iap/IAP_Manager.h"
#include "game/ui/boards/BoardBands.h"

using language::LanguageManager;

namespace {

constexpr float kOfferDepth = -40;

// Holds the one offer view of a run, shared by the opener and the store's callbacks. An empty
// reference means that the opener has to create the view.
struct OfferStatics {
  engine::Ref<Premium_PackView> shown;
};

// A completed purchase of a premium product, whenever the store reports it (at the tap, or later
// for one pending then or owed by a run that ended first): the offer grants it while it is open,
// else it is granted here, with the reach-VIP notice on a new level.
void GrantStorePurchase(int product) {
  Premium_PackView* offer = foundation::RunState<OfferStatics>().shown.get();
  // A closed offer stays referenced, hence the check for being active: granting through a hidden
  // one would call the callbacks of its last opening again.
  if (offer && offer->gameObject().activeInHierarchy()) {
    // The reported product may be an earlier pending one, not the one tapped last, and OnPurchased
    // grants whatever productId holds.
    offer->productId = product;
    offer->OnPurchased(true);
    return;
  }
  ShowReachVipNotice(PremiumGrant::GrantProduct(product));
}

// Ties a product to the store's callback; a null result means no purchase and grants nothing. Buy
// and Install share it, so a purchase takes the same path whether reported at the tap or later.
IAP_Manager::Callback GrantOf(int product) {
  return [product](const engine::PurchaseResult* bought) {
    if (bought) GrantStorePurchase(product);
  };
}

}  // namespace

void Premium_PackView::SetPopup(Premium_Pack::Callback onDone, bool autoExit, Premium_Pack::ExitCallback exit) {
  callback = std::move(onDone);
  autoOff = autoExit;
  onExit = std::move(exit);
  gameObject().SetActive(false);  // an offer shown already opens afresh
  gameObject().SetActive(true);
}

void Premium_PackView::OnEnable() {
  // A permanent member has nothing left to buy: the buttons go, and the content and background
  // take their fixed layout for that case.
  if (GameDatas::IsProVersionActived()) {
    engine::SetText(textHeader, PremiumTexts::Header("txt_premium_header"));
    if (parent) parent->SetLocalPosition({parent->localPosition().x, kForeverContentY, parent->localPosition().z});
    engine::Show(parentButtons, false);
    if (bg) bg->SetSize({bg->size().x, kForeverBackgroundHeight});
  } else {
    engine::SetText(textHeader, LanguageManager::GetText("txt_premium_header"));
  }
  // Decided once per opening; the week pack and the video pack are never shown together.
  const bool video = PremiumGrant::IsVideoOfferShown();
  engine::Show(packWeek, !video);
  engine::Show(packVideo, video);
  engine::Show(firstTimeWeekPack, !PremiumGrant::IsFirstBuyWeekPack());
  if (video) StartRoutine(IEVideoWatch());
  // The view is reused, so a purchase from an earlier opening must not be reported again.
  purchased = false;
  LogEvents::LogOpenPremiumBoardEvent();
  if (!textsSet_) SetFirstTexts();
}

void Premium_PackView::SetFirstTexts() {
  textsSet_ = true;
  engine::SetText(text1Day, "+1 " + LanguageManager::GetText("txt_day"));
  PremiumTexts::FillInfos(textInfos);
  PremiumTexts::FillBonuses(textBonusValues);
}

void Premium_PackView::WriteVideoCount() {
  // The 10 in the text stands for kVideosPerFreeDay and has to change with it. After the tenth
  // video the label reads 0/10, after the thirteenth 3/10.
  engine::SetText(textVideoCount, Morvix::Utility::FormatText("{0}/10 <sprite=4>",
                                                              {std::to_string(PremiumGrant::VideosTowardNextDay())}));
}

engine::Routine Premium_PackView::IEVideoWatch() {
  // Repeats while videos can still earn a day, because a rewarded video may become ready, or stop
  // being ready, while the offer is open.
  while (PremiumGrant::VideoCount() < PremiumGrant::kVideosForAllFreeDays) {
    WriteVideoCount();
    if (boxVideo) boxVideo->material().SetFloat("_EffectAmount", AdsCaller::IsRewardedVideoReady() ? 0.f : 1.f);
    co_await engine::WaitForSecondsRealtime{kVideoWatchStep};
  }
}

void Premium_PackView::OnPressedButtonBuyWeek() { Buy(PremiumGrant::WeekProduct()); }
void Premium_PackView::OnPressedButtonBuyMonth() { Buy(idMonth); }
void Premium_PackView::OnPressedButtonBuyForever() { Buy(PremiumGrant::idForever); }

void Premium_PackView::Buy(int product) {
  productId = product;
  IAP_Manager::BuyProductID(PremiumGrant::StoreProductOf(product), GrantOf(product));
}

void Premium_PackView::OnPurchased(bool hasResult) {
  if (!hasResult) return;
  // Set before either exit below, since the exit passes it to the callback.
  purchased = true;
  if (productId == idWeekSale || productId == idWeek) engine::Show(firstTimeWeekPack, false);
  const int vipLevel = PremiumGrant::GrantProduct(productId);
  // Without a new VIP level the offer closes at once; otherwise it stays until the notice calls
  // back.
  if (vipLevel < 0) {
    OnPressedButtonExit();
    return;
  }
  // Captures a reference that can be tested, not a bare `this`, because the view may be gone by
  // the time the notice ends.
  ShowReachVipNotice(vipLevel, [self = engine::Ref<Premium_PackView>(this)] {
    if (self) self->OnPressedButtonExit();
  });
}

void Premium_PackView::OnPressedButtonFreePremium() {
  // Asked before the video check, so an offline player is told about the network and not about a
  // missing video.
  if (IAP_Manager::NetworkNotReachable()) {
    engine::Show(popupNoNetwork, true);
    return;
  }
  if (!AdsCaller::IsRewardedVideoReady()) {
    engine::Show(popupVideoNotReady, true);
    return;
  }
  AdsCaller::ShowRewardedVideo(AdPos::ShopEnergy, {}, [self = engine::Ref<Premium_PackView>(this)](bool success) {
    if (self) self->OnVideoFinished(success);
  });
}

void Premium_PackView::OnVideoFinished(bool success) {
  if (!success) return;
  const bool freeDay = PremiumGrant::CountVideo();
  WriteVideoCount();
  // Nine of ten videos stop here and just move the counter; the tenth closes the offer and reports
  // it like a purchase.
  if (!freeDay) return;
  purchased = true;
  OnPressedButtonExit();
}

void Premium_PackView::OnPressedButtonExit() {
  // The result goes out first, then the view hides if the caller asked for that, and onExit comes
  // last with the view's transform. Without autoOff the view stays active.
  if (callback) callback(purchased);
  if (autoOff) gameObject().SetActive(false);
  if (onExit) onExit(&transform());
}

namespace PremiumOffer {

void Install() {
  // Registered at installation, not at a tap, so a purchase the store reports on its own still
  // finds its grant.
  for (const int product :
       {PremiumGrant::idWeekSale, PremiumGrant::idWeek, PremiumGrant::idMonth, PremiumGrant::idForever})
    IAP_Manager::SetProductGrant(PremiumGrant::StoreProductOf(product), GrantOf(product));
  Premium_Pack::opener() = [](Premium_Pack::Callback callback, bool autoExit, Premium_Pack::ExitCallback onExit) {
    engine::Ref<Premium_PackView>& shown = foundation::RunState<OfferStatics>().shown;
    if (!shown) {
      const engine::Template* source = engine::Resources::TryLoad(Premium_PackView::kTemplate);
      engine::GameObject* made = source ? engine::Instantiate(*source) : nullptr;
      shown = made ? made->GetComponent<Premium_PackView>() : nullptr;
      if (shown) shown->transform().SetLocalPosition({0, 0, kOfferDepth});
      if (made) BoardBands::DrawOverBoards(*made);  // over whatever board offered it
    }
    // Reached when the template or its component is missing. The caller still hears an ending,
    // false and a null transform, so a flow that waits for the offer can go on.
    if (!shown) {
      if (callback) callback(false);
      if (onExit) onExit(nullptr);
      return;
    }
    shown->SetPopup(std::move(callback), autoExit, std::move(onExit));
  };
}

}  // namespace PremiumOffer
