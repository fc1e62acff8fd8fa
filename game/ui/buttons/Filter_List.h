#pragma once
// A fold-out list: open, its entries stand `distance` apart upward from the first child's
// place; closed, they gather at the list's foot. Entries glide 24 units per second. It starts
// closed each time it is shown; the menu button toggles it and the close button closes it.
#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

class Filter_List : public engine::Component {
 public:
  engine::Ref<engine::Transform> parentList;  // holds the entries
  engine::Ref<engine::GameObject> coverList;  // shown while the list is open
  bool show = false;
  float distance = 0.8f;

  void OnPressedButtonMenu() { ShowHide(false); }
  void OnPressedButtonClose() { ShowHide(true); }
  // Opens when closed and `overideShow` is false; closes otherwise.
  void ShowHide(bool overideShow);

  void OnEnable() override;

 private:
  engine::Routine MoveEntries();

  engine::RoutineHandle moving;
};
