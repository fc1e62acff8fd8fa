#pragma once
// The trigger of a spawn point: while its wave scrolls down it shows the warning marks 3 units
// before the spawn line and fires its spawners once when it reaches the line.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/EventList.h"
#include "engine/core/Transform.h"

class Call_Data;

class Call_Point : public engine::Component {
 public:
  static constexpr int kPoolWarningMark = 90009;
  static constexpr float kWarningAhead = 3;

  engine::EventList onSpawn;  // the spawners add themselves
  engine::Ref<Call_Data> dataScript;
  std::vector<engine::Ref<engine::Transform>> warningPoints;
  bool spawned = false;
  bool warning = false;

  void OnEnable() override;
  void FixedUpdate() override;

 private:
  void ShowWarnings();
};
