#pragma once
// The premium membership offer: a week offer (product 22 at its first-purchase price, 23
// afterwards), a month (24) and a permanent membership, bought through the store; to a player
// who is not premium and has watched fewer than 20 rewarded videos for it, one free day for
// every tenth video instead. Other boards open it through Premium_Pack::SetPopup, which this
// room installs (PremiumOffer::Install); its exit tells the opener whether premium was bought
// or earned during this opening. A purchase the store completes later (pending at the tap, or
// owed by a run that ended first) is granted once, whenever it arrives.
#include <array>
#include <functional>

#include "engine/core/Routine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/records/packs/Premium_Pack.h"
#include "game/ui/boards/Popup.h"

class Premium_PackView : public Popup {
 public:
  static constexpr const char* kTemplate = "Boards/Popup_Common/Pack_Premium";
  static constexpr int idWeekSale = 22;
  static constexpr int idWeek = 23;
  static constexpr int idMonth = 24;
  static constexpr float kForeverContentY = -2.6f;
  static constexpr float kForeverBackgroundHeight = 11.8f;
  static constexpr double kVideoWatchStep = 0.5;

  // ---- scene data ----
  engine::Ref<engine::TextLabel> textHeader, text1Day, textVideoCount;
  std::array<engine::Ref<engine::TextLabel>, 3> textBonusValues;  // drone cards, gems, ship cards
  std::array<engine::Ref<engine::TextLabel>, 4> textInfos;
  engine::Ref<engine::GameObject> firstTimeWeekPack, parentButtons, packVideo, packWeek;
  engine::Ref<engine::GameObject> popupNoNetwork, popupVideoNotReady;
  engine::Ref<engine::Transform> parent;
  engine::Ref<engine::SpriteRenderer> bg, boxVideo;

  // ---- state ----
  bool autoOff = true;
  Premium_Pack::ExitCallback onExit;
  Premium_Pack::Callback callback;
  bool purchased = false;  // something was granted during this opening
  int productId = -1;      // the product last granted; -1 the permanent membership

  void SetPopup(Premium_Pack::Callback onDone, bool autoExit, Premium_Pack::ExitCallback exit);
  void OnEnable() override;

  // The week, month and permanent buttons: the store's answer reaches OnPurchased.
  void OnPressedButtonBuyWeek();
  void OnPressedButtonBuyMonth();
  void OnPressedButtonBuyForever();
  // The grant of `productId` (-1 the permanent membership); a missing result grants nothing.
  void OnPurchased(bool hasResult);
  void OnPressedButtonFreePremium();
  // A rewarded video for a free day ended; only a completed one counts.
  void OnVideoFinished(bool success);
  // The common exit: the opener's callback, the hiding (when automatic), its exit callback.
  void OnPressedButtonExit() override;

 private:
  void Buy(int product);
  void SetFirstTexts();
  void WriteVideoCount();
  engine::Routine IEVideoWatch();
  bool textsSet_ = false;
};

namespace PremiumOffer {

// Installs this run's opener (the offer made once from its template, in front of every board)
// and the grants of the premium products the store hands over with no tap waiting; before the
// store starts.
void Install();

}  // namespace PremiumOffer
