#pragma once
// The currency bar: the energy, coin and gem balances, redrawn on GRUpdate. Its add-coins and
// add-gems buttons open the big shop on its coins or gems tab (not over the energy shop); its add-energy button opens
// the energy shop over the board for a player who is not a premium member, and the premium offer for a member, whose
// energy count and add-energy button it hides. In the home scene its offer dot shows the gem shop's offers.

#include "engine/core/Component.h"
#include "game/records/shop/ShopTab.h"

namespace engine {
class GameObject;
class TextLabel;
}  // namespace engine

class Resource_Bar : public engine::Component {
 public:
  // ---- scene data ----
  engine::Ref<engine::TextLabel> textEnergy;
  engine::Ref<engine::TextLabel> textCoins;
  engine::Ref<engine::TextLabel> textGems;
  engine::Ref<engine::GameObject> groupEnergy;  // the energy count with its add button
  engine::Ref<engine::GameObject> markOffer;    // the gem shop's offer dot, in the home scene

  void OnEnable() override;
  void Start() override;

  void OnPressedButtonAddCoins();
  void OnPressedButtonAddGems();
  void OnPressedButtonAddEnergy();

 private:
  void OnUpdate();
  void OpenShop(ShopTab tab);
  void Show();
};
