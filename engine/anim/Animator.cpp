/*
 * Runs one state machine for each controller layer and applies the current state's clip to the
 * object. The controller is shared and read-only; parameter values, current states, cursors and
 * clip bindings belong to the animator and use the controller's indexes. In a frame each layer
 * takes at most one transition, moves its cursor, writes the pose and then raises the events and
 * ends it passed. Those calls may change the animator itself, so its state is checked again after
 * each one.
 */
#include "engine/anim/Animator.h"

#include "engine/anim/AnimationLibrary.h"
#include "engine/anim/ClipBinding.h"
#include "engine/anim/IndexByName.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MethodRegistry.h"

namespace engine::anim {

Animator::Animator() = default;
// Defined here, where ClipBinding is a complete type, as destroying the bindings needs it.
Animator::~Animator() = default;

bool Animator::SetController(std::string_view path) {
  auto controller = AnimationLibrary::Of(world()).Controller(path);
  // A path that fails to load still replaces the previous controller, leaving the animator with
  // none.
  SetController(controller);
  return controller != nullptr;
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  // Cleared before resizing, so no cursor or binding of the old controller survives. Each state
  // gets one binding slot, which stays empty until the state first plays.
  layers_.clear();
  if (controller_) layers_.resize(controller_->layers.size());
  for (std::size_t i = 0; i < layers_.size(); ++i) layers_[i].bindings.resize(controller_->layers[i].states.size());
  ResetToDefaults();
}

void Animator::ResetToDefaults() {
  values_.clear();
  if (!controller_) return;
  // values_ runs parallel to the controller's parameters, which lets conditions look values up by
  // index.
  for (const AnimatorParameter& p : controller_->parameters) values_.push_back(p.defaultValue);
  for (std::size_t i = 0; i < layers_.size(); ++i) Enter(static_cast<int>(i), controller_->layers[i].defaultState, 0);
}

// Disabling forgets parameters, pending triggers and states, so the animator begins again in its
// default states when it is next enabled.
void Animator::Stopped() { ResetToDefaults(); }

void Animator::Warn(const std::string& problem) const {
  Log::Warning("animator on \"" + gameObject().name() + "\": " + problem);
}

void Animator::OnClipEnded(Component& listener, std::function<void(const ClipEnded&)> callback) {
  clipEnded_.Add(listener, std::move(callback));
}

// ---------------------------------------------------------------- parameters

int Animator::Parameter(std::string_view name, ParameterType type) const {
  // Without a controller each parameter call is silently ignored and getters give 0; a wrong name
  // or type gives a warning as well.
  if (!controller_) return -1;
  const int index = controller_->FindParameter(name);
  if (index < 0) {
    Warn("no parameter \"" + std::string(name) + "\"");
  } else if (controller_->parameters[static_cast<std::size_t>(index)].type != type) {
    Warn("parameter \"" + std::string(name) + "\" is of another type");
    return -1;
  }
  return index;
}

// All types share one float array: triggers and bools are stored as 0 or 1, integers as converted
// floats.
void Animator::SetParameter(std::string_view name, ParameterType type, float value) {
  if (const int index = Parameter(name, type); index >= 0) values_[static_cast<std::size_t>(index)] = value;
}

float Animator::GetParameter(std::string_view name, ParameterType type) const {
  const int index = Parameter(name, type);
  return index < 0 ? 0 : values_[static_cast<std::size_t>(index)];
}

void Animator::SetTrigger(std::string_view name) { SetParameter(name, ParameterType::Trigger, 1); }
void Animator::ResetTrigger(std::string_view name) { SetParameter(name, ParameterType::Trigger, 0); }
void Animator::SetBool(std::string_view name, bool value) {
  SetParameter(name, ParameterType::Bool, value ? 1.f : 0.f);
}
bool Animator::GetBool(std::string_view name) const { return GetParameter(name, ParameterType::Bool) != 0; }
void Animator::SetInteger(std::string_view name, int value) {
  SetParameter(name, ParameterType::Int, static_cast<float>(value));
}
int Animator::GetInteger(std::string_view name) const {
  return static_cast<int>(GetParameter(name, ParameterType::Int));
}
void Animator::SetFloat(std::string_view name, float value) { SetParameter(name, ParameterType::Float, value); }
float Animator::GetFloat(std::string_view name) const { return GetParameter(name, ParameterType::Float); }

// ---------------------------------------------------------------- states

const AnimatorState& Animator::CurrentState(int layer) const {
  const Layer& l = layers_[static_cast<std::size_t>(layer)];
  return controller_->layers[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(l.state)];
}

float Animator::NormalizedTime(const Layer& layer, const AnimatorState& state) const {
  if (!state.clip) return 1;  // a state without a clip is over at once
  // Loops are counted on: 3 seconds into a looping 2 second clip gives 1.5, so an exitTime above 1
  // can wait for a later cycle.
  return static_cast<float>(layer.cursor.elapsed() / state.clip->length);
}

void Animator::Enter(int layer, int state, float normalizedTime) {
  Layer& l = layers_[static_cast<std::size_t>(layer)];
  l.state = state;
  const AnimatorState& s = CurrentState(layer);
  // The cursor works in seconds, so 0.5 of a 2 second clip starts it at 1.
  l.cursor.Restart(s.clip ? static_cast<double>(normalizedTime) * s.clip->length : 0.0);
  // Entering the same state again also gets a new number, which lets StillIn tell a restart from
  // undisturbed play.
  l.entry = ++entries_;
}

void Animator::Play(std::string_view state, int layer, std::optional<float> normalizedTime) {
  if (!controller_) return;
  for (int i = 0; i < layerCount(); ++i) {
    // A negative layer searches all layers, and the first one that has the state plays it.
    if (layer >= 0 && i != layer) continue;
    const int index = controller_->layers[static_cast<std::size_t>(i)].FindState(state);
    if (index < 0) continue;
    // Without a time, a state that is already current plays on undisturbed; with one, it restarts
    // at that time.
    if (normalizedTime || layers_[static_cast<std::size_t>(i)].state != index)
      Enter(i, index, normalizedTime.value_or(0));
    return;
  }
  Warn("no state \"" + std::string(state) + "\" to play");
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
  if (!controller_ || layer < 0 || layer >= layerCount()) return {};
  const AnimatorState& s = CurrentState(layer);
  return {s.name, NormalizedTime(layers_[static_cast<std::size_t>(layer)], s), s.clip ? s.clip->length : 0,
          s.clip && s.clip->loop};
}

int Animator::layerCount() const { return static_cast<int>(layers_.size()); }

int Animator::GetLayerIndex(std::string_view layerName) const {
  return controller_ ? IndexByName(controller_->layers, layerName) : -1;
}

// ---------------------------------------------------------------- the animation phase

bool Animator::StillIn(int layer, std::uint64_t entry) const {
  // The bounds test matters because a callback may have set a controller with fewer layers.
  return IsAlive() && isActiveAndEnabled() && layer < layerCount() &&
         layers_[static_cast<std::size_t>(layer)].entry == entry;
}

bool Animator::Holds(const AnimatorTransition& transition, int layer) const {
  // An exit time is needed in addition to the conditions, not instead of them. A state without a
  // clip counts as 1, so an exitTime of 1 is met at once.
  if (transition.exitTime &&
      NormalizedTime(layers_[static_cast<std::size_t>(layer)], CurrentState(layer)) < *transition.exitTime)
    return false;
  for (const TransitionCondition& c : transition.conditions) {
    const float v = values_[static_cast<std::size_t>(c.parameter)];
    bool holds = false;
    switch (c.mode) {
      case ConditionMode::If: holds = v != 0; break;
      case ConditionMode::IfNot: holds = v == 0; break;
      case ConditionMode::Greater: holds = v > c.threshold; break;
      case ConditionMode::Less: holds = v < c.threshold; break;
      case ConditionMode::Equals: holds = v == c.threshold; break;
      case ConditionMode::NotEqual: holds = v != c.threshold; break;
    }
    if (!holds) return false;
  }
  return true;
}

void Animator::TryTransition(int layer) {
  const AnimatorLayer& def = controller_->layers[static_cast<std::size_t>(layer)];
  const int current = layers_[static_cast<std::size_t>(layer)].state;
  const AnimatorTransition* taken = nullptr;
  // These come before the state's own transitions, and within each list the first that holds wins.
  // A target that is already current is skipped unless toSelf is set; otherwise a bool that stays
  // true would restart the state every frame.
  for (const AnimatorTransition& t : def.anyStateTransitions)
    if ((t.to != current || t.toSelf) && Holds(t, layer)) {
      taken = &t;
      break;
    }
  if (!taken)
    for (const AnimatorTransition& t : CurrentState(layer).transitions)
      if (Holds(t, layer)) {
        taken = &t;
        break;
      }
  if (!taken) return;
  // Only the triggers of the transition taken are used up. A trigger set before its transition's
  // exit time stays set and waits for it.
  for (const TransitionCondition& c : taken->conditions)
    if (controller_->parameters[static_cast<std::size_t>(c.parameter)].type == ParameterType::Trigger)
      values_[static_cast<std::size_t>(c.parameter)] = 0;
  Enter(layer, taken->to, 0);
}

const ClipBinding& Animator::Binding(int layer) {
  Layer& l = layers_[static_cast<std::size_t>(layer)];
  auto& slot = l.bindings[static_cast<std::size_t>(l.state)];
  // The current state must have a clip, which AdvanceLayer checks first. The binding is made on
  // the first play and reused each time the state returns.
  if (!slot) slot = std::make_unique<ClipBinding>(*CurrentState(layer).clip, gameObject());
  return *slot;
}

void Animator::AdvanceLayer(int layer, double delta) {
  // Tested before the cursor moves, so an exit time reached in this step takes effect in the next
  // frame, and a state just entered gets the whole delta.
  TryTransition(layer);
  Layer& l = layers_[static_cast<std::size_t>(layer)];
  const AnimatorState& state = CurrentState(layer);
  if (!state.clip) return;
  const Timeline timeline = state.clip->timeline();
  std::vector<TimelineMark> passed;
  l.cursor.Advance(delta * state.speed, timeline, passed);
  Binding(layer).Apply(l.cursor.ClipTime(timeline));
  // Last, because a callback may replace layers_ and leave the reference l dangling.
  Raise(layer, passed);
}

void Animator::Raise(int layer, const std::vector<TimelineMark>& passed) {
  const std::uint64_t entry = layers_[static_cast<std::size_t>(layer)].entry;
  // Advance holds the controller, so this reference stays valid even if a callback sets another
  // one.
  const AnimatorState& state = CurrentState(layer);
  for (const TimelineMark& mark : passed) {
    if (mark.isEnd()) {
      clipEnded_.Raise({layer, state.name, state.clip->name});
    } else {
      const ClipEvent& e = state.clip->events[static_cast<std::size_t>(mark.event)];
      if (!MethodRegistry::Send(gameObject(), e.function, e.arg))
        Warn("no component has \"" + e.function + "\", called by clip \"" + state.clip->name + "\"");
    }
    // A call may have switched the state, the controller, or the animator off.
    if (!StillIn(layer, entry)) return;
  }
}

void Animator::Advance(const TimeState& time) {
  if (!controller_) return;
  const std::shared_ptr<const AnimatorController> keep = controller_;  // events may replace it
  const float frame = updateMode_ == AnimatorUpdateMode::UnscaledTime ? time.unscaledDeltaTime() : time.deltaTime();
  // The state's own speed multiplies this later: a 0.1 second frame at animator speed 2 and state
  // speed 0.5 moves the cursor by 0.1.
  const double delta = static_cast<double>(frame) * speed_;
  // If a callback in one layer sets a different controller, the remaining layers wait, and the new
  // controller first advances in the next frame.
  for (int layer = 0; layer < layerCount() && IsAlive() && isActiveAndEnabled() && controller_ == keep; ++layer)
    AdvanceLayer(layer, delta);
}

}  // namespace engine::anim
