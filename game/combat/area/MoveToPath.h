#pragma once
// Flies to the start of a drawn path, then follows it at `speed`. Each life starts with a
// fresh approach and no path, so a reused object never goes on along its previous path.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/foundation/paths/SampledPath.h"

class PathCreator;

class MoveToPath : public engine::Component {
 public:
  static constexpr float kPathSpacing = 0.1f;  // units between two sampled points
  static constexpr float kArrived = 0.05f;     // the approach ends this close (x and y)

  engine::Ref<PathCreator> pathCre;
  SampledPath path;
  float dstTravelled = 0;
  EndOfPathInstruction endOfPathInstruction = EndOfPathInstruction::Loop;
  float speed = 8;

  void OnEnable() override;
  void Update() override;
  void SetPathFollower(PathCreator& pathCreator);

 private:
  engine::Routine Approach();
};
