/*
 * Builds an AnimatorController from its JSON text, replacing parameter and state names by list
 * indexes as it goes. Parameters are read first, then each layer's states, then its transitions,
 * because a condition looks up its parameter and a transition its states in what has already been
 * read. Clips come through the caller's ClipLoader. The first problem throws a DefinitionError, so
 * no half-built controller is returned.
 */
#include "engine/anim/ControllerJson.h"

#include <utility>

#include "engine/anim/DefinitionError.h"
#include "engine/anim/JsonFields.h"

namespace engine::anim {
namespace {

using json::Json;

constexpr std::string_view kAnyState = "*";

AnimatorParameter ReadParameter(const Json& entry, std::string_view where) {
  json::RequireObject(entry, where);
  AnimatorParameter p;
  p.name = json::String(entry, "name", where);
  const std::string type = json::String(entry, "type", where);
  if (type == "trigger") {
    // A "default" given for a trigger is not read.
    p.type = ParameterType::Trigger;
  } else if (type == "bool") {
    p.type = ParameterType::Bool;
    // A bool shares the float defaultValue with the numeric types, as 1 or 0.
    p.defaultValue = json::BoolOr(entry, "default", false, where) ? 1.f : 0.f;
  } else if (type == "int" || type == "float") {
    p.type = type == "int" ? ParameterType::Int : ParameterType::Float;
    p.defaultValue = json::NumberOr(entry, "default", 0, where);
  } else {
    json::Fail(where, "\"type\" must be \"trigger\", \"bool\", \"int\" or \"float\", not \"" + type + "\"");
  }
  return p;
}

// Tells which condition modes a parameter type accepts. Greater on a Bool is refused, and so is
// Equals on a Float, which takes only Greater and Less; an Int takes all four comparing modes.
bool ModeFits(ConditionMode mode, ParameterType type) {
  switch (type) {
    case ParameterType::Trigger: return mode == ConditionMode::If;
    case ParameterType::Bool: return mode == ConditionMode::If || mode == ConditionMode::IfNot;
    case ParameterType::Int: return mode != ConditionMode::If && mode != ConditionMode::IfNot;
    case ParameterType::Float: return mode == ConditionMode::Greater || mode == ConditionMode::Less;
  }
  // Reached only for a type that matches no case; no mode fits it.
  return false;
}

ConditionMode ReadMode(const Json& entry, std::string_view where) {
  static const std::pair<const char*, ConditionMode> kModes[] = {
      {"if", ConditionMode::If},     {"ifNot", ConditionMode::IfNot},   {"greater", ConditionMode::Greater},
      {"less", ConditionMode::Less}, {"equals", ConditionMode::Equals}, {"notEqual", ConditionMode::NotEqual}};
  const std::string mode = json::StringOr(entry, "mode", "if", where);
  for (const auto& [name, value] : kModes)
    if (mode == name) return value;
  json::Fail(where, "unknown condition \"mode\" \"" + mode + "\"");
}

// The parameter is stored as its index in controller.parameters, so that list must be complete by
// now and keep its order afterwards.
TransitionCondition ReadCondition(const Json& entry, const AnimatorController& controller, std::string_view where) {
  json::RequireObject(entry, where);
  const std::string name = json::String(entry, "parameter", where);
  TransitionCondition c;
  c.parameter = controller.FindParameter(name);
  // Fail does not return, so past this line the index can be used for the lookup below.
  if (c.parameter < 0) json::Fail(where, "no parameter \"" + name + "\"");
  c.mode = ReadMode(entry, where);
  if (!ModeFits(c.mode, controller.parameters[static_cast<std::size_t>(c.parameter)].type))
    json::Fail(where, "that mode does not suit the parameter \"" + name + "\"");
  c.threshold = json::NumberOr(entry, "threshold", 0, where);
  return c;
}

int StateIndex(const AnimatorLayer& layer, const std::string& name, std::string_view where) {
  const int index = layer.FindState(name);
  if (index < 0) json::Fail(where, "no state \"" + name + "\" in this layer");
  return index;
}

void ReadTransition(const Json& entry, const AnimatorController& controller, AnimatorLayer& layer,
                    std::string_view where) {
  json::RequireObject(entry, where);
  const std::string from = json::String(entry, "from", where);
  AnimatorTransition t;
  t.to = StateIndex(layer, json::String(entry, "to", where), where);
  if (entry.contains("exitTime")) t.exitTime = json::Number(entry, "exitTime", where);
  const Json& conditions = json::Array(entry, "conditions", where);
  for (std::size_t i = 0; i < conditions.size(); ++i)
    t.conditions.push_back(ReadCondition(conditions[i], controller, json::Item(json::Member(where, "conditions"), i)));
  if (t.conditions.empty() && !t.exitTime) json::Fail(where, "a transition needs conditions or an \"exitTime\"");
  t.toSelf = json::BoolOr(entry, "toSelf", false, where);
  // Any-state transitions are kept on the layer, the others on the state they leave. The "*" is
  // compared first and is not looked up as a state name.
  if (from == kAnyState) {
    if (t.exitTime) json::Fail(where, "a transition from any state has no \"exitTime\"");
    layer.anyStateTransitions.push_back(std::move(t));
  } else {
    if (t.toSelf) json::Fail(where, "only a transition from any state has \"toSelf\"");
    layer.states[static_cast<std::size_t>(StateIndex(layer, from, where))].transitions.push_back(std::move(t));
  }
}

AnimatorState ReadState(const Json& entry, const ClipLoader& loadClip, std::string_view where) {
  json::RequireObject(entry, where);
  AnimatorState s;
  s.name = json::String(entry, "name", where);
  s.speed = json::NumberOr(entry, "speed", 1, where);
  s.clipPath = json::StringOr(entry, "clip", "", where);
  // A state may have no clip; the loader is then not called and s.clip keeps its initial value.
  if (!s.clipPath.empty()) {
    // The loader is given only the path, so its error is raised again with the state's place in
    // front, as in "layers[0].states[2]: ...".
    try {
      s.clip = loadClip(s.clipPath);
    } catch (const DefinitionError& e) {
      json::Fail(where, e.what());
    }
  }
  return s;
}

AnimatorLayer ReadLayer(const Json& entry, const AnimatorController& controller, const ClipLoader& loadClip,
                        std::string_view where) {
  json::RequireObject(entry, where);
  AnimatorLayer layer;
  layer.name = json::StringOr(entry, "name", "", where);
  const Json& states = json::Array(entry, "states", where, true);
  if (states.empty()) json::Fail(where, "a layer needs at least one state");
  for (std::size_t i = 0; i < states.size(); ++i) {
    const std::string at = json::Item(json::Member(where, "states"), i);
    AnimatorState state = ReadState(states[i], loadClip, at);
    // The check must come before push_back, or each state would be found as its own duplicate.
    json::RequireNewName(layer.states, state.name, at);
    layer.states.push_back(std::move(state));
  }
  // The default state and the transitions wait until all states are read, so they may name a state
  // written anywhere in the layer.
  if (entry.contains("defaultState"))
    layer.defaultState = StateIndex(layer, json::String(entry, "defaultState", where), where);
  const Json& transitions = json::Array(entry, "transitions", where);
  for (std::size_t i = 0; i < transitions.size(); ++i)
    ReadTransition(transitions[i], controller, layer, json::Item(json::Member(where, "transitions"), i));
  return layer;
}

}  // namespace

AnimatorController ParseAnimatorController(std::string_view text, const ClipLoader& loadClip) {
  const Json root = json::ParseObject(text);
  AnimatorController controller;
  const Json& parameters = json::Array(root, "parameters", "");
  for (std::size_t i = 0; i < parameters.size(); ++i) {
    const std::string at = json::Item("parameters", i);
    AnimatorParameter p = ReadParameter(parameters[i], at);
    json::RequireNewName(controller.parameters, p.name, at);
    controller.parameters.push_back(std::move(p));
  }
  // The last argument makes a missing "layers" an error, whereas missing "parameters" read as an
  // empty list.
  const Json& layers = json::Array(root, "layers", "", true);
  if (layers.empty()) json::Fail("", "a controller needs at least one layer");
  // ReadLayer sees the finished parameter list through controller; the layer itself joins the
  // controller only after it has been read in full.
  for (std::size_t i = 0; i < layers.size(); ++i)
    controller.layers.push_back(ReadLayer(layers[i], controller, loadClip, json::Item("layers", i)));
  return controller;
}

}  // namespace engine::anim
