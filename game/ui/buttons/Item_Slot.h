#pragma once
// A start-item slot: the selected effect, the add mark for an empty slot, and the count in a
// badge that widens with the number of digits.
#include "engine/core/Component.h"

namespace engine {
class GameObject;
class SpriteRenderer;
class TextLabel;
}  // namespace engine

class Item_Slot : public engine::Component {
 public:
  engine::Ref<engine::TextLabel> textNumber;
  engine::Ref<engine::TextLabel> textTimeFree;
  engine::Ref<engine::GameObject> fxSelected;
  engine::Ref<engine::GameObject> fxAdd;
  engine::Ref<engine::SpriteRenderer> boxNumberRenderer;  // the count badge

  // A selected item shows one less, its use being counted already.
  void SetInfo(int number, bool isSelected, bool isFree);
};
