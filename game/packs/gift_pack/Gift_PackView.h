#pragma once
// The popup of one special pack: the defeat-boss pack (0), the unlock-zone pack (1) or the
// beginner pack (2). It shows the pack's bundle and the time left of its offer, a check box that
// hides it for the rest of the day, closes itself when the offer runs out, and grants the pack
// the store sold, with the beginner pack's premium days and starter ship. Its owner (the home
// board, the gift tab, the results scene) passes `exitEvent` and `hideEvent` each time.
#include <functional>
#include <string>

#include "engine/core/Routine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/ui/boards/Popup.h"

class ClockTimer;
class Popup_NewPlayer;

class Gift_PackView : public Popup {
 public:
  static std::string TemplateOf(int packIndex) {
    return "Boards/Popup_Common/Pack_Spec (" + std::to_string(packIndex) + ")";
  }
  static constexpr int kBeginnerPack = 2;
  static constexpr int kBeginnerProduct = 13;
  static constexpr int kRankTwoFrame = 2;
  static constexpr double kExitDelay = 2;
  static constexpr double kSecondsPerDay = 86400;
  static constexpr int kBeginnerSecondProduct = 27;
  static constexpr int kPremiumDays1 = 3, kPremiumDays2 = 7;

  // ---- scene data ----
  int packIndex = 0;
  int startIdProduct = 11;
  int idBeginer2 = kBeginnerSecondProduct;
  int premiumAdd1 = kPremiumDays1;
  int premiumAdd2 = kPremiumDays2;
  engine::Ref<engine::TextLabel> textName, textInfo, textPremiumDays1, textPremiumDays2, textTimer;
  engine::Ref<engine::Transform> parentRewards, listRewards;
  engine::Ref<engine::GameObject> coverRewards, btnExit;
  engine::Ref<engine::SpriteRenderer> checkBox;
  std::string spriteBoxEmpty = "Toggle_Off", spriteBoxTicked = "Toggle_On";
  engine::Ref<ClockTimer> clockTimer;

  // ---- state ----
  bool actived = false;
  std::function<void(bool)> exitEvent;                // true after a grant or the offer's end
  std::function<void(engine::Transform*)> hideEvent;  // the exit button: the owner closes it
  std::function<void(bool)> purchasedEvent;           // the store's answer, after its grant

  // The timer text: days, hours and minutes each followed by ":" and left out when 0, then the
  // seconds, all without leading zeros.
  static std::string TimerText(double secondsLeft);

  void OnEnable() override;
  void OnPressedButtonDontShowToday();
  void OnPressedButtonExit() override;
  void OnPressedButtonBack();
  void OnPressedButtonExitRewardCover();
  // The buy buttons: the pack's own product, and the beginner pack's second offer.
  void OnPressedButtonBuy();
  void OnPressedButtonBuySecond();
  // The grant of a product the store sold; nothing without success. Then `purchasedEvent`
  // hears the answer.
  void OnPurchased(int product, bool success);
  // A beginner product (13, or the second offer's 27) the store completed with no popup open:
  // its premium days, starter ship, VIP points and bundle, granted at once.
  static void GrantClosed(int product);

 private:
  void Buy(int product);
  void Grant(int product);
  // What a sold special pack grants besides its bundle: premium days (0 none), the pack off,
  // the beginner pack's starter ship, the product's VIP points.
  static void TakeSold(int product, int pack, int premiumDays);
  void ShowOffer();
  void ShowCheckBox();
  void GrantBundle(int pack);
  void ShowNewShip();
  void Close(bool granted);
  engine::Routine IEShowExit();
  engine::Routine IEClock();
  engine::Ref<Popup_NewPlayer> popupNewPlayer_;
};
