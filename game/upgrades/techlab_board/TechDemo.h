#pragma once
// The tech lab's slot demo: one slot picture per basic stat; the slot of the chosen stat grows to
// 1.2 and moves out to local x +1 while the others shrink to 0.68 and move back to x -1, each in
// 16 frames from where it stands. A tapped slot selects its stat's row.
#include <array>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class Transform;
}

class TechDemo : public engine::Component {
 public:
  static constexpr int kSlots = 5, kFrames = 16;
  static constexpr float kLarge = 1.2f, kSmall = 0.68f, kOutX = -0.8f,
                         kBackX = -1;  // the chosen slot steps out a little, clear of its row

  engine::Ref<engine::Transform> parentDemoNew;  // slot i = basic stat i
  std::function<void(int)> onClick;

  void OnClickSlot(int index);
  void OnClickButtonSlot(int index);

 private:
  engine::Routine Animate(engine::Transform& slot, bool chosen);
  std::array<engine::RoutineHandle, kSlots> allCoroutines;
};
