#pragma once
// The shop board's statics, the way every other board reaches the shop: the tab to show and
// the board to go back to, set before the board opens, and the live board once it is made.
//
//   Board_Shop::Open(*this, ShopTab::Sale, BoardID::BoardDevices);  // from the device board
//   Board_Shop::OpenTabStatic(ShopTab::Gems);                        // while the shop is shown
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/records/shop/IShopBoard.h"
#include "game/records/shop/ShopTab.h"
#include "game/ui/boards/BoardID.h"

namespace engine {
class BoxCollider2D;
class GameObject;
}  // namespace engine

class Board_Shop {
 public:
  // The board its back button opens: the home board unless a caller set another.
  static BoardID& backBoard();
  // The tab shown when the board becomes active; back to Coins each time it hides.
  static ShopTab& tab();
  // The shop board made last; none before, or once it is gone.
  static engine::Ref<IShopBoard>& instance();
  // Builds the gift tab's content on its object and gives its list's bound box, which the board
  // fits to the list area; installed by the packs with their templates (none: the tab is empty).
  using TabBuilder = std::function<engine::BoxCollider2D*(engine::GameObject& tab)>;
  static TabBuilder& giftTabBuilder();

  // The tab bar position of a tab and back: 0, 1 and 2 stay, anything else is the market (3).
  static int TabToIndex(ShopTab tab);
  static ShopTab IndexToTab(int index);

  // Switches the live board's tab; nothing without one.
  static void OpenTabStatic(ShopTab tab);
  // Fits the live board's list area to a tab again; nothing without one.
  static void UpdateBoundAndMask(ShopTab tab);

  // Opens the shop on `tab`: only the tab switch when the shop is the current board, else the
  // board opened in place of the current one with `back` as its back board.
  static void Open(const engine::Component& sender, ShopTab tab, BoardID back);
  // The same, going back to the current board (the energy shop's own back board when the
  // energy shop is the current board).
  static void Open(const engine::Component& sender, ShopTab tab);
};
