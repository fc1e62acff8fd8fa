/*
 * Runs the offer from opening to payout. SetPopup stores the lab's grant and switches the single
 * popup on, which makes OnEnable fill in the levels and start the price routine. The upgrade
 * button sends the purchase to IAP_Manager, whose answer ends in OnPurchaseComplete. The grant
 * lives in run-wide statics, not in the popup, so it can be set before a popup exists.
 */
#include "game/shop/tech_offer/Popup_UpgradeTechIAP.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/TextLabel.h"
#include "game/foundation/debug/RunState.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/foundation/store/GameDatas.h"
#include "game/records/tech/Tech_Datas.h"
#include "game/shop/iap/IAP_Manager.h"
#include "game/ui/boards/BoardBands.h"

namespace {

struct OfferStatics {
  std::function<void()> grant;
  engine::Ref<Popup_UpgradeTechIAP> shown;
};
OfferStatics& Statics() { return foundation::RunState<OfferStatics>(); }

using engine::SetText;

}  // namespace

std::function<void()>& Popup_UpgradeTechIAP::upgradeConfirm() { return Statics().grant; }

// The new grant replaces any earlier one, even when the popup is already made. It is stored before
// the popup is switched on, so an offer on screen has its grant in place.
void Popup_UpgradeTechIAP::SetPopup(std::function<void()> grant) {
  upgradeConfirm() = std::move(grant);
  engine::Ref<Popup_UpgradeTechIAP>& shown = Statics().shown;
  if (!shown) {
    const engine::Template* source = engine::Resources::TryLoad(kTemplate);
    engine::GameObject* made = source ? engine::Instantiate(*source) : nullptr;
    shown = made ? made->GetComponent<Popup_UpgradeTechIAP>() : nullptr;
    if (made) BoardBands::DrawOverBoards(*made);  // over the tech lab that offered it
  }
  if (shown) shown->gameObject().SetActive(true);
}

// Empties the shared slot before running the grant, so a second call, or one made from inside the
// grant, finds nothing to run. The explicit nullptr matters because a moved-from std::function may
// still hold something.
void Popup_UpgradeTechIAP::OnPurchased() {
  std::function<void()> grant = std::move(upgradeConfirm());
  upgradeConfirm() = nullptr;
  if (grant) grant();
}

// A stored lab level of 4 shows as 6 on the stat labels and in the title.
void Popup_UpgradeTechIAP::OnEnable() {
  const std::string next = std::to_string(Tech_Datas::GetTechLabLevel() + 2);
  for (const auto& label : allTextStatLevels) SetText(label, next);
  SetText(textTechLevel, language::LanguageManager::GetText("txt_upgrade_full_tech_lv") + ": <color=green>" + next);
  StartRoutine(IESetPrices());
}

// Placeholders stand until the store is initialized. An empty price ends the routine early,
// leaving the placeholder price and blank points on screen.
engine::Routine Popup_UpgradeTechIAP::IESetPrices() {
  SetText(textPrice, "Opps!");
  SetText(textVipPoint, "");
  co_await engine::WaitUntil{[] { return IAP_Manager::IsInitialized(); }};
  const std::string price = IAP_Manager::GetConsumablePriceString(idProduct);
  if (price.empty()) co_return;
  SetText(textPrice, price);
  const int points = IAP_Manager::GetVipPoint(idProduct);
  SetText(textVipPoint,
          points == 0 ? "" : "+" + std::to_string(points) + " " + language::LanguageManager::GetText("txt_vippoint"));
}

void Popup_UpgradeTechIAP::OnPressedButtonUpgrade() {
  if (loadingObject) loadingObject->SetActive(true);
  IAP_Manager::BuyConsumable(idProduct,
                             [self = engine::Ref<Popup_UpgradeTechIAP>(this)](const engine::PurchaseResult* bought) {
                               // The store may answer after the popup is gone, so the callback
                               // holds a Ref and checks it instead of using a bare `this`. A null
                               // result means the purchase failed.
                               if (self) self->OnPurchaseComplete(bought != nullptr);
                             });
}

// A failed purchase only hides the loading object; the grant stays stored, so the player can press
// the button again.
void Popup_UpgradeTechIAP::OnPurchaseComplete(bool success) {
  if (loadingObject) loadingObject->SetActive(false);
  if (!success) return;
  OnPurchased();
  OnPressedButtonExit();
  const int points = IAP_Manager::GetVipPoint(idProduct);
  if (points > 0) GameDatas::SetVipPoints(GameDatas::VipPoints() + points);
}
