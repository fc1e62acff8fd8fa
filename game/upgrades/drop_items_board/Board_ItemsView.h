#pragma once
// The drop-item board (BoardDropItems): six tabs of five stats bought with wing coins, the
// selected stat's panel with its price or the lock that holds it, and the wing-coin counter
// that counts to the balance. The rules and tables are `Board_Items`.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/ui/boards/Board.h"

namespace engine {
class GameObject;
class SpriteRenderer;
class TextLabel;
}  // namespace engine
class Tab_Item;

class Board_ItemsView : public Board {
 public:
  // ---- scene data ----
  std::vector<engine::Ref<Tab_Item>> allTabs;
  engine::Ref<engine::TextLabel> textWingCoins, textStatName, textStatInfo, textPrice, textCompleted;
  engine::Ref<engine::GameObject> btnUpgrade, selectObject;
  engine::Ref<engine::SpriteRenderer> statRenderer;

  void OpenBoard() override;
  void CloseBoard() override;
  void Escape() override { OnPressedButtonBack(); }

  void Refresh();
  void OnSelectStat(Tab_Item& tab, int stat);
  void OnPressedButtonStatUpgrade();
  void OnPressedButtonAddWingCoins();
  void OnPressedButtonBack();

  int currentTabPosition() const { return currentTab; }
  int currentStatIndex() const { return currentStat; }

 private:
  void OnDisplayStatInfo();
  void CheckWingCoins();
  engine::Routine UpdateWingCoins();

  int currentTab = 0, currentStat = 0;
  int wingCoins = 0;
  engine::RoutineHandle counter;
};
