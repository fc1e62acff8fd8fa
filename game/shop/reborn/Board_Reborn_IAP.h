#pragma once
// The gem offer over the revive board (BoardRebornIAP), shown when the player holds fewer gems
// than the next revive costs: three real-money gem packs, those of the first special offer
// while it runs, else of the sale offer while a period runs, else three plain packs, with the
// first-purchase bonus on each, the special offer's countdown (in real time, as the stage
// stands still behind it) and the gem balance. A completed purchase adds the gems at once and
// closes the panel, unless a new VIP level is announced: then it closes with the notice when
// the special offer is used up, and stays otherwise.
#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/ui/boards/Board.h"

namespace engine {
class GameObject;
class TextLabel;
class Transform;
}  // namespace engine
class Shop_Cell;

class Board_Reborn_IAP : public Board {
 public:
  static constexpr const char* kTemplate = "Boards/Board_RebornIAP";
  static constexpr int kCells = 9;
  static constexpr int kCellsPerGroup = 3;
  // Cells 0 to 2 the first special offer's, 3 to 5 the sale offer's, 6 to 8 the plain packs.
  static constexpr std::array<int, kCells> allValues{1200, 3000, 5000, 2800, 8500, 12000, 850, 3650, 9500};
  static constexpr std::array<int, kCells> allIdProducts{7, 8, 9, 39, 40, 41, 1, 3, 4};

  // ---- scene data ----
  std::vector<engine::Ref<Shop_Cell>> allShopcells;        // cell c at position c
  std::vector<engine::Ref<engine::GameObject>> allGroups;  // three
  engine::Ref<engine::TextLabel> textGems, textTimePurchaseLimit, textCountOfferQuantity;
  engine::Ref<engine::GameObject> header, loadingObject;
  std::vector<engine::Ref<engine::GameObject>> tagHotSales;
  engine::Ref<engine::Transform> pointGem;  // where the bought gems fly to

  bool isQuiting = false;
  int indexPurchase = -1;  // the cell of the purchase in progress

  void OnPressedButtonBack();
  void OnPressedButtonContinueFree();
  void OnClickBuy(Shop_Cell& cell);
  void OnPurchased(int idProduct, bool successed);
  void CheckFirstPurchaseBonus();

  void OpenBoard() override;
  void CloseBoard() override;
  void Escape() override;
  void OnEnable() override;

 private:
  void ShowGems();
  engine::Routine WaitForPrices();
  engine::Routine Countdown();
};

// Registers the panel's template (Board_Reborn_IAP::kTemplate), which the revive board's
// template carries.
void RegisterRebornOfferTemplate();
