#pragma once
// The shop board (BoardShopBig): four shops as tabs (coins, gems, the gift shop, the market),
// one shown at a time, its list area fitted between a top and a bottom screen anchor (the top
// one lower under the header and the gem tab's first-purchase header), and a back button to
// the board it was opened from. Callers set Board_Shop's tab and back board first.
#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "game/records/shop/IShopBoard.h"
#include "game/ui/boards/Board.h"

namespace engine {
class BoxCollider2D;
class GameObject;
class Transform;
}  // namespace engine
namespace Morvix {
class UIObjectAnchors;
}
class Shop_Menu;

class Board_ShopView : public Board, public IShopBoard {
 public:
  // ---- scene data ----
  std::array<engine::Ref<engine::GameObject>, 4> allShopParents;  // coins, gems, gifts, market
  engine::Ref<Shop_Menu> tabManager;
  engine::Ref<engine::GameObject> headerBg;  // on every tab but Coins
  engine::Ref<engine::Transform> spriteMask;
  engine::Ref<Morvix::UIObjectAnchors> pointTopAnchors, pointTopAnchorsFull, pointBotAnchors;
  std::vector<engine::Ref<engine::BoxCollider2D>> allScrollViewBounds;  // entries may be empty
  std::vector<engine::Ref<engine::GameObject>> allPopups;               // while one shows, the back key waits
  engine::Ref<engine::GameObject> saleTagOfCoins;

  // The content shown now; none at first.
  engine::Ref<engine::GameObject> shopCurrent;

  void OpenTab(ShopTab tab) override;
  void UpdateTabState(ShopTab tab) override;
  void OnTab(ShopTab tab);
  void OnPressedButtonBack();
  void OnPressedButtonOpenBoardVip();

  void OpenBoard() override;
  void CloseBoard() override;
  // The back key closes a popup shown on the board or its tabs first (the supply gift, an
  // offer); while one of the board's own popups shows it waits; else it acts as Back.
  void Escape() override;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
};
