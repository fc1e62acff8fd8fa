#pragma once
// The animation state machine component. It plays its controller's states (one per layer),
// takes transitions on triggers, parameter conditions and exit times, moves what the state's
// clip animates, calls the clip's events by name on the components of its object
// (MethodRegistry::Send) and raises the clip-ended notice at each end of a state's clip.
//
// Each frame, per layer, in the animation phase: first the transitions are tried against the
// time reached so far (any-state ones first, then the current state's, in order; the first
// that holds is taken and consumes its triggers, and the new state starts at time 0), then
// the state's clip moves on by the frame time, its curves are written, and its events and
// end notice are raised in time order. Leaving the game (disabled, deactivated, destroyed)
// puts every layer back to its default state and every parameter to its default value.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationPlayer.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/BoundListeners.h"
#include "engine/anim/TimelineCursor.h"

namespace engine::anim {

class ClipBinding;

enum class AnimatorUpdateMode {
  Normal,        // scaled game time
  UnscaledTime,  // real time: goes on while the game is paused
};

struct AnimatorStateInfo {
  std::string name;          // "" when there is no controller or no such layer
  float normalizedTime = 0;  // 1 at the end of the clip, and beyond (2 after a loop's second cycle)
  float length = 0;          // seconds of the state's clip, 0 without a clip
  bool loop = false;
  bool IsName(std::string_view stateName) const { return name == stateName; }
};

struct ClipEnded {
  int layer = 0;
  std::string_view state;
  std::string_view clip;
};

class Animator final : public AnimationPlayer {
 public:
  Animator();
  ~Animator() override;

  // Loads the controller at a path under assets/; false, with the error logged, when the
  // file is missing or malformed (the animator then has no controller).
  bool SetController(std::string_view path);
  void SetController(std::shared_ptr<const AnimatorController> controller);
  const AnimatorController* controller() const { return controller_.get(); }

  // ---- parameters (a name the controller lacks, or of another type, is warned about) ----
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  void SetInteger(std::string_view name, int value);
  int GetInteger(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;

  // Switches to a state at once. `layer` -1 means the first layer that has it. Without a
  // normalized time the state keeps playing when it is already the current one and starts
  // at 0 otherwise.
  void Play(std::string_view state, int layer = -1, std::optional<float> normalizedTime = std::nullopt);
  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
  int layerCount() const;
  int GetLayerIndex(std::string_view layerName) const;  // -1 when absent

  float speed() const { return speed_; }
  void SetSpeed(float speed) { speed_ = speed; }
  AnimatorUpdateMode updateMode() const { return updateMode_; }
  void SetUpdateMode(AnimatorUpdateMode mode) { updateMode_ = mode; }

  // Heard at each end of a state's clip, after that moment's events; bound to `listener`.
  void OnClipEnded(Component& listener, std::function<void(const ClipEnded&)> callback);

 private:
  struct Layer {
    int state = 0;
    TimelineCursor cursor;
    std::uint64_t entry = 0;                             // changes whenever the layer enters a state or is reset
    std::vector<std::unique_ptr<ClipBinding>> bindings;  // per state, made on first play
  };

  void Advance(const TimeState& time) override;
  void Stopped() override;

  void ResetToDefaults();
  void Warn(const std::string& problem) const;
  // Still running, and the layer still in the state it entered as `entry`.
  bool StillIn(int layer, std::uint64_t entry) const;
  void Enter(int layer, int state, float normalizedTime);
  void TryTransition(int layer);
  bool Holds(const AnimatorTransition& transition, int layer) const;
  void AdvanceLayer(int layer, double delta);
  void Raise(int layer, const std::vector<TimelineMark>& passed);
  const ClipBinding& Binding(int layer);  // of the layer's current state
  float NormalizedTime(const Layer& layer, const AnimatorState& state) const;
  const AnimatorState& CurrentState(int layer) const;
  int Parameter(std::string_view name, ParameterType type) const;
  void SetParameter(std::string_view name, ParameterType type, float value);
  float GetParameter(std::string_view name, ParameterType type) const;

  std::shared_ptr<const AnimatorController> controller_;
  std::vector<float> values_;  // per parameter; bools and triggers hold 0 or 1
  std::vector<Layer> layers_;
  std::uint64_t entries_ = 0;
  float speed_ = 1;
  AnimatorUpdateMode updateMode_ = AnimatorUpdateMode::Normal;
  BoundListeners<const ClipEnded&> clipEnded_;
};

}  // namespace engine::anim
