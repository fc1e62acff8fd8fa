#pragma once
// One tab of the drop-item board: an item or a droid with its five stat buttons, their
// borders coloured by bought, buyable-by-order or locked, the pips of the levelled stats and
// their level texts.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
class SpriteRenderer;
class TextLabel;
}  // namespace engine

// The pictures of one tab ("Data_Items", order 1, 2, 3, 101, 102, 103).
struct ItemSprites {
  int index = 0;
  std::string iconSprite;
  std::vector<std::string> allStatSprites;
};

class Tab_Item : public engine::Component {
 public:
  // ---- scene data ----
  engine::Ref<engine::TextLabel> textName;
  std::vector<engine::Ref<engine::GameObject>> allStatButtons;      // child order = stat index
  std::vector<engine::Ref<engine::SpriteRenderer>> allStatBorders;  // one per stat
  std::vector<engine::Ref<engine::SpriteRenderer>> allStatIcons;
  std::vector<engine::Ref<engine::GameObject>> parentPoints;  // five pips each, one per stat
  std::vector<engine::Ref<engine::TextLabel>> textLevels;     // one per stat

  int index = 0;
  std::function<void(Tab_Item&, int stat)> callback;

  void SetTabInfo(const ItemSprites& sprites, std::function<void(Tab_Item&, int)> onSelect);
  void UpdateStatInfo();
  void SetStatColorType(int stat);
  void OnPressedButtonItemStat(int stat);
};

// The six tabs' pictures in board order.
const std::vector<ItemSprites>& Data_Items();
