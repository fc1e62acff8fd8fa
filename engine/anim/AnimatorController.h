#pragma once
// An animator's state machine as loaded from its JSON file: parameters, and layers of named
// states with their clips and the transitions between them.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace engine::anim {

enum class ParameterType { Trigger, Bool, Int, Float };

struct AnimatorParameter {
  std::string name;
  ParameterType type = ParameterType::Trigger;
  float defaultValue = 0;  // bools and triggers: 0 or 1; ints hold whole numbers
};

enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct TransitionCondition {
  int parameter = 0;  // index into the controller's parameters
  ConditionMode mode = ConditionMode::If;
  float threshold = 0;
};

struct AnimatorTransition {
  int to = 0;                     // state index in the layer
  std::optional<float> exitTime;  // normalized time the source state must have reached
  std::vector<TransitionCondition> conditions;
  bool toSelf = false;  // a transition from any state may enter the state it leaves, anew
};

struct AnimatorState {
  std::string name;
  std::string clipPath;                       // "" for a state without a clip
  std::shared_ptr<const AnimationClip> clip;  // nullptr without a clip
  float speed = 1;
  std::vector<AnimatorTransition> transitions;  // from this state, in priority order
};

struct AnimatorLayer {
  std::string name;
  std::vector<AnimatorState> states;
  int defaultState = 0;
  // Transitions from any state, tried before the current state's own; they never lead
  // back into the state that is already playing.
  std::vector<AnimatorTransition> anyStateTransitions;

  int FindState(std::string_view stateName) const;  // -1 when absent
};

struct AnimatorController {
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorLayer> layers;

  int FindParameter(std::string_view parameterName) const;  // -1 when absent
  // A clip used by any state, by its name; nullptr when none.
  const AnimationClip* FindClip(std::string_view clipName) const;
};

}  // namespace engine::anim
