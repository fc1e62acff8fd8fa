#pragma once
// One zone gate of the campaign map: its star condition, whether the player can open it now,
// and its opening (the tap area goes, the gate hides a second later).
#include <string>

#include "engine/core/Component.h"
#include "engine/render/TextLabel.h"

class Zone : public engine::Component {
 public:
  static constexpr float kHideDelay = 1;

  // ---- scene data ----
  int index = 0;
  engine::Ref<engine::TextLabel> textCondition;
  engine::Ref<engine::GameObject> objFinger;
  engine::Ref<engine::GameObject> boxBtn;

  // "<sprite=3> {stars}/{price}"; the pointer shows when the gate can be opened.
  void Refresh();
  // Enough stars, the gate of the open zone, a zone that exists after it, and the open zone's
  // last stage reached with a star in the first mode.
  bool IsCanUnlock() const;
  void Unlock();
  void Off();

 protected:
  void Start() override { Refresh(); }
};

// The condition line of a gate.
std::string ZoneCondition(int stars, int price);
