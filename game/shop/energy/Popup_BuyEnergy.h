#pragma once
// The energy popup that a board template can carry as an object of its own: the energy shop's
// offers (50 energy for 30 gems, 30 energy for a rewarded video once an hour, the premium
// offer) on the popup base. Short of gems it shows its gem offer instead of a notice; it has no
// internet test of its own, flies no icons and posts one balance change for every counter.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/ui/boards/Popup.h"

namespace engine {
class GameObject;
class TextLabel;
}  // namespace engine

class Popup_BuyEnergy : public Popup {
 public:
  // ---- scene data ----
  engine::Ref<engine::TextLabel> textValueBuyEnergy, textValueFreeEnergy, textCostBuyEnergy, textTimeAds;
  engine::Ref<engine::GameObject> popupIAP;            // the gem offer shown when gems fall short
  engine::Ref<engine::GameObject> popupVideoNotReady;  // shown by activating it

  // The seconds since the last free video, as last measured; -1 never.
  double totalSecs = -1;

  void OnPressedButtonBuyEnergy();
  void OnPressedButtonFreeEnergy();
  void OnPressedButtonBuyPremiumPack();
  void Refresh();
  bool IsTimeAdsReady();
  static bool IsVideoLoaded();

  void OnEnable() override;

 private:
  engine::Routine AdsTimer();
};
