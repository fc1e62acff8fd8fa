#pragma once
// Camera shake. One instance at a time is registered (the first to start in a scene) and
// serves every caller through the static operations, which do nothing without one.
// Each step moves the shaken transform to a random offset within ±level of its rest
// position and lasts 0.01 s of real time (at least a frame), so a shake goes on while the
// game is slowed or paused. After the last step the transform is back at rest.
//
//   VibrateCamera::ActionVibrateStatic(50, 0.2f);   // 50 steps within ±0.2
//
// A request yields to a running shake with at least as many steps left; otherwise it
// replaces it.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class VibrateCamera : public engine::Component {
 public:
  std::int32_t tVibrate = 10;                         // steps of a shake asked for without a count
  float levelVibrate = 0.03f;                         // offset limit when no level above 0 is given
  engine::Ref<engine::Transform> transCameraVibrate;  // moved in its parent's space
  engine::RoutineHandle corVibrate;
  engine::Vector3 posCamera;  // rest position, taken when the component starts

  // The registered instance, the steps of the latest request, the steps left in the running
  // shake, and whether one runs: shared by every caller of the run.
  static engine::Ref<VibrateCamera>& instan();
  static std::int32_t& timeVibrate();
  static std::int32_t& timeVibrateOld();
  static bool& isVibrate();

  static void ActionVibrateStatic();
  static void ActionVibrateStatic(std::int32_t steps);
  static void ActionVibrateStatic(std::int32_t steps, float level);
  static void StopVibrateStatic();
  static bool IsVibrating();

  void ActionVibrate(float level);
  // Ends the running shake and puts the transform back at rest.
  void StopVibrate();
  engine::Routine Vibrate(float level);

  void Start() override;
};
