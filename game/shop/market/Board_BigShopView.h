#pragma once
// The market tab of the shop board: three titled groups of cells (resources and energy,
// devices, drone and ship cards) laid out from the market's stock, a countdown to the next
// timed draw and a paid reset. Resource and card cells sell at once, device cells after a
// confirm and then open their boxes; the second take of a free cell asks for a rewarded video
// (or the premium offer when none is at hand).
#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "game/records/analytics/AdPos.h"
#include "game/shop/cells/ShopScroll.h"
#include "game/shop/market_stock/Board_BigShop.h"
#include "game/ui/boards/Board.h"
#include "game/ui/boards/BoardID.h"

namespace engine {
class GameObject;
class SpriteRenderer;
class TextLabel;
namespace anim {
class Animator;
}
}  // namespace engine
class Shop_Cell;
class UnboxingBoxDevice;

class Board_BigShopView : public Board {
 public:
  static constexpr const char* kUnboxingTemplate = "Boards/Popup_Common/UnboxingBoxDevice";

  // ---- scene data ----
  ShopScroll scroll;                                    // the list
  std::vector<engine::Sprite> listSpriteResourcePacks;  // by pack row
  std::vector<engine::Sprite> listSpriteDevicePacks;    // 0 the free box, row + 1 the box of pack row
  std::array<std::vector<engine::Ref<Shop_Cell>>, Board_BigShop::kGroups> listCells;  // resources, devices, cards
  engine::Ref<engine::TextLabel> textTimer, textCostReset, textGroup1, textGroup2, textGroup3;
  engine::Ref<engine::anim::Animator> btnResetAnim;
  engine::Ref<engine::GameObject> objMenu;
  std::vector<engine::Ref<engine::SpriteRenderer>> headerRenderers;

  // ---- run state ----
  bool isVideoReady = false;
  double totalSecs = 0;
  std::map<int, engine::Sprite> allDeviceIcons;

  // The market's own back board: the home board by default and after CloseBoard.
  static BoardID& backBoard();

  void ResetShop(bool reset);
  void CheckTimer();
  void OnPressedButtonResetShop();
  void OnClickBuyResourcePack(Shop_Cell& cell);
  void OnClickBuyDevicePack(Shop_Cell& cell);
  void OnClickBuyDronePack(Shop_Cell& cell);
  void FocusDeviceTab();
  void OnPressedButtonBack();
  // The box widget of the last device purchase; none before.
  UnboxingBoxDevice* unboxing() const { return unboxing_.get(); }

  void OpenBoard() override;
  void CloseBoard() override;
  void Escape() override;
  void Awake() override;
  void OnEnable() override;

 private:
  void LayOut(int g, int i);
  void SetResetLabel();
  std::string FreeLabel(bool videoCell) const;
  // Groups 0 and 2: a take at once, or through a video for a free cell's second take.
  void OnClickBuyAtOnce(int g, Shop_Cell& cell);
  void CheckAndPurchase(int g, Shop_Cell& cell, const DataPack& pack, int stock, int limit);
  void CheckAndPurchaseDevices(Shop_Cell& cell, const DataPack& pack, int stock, int limit, int price);
  // Pays cell i of group g; false (with the not-enough notice) when the wallet falls short.
  bool Purchased(int g, int i, const DataPack& pack);
  // After a take of a free cell: its next take asks for a video while stock is left.
  void AfterFreeTake(Shop_Cell& cell, int taken, int limit);
  void ThroughVideo(AdPos place, std::function<void()> grant);
  void OpenBoxes(int cellIndex, int row);
  void SetEffect(int number, const engine::Sprite& sprite, const engine::Transform& at);
  engine::Sprite CardIcon(const DataPack& pack) const;
  engine::Routine RunTimer();
  engine::Routine FlashHeaders();
  void OnNewDay();

  engine::Ref<UnboxingBoxDevice> unboxing_;
  engine::RoutineHandle focusDevice;
};
