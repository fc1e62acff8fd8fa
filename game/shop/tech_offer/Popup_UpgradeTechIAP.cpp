#include "game/shop/tech_offer/Popup_UpgradeTechIAP.h"

#include "game/foundation/debug/RunState.h"

namespace {
struct OfferStatics {
  std::function<void()> grant;
};
}  // namespace

std::function<void()>& Popup_UpgradeTechIAP::upgradeConfirm() { return foundation::RunState<OfferStatics>().grant; }

void Popup_UpgradeTechIAP::SetPopup(std::function<void()> grant) { upgradeConfirm() = std::move(grant); }

void Popup_UpgradeTechIAP::OnPurchased() {
  std::function<void()> grant = std::move(upgradeConfirm());
  upgradeConfirm() = nullptr;
  if (grant) grant();
}
