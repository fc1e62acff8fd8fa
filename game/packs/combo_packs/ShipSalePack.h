#pragma once
// The ship sale pack of the combo board's first tab: a carousel with one page per offered ship,
// each showing the ship at the rank the pack grants and the level's coins and gems. Buying
// grants the ship of the page shown with the coins and gems, shows them on a cover, announces
// the ship and calls `onBuy`. The tap keeps the ship (ShipSaleChoices) for a purchase the store
// completes after the carousel closed.
#include <functional>
#include <string>
#include <vector>

#include "engine/render/TextLabel.h"
#include "game/packs/combo_packs/PackCarousel.h"
#include "game/packs/combo_packs/ShipSaleChoices.h"
#include "game/records/bundles/Shop_Pack.h"
#include "game/records/ships/Data_Players.h"
#include "game/shop/grant/RewardGrant.h"

class Box_Rewards;
class Popup_NewPlayer;
namespace Quorlan {
class ScrollView;
}

// One page of the carousel.
class ShipSalePackItem : public engine::Component {
 public:
  engine::Ref<engine::TextLabel> textName, textSale;
  engine::Ref<engine::Transform> parentPlayers;
  std::vector<engine::Ref<engine::GameObject>> rankObjects;  // badges for ranks 3, 4, 5
  std::vector<engine::Ref<Box_Rewards>> allBoxRewards;       // cell 0 the ship, then the fixed rewards

  void SetDisplay(int idPlayer, int rank, int level);
  void SetFixedRewards(int level);
};

class ShipSalePack : public engine::Component {
 public:
  // ---- scene data ----
  PackCarousel carousel;
  engine::Ref<engine::TextLabel> textPrice;  // the buy button's caption, with the store's price
  engine::Ref<engine::Transform> listRewards;
  engine::Ref<engine::GameObject> coverRewards;

  // ---- set by the host ----
  engine::Ref<Quorlan::ScrollView> scrollView;
  engine::Ref<Popup_NewPlayer> popup_NewPlayer;
  std::vector<engine::Sprite> listPlayerAvatars;
  std::function<void()> onBuy;
  int idProduct = -1;

  std::vector<Player_Info> allShipPacks;
  int level = 0;

  // The bundle of a level: its coins and gems.
  static Shop_Pack Bundle(int level);
  // The grant of a sale: the ship unlocked at its rank, the level's coins and gems, the product's
  // VIP points (with the reach-VIP notice on a rise); answers the cells to show.
  static std::vector<GrantedCell> GrantSale(int product, const ShipSaleChoices::Choice& sold);
  // A sale the store completed with no carousel open: the ship chosen at the tap, granted at once.
  static void GrantClosed(int product, const ShipSaleChoices::Choice& chosen) { GrantSale(product, chosen); }

  void SetPack(const std::string& nameStr, int lvl, const std::vector<Player_Info>& ships);
  void OnClickNext() { carousel.Step(1); }
  void OnClickPrev() { carousel.Step(-1); }
  // The page shown.
  int indexIndicator() const { return carousel.indexIndicator; }
  void OnPressedButtonBuy();
  void OnPurchased(int product, bool success);
  void OnPressedButtonExitRewardCover();

 private:
  int Pages() const { return static_cast<int>(allShipPacks.size()); }
  void UnlockPlayer();
  void Drag(bool on);
};
