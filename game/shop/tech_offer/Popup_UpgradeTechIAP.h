#pragma once
// The tech lab's full-upgrade offer: the next lab level with every tech stat at that level's
// top, for real money (store position 63). The lab hands over the grant that a completed
// purchase runs once; the popup shows the levels reached, the store price and the product's VIP
// points, and after the purchase closes itself and adds the points (no level check).
//
//   Popup_UpgradeTechIAP::SetPopup([] { TechLabActions::FullUpgradeGrant(...); });
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/ui/boards/Popup.h"

namespace engine {
class GameObject;
class TextLabel;
}  // namespace engine

class Popup_UpgradeTechIAP : public Popup {
 public:
  static constexpr const char* kTemplate = "Boards/Popup_Common/Popup_UpgradeTechIAP";
  static constexpr int idProduct = 63;

  // ---- scene data ----
  std::vector<engine::Ref<engine::TextLabel>> allTextStatLevels;
  engine::Ref<engine::TextLabel> textTechLevel, textPrice, textVipPoint;
  engine::Ref<engine::GameObject> loadingObject;

  // Hands over the grant and shows the offer (made from its template once, when there is one).
  static void SetPopup(std::function<void()> upgradeConfirm);
  // The grant of the offer last opened; none until one is.
  static std::function<void()>& upgradeConfirm();
  // The offer bought: its grant runs once.
  static void OnPurchased();

  void OnEnable() override;
  void OnPressedButtonUpgrade();
  // What the store's answer does: the grant, the popup closed, the VIP points added.
  void OnPurchaseComplete(bool success);

 private:
  engine::Routine IESetPrices();
};
