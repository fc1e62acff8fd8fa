#pragma once
// The unlock-ship popup ("Boards/Popup_Common/Popup_UnlockShip"): sells one given ship at a
// given rank and level (the trial-sale offers), with a clock to local midnight. Bought, the ship
// is unlocked at that rank and level, announced, and the product's VIP points are added; the
// opener hears whether the ship was bought.
#include <functional>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextLabel.h"
#include "game/ui/boards/Popup.h"

class Popup_NewPlayer;

class Popup_ShipSalePack : public Popup {
 public:
  static constexpr const char* kTemplate = "Boards/Popup_Common/Popup_UnlockShip";
  static constexpr float kTimerStep = 0.2f;
  static constexpr int kFirstBadgeRank = 2;

  // ---- scene data ----
  engine::Ref<engine::TextLabel> textName, textSale, textTimer;
  engine::Ref<engine::Transform> parentPlayers;  // holds the ship's model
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
