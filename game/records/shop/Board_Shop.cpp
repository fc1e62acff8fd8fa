/*
 * Holds the state of the shop and the energy shop in one per-run struct, handed out by reference
 * so that callers can both read and set it. Opening either switches the tab of a shop already
 * shown, or records the tab and back board and posts an event for the board to open.
 */
#include "game/records/shop/Board_Shop.h"

#include "game/foundation/debug/RunState.h"
#include "game/foundation/events/EventDispatcherExtension.h"
#include "game/foundation/store/GameDatas.h"
#include "game/records/shop/Board_ShopEnergy.h"
#include "game/ui/boards/BoardEvent.h"
#include "game/ui/boards/BoardManager.h"

namespace {

struct ShopStatics {
  BoardID backBoard = BoardID::BoardHome;
  ShopTab tab = ShopTab::Coins;
  engine::Ref<IShopBoard> instance;
  BoardID energyBackBoard = BoardID::BoardHome;
  Board_Shop::TabBuilder giftTab;
};
ShopStatics& Statics() { return foundation::RunState<ShopStatics>(); }

}  // namespace

BoardID& Board_Shop::backBoard() { return Statics().backBoard; }
Board_Shop::TabBuilder& Board_Shop::giftTabBuilder() { return Statics().giftTab; }
ShopTab& Board_Shop::tab() { return Statics().tab; }
engine::Ref<IShopBoard>& Board_Shop::instance() { return Statics().instance; }
BoardID& Board_ShopEnergy::backBoard() { return Statics().energyBackBoard; }
int Board_ShopEnergy::GetExchangeGemsFromEnergy(int energy) {
  // Multiplying first keeps the integer division meaningful: 49 energy gives 1470 / 50 = 29 gems,
  // whereas 30 / 50 alone would be 0.
  return GameDatas::IsProVersion() ? energy * 30 / 50 : -1;
}

int Board_Shop::TabToIndex(ShopTab tab) {
  const int index = static_cast<int>(tab);
  return index >= 0 && index <= 2 ? index : 3;
}

ShopTab Board_Shop::IndexToTab(int index) {
  return index >= 0 && index <= 2 ? static_cast<ShopTab>(index) : ShopTab::Sale;
}

void Board_Shop::OpenTabStatic(ShopTab tab) {
  if (IShopBoard* board = instance().get()) board->OpenTab(tab);
}

void Board_Shop::UpdateBoundAndMask(ShopTab tab) {
  if (IShopBoard* board = instance().get()) board->UpdateTabState(tab);
}

void Board_Shop::Open(const engine::Component& sender, ShopTab shopTab, BoardID back) {
  // The back board is left alone here; overwriting it with the current board would make the shop
  // return to itself.
  if (BoardManager::currentBoard() == BoardID::BoardShopBig) {
    OpenTabStatic(shopTab);
    return;
  }
  backBoard() = back;
  tab() = shopTab;
  EventDispatcherExtension::PostEvent(sender, EventID::OpenBoard,
                                      BoardEvent(BoardID::BoardShopBig, LoadBoardMode::Single));
}

void Board_Shop::Open(const engine::Component& sender, ShopTab shopTab) {
  const BoardID current = BoardManager::currentBoard();
  // From an energy shop opened over the home board, the shop goes back to home and skips the
  // energy shop.
  Open(sender, shopTab, current == BoardID::BoardShopEnergy ? Board_ShopEnergy::backBoard() : current);
}
