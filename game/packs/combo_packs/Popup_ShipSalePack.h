#pragma once
// The unlock-ship popup ("Boards/Popup_Common/Popup_UnlockShip"): sells one given ship at a
// given rank and level (the trial-sale offers), with a clock to local midnight. Bought, the ship
// is unlocked at that rank and level, announced, and the product's VIP points are added; the
// opener hears whether the ship was bought. The tap keeps the offer (ShipSaleChoices) for a
// purchase the store completes after the popup closed.
#include <functional>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextLabel.h"
#include "game/packs/combo_packs/ShipSaleChoices.h"
#include "game/ui/boards/Popup.h"

class Popup_NewPlayer;

class Popup_ShipSalePack : public Popup {
 public:
  static constexpr const char* kTemplate = "Boards/Popup_Common/Popup_UnlockShip";
  static constexpr float kTimerStep = 0.2f;
  static constexpr int kFirstBadgeRank = 2;
  // The offers' store products, 65 to 70.
  static constexpr int kFirstProduct = 65, kLastProduct = 70;

  // ---- scene data ----
  engine::Ref<engine::TextLabel> textName, textSale, textTimer;
  engine::Ref<engine::TextLabel> textPrice;  // the buy button's caption, with the store's price
  engine::Ref<engine::Transform> parentPlayers;              // holds the ship's model
  std::vector<engine::Ref<engine::GameObject>> rankObjects;  // badge i for rank i + 2
  std::vector<engine::Ref<engine::TextLabel>> allTextLevels;
  std::vector<engine::Sprite> listPlayerAvatars;

  int idShip = 0, rank = 0, level = 0;
  bool isExitOff = true;
  int idPurchase = -1;
  std::function<void(bool bought)> onBuy;

  // The offer's store product: 70 for a legendary ship, else 65 to 69 by its rating floored to
  // half stars (up to 3, 3.5, 4, 4.5, above).
  static int ProductOf(int shipId, float stars);
  // The grant of an offer: the ship unlocked at its rank and level, the product's VIP points
  // added; answers the new VIP level on a rise, else -1.
  static int GrantShip(int product, const ShipSaleChoices::Choice& sold);
  // An offer the store completed with no popup open: the ship chosen at the tap, granted at
  // once, with the reach-VIP notice on a rise.
  static void GrantClosed(int product, const ShipSaleChoices::Choice& chosen);

  void SetPopup(int idPlayer, int rankShip, int levelShip, std::function<void(bool)> callback, bool exitOff);
  void OnPressedButtonBuy();
  void OnPurchased(int product, bool success);
  void OnPressedButtonExit() override;

 private:
  engine::Routine UpdateTimer();
  void Answer(bool bought);
  Popup_NewPlayer* newPlayer();

  engine::Ref<Popup_NewPlayer> popupNewPlayer;
  engine::RoutineHandle timer;
};
