#pragma once
// An animator clip as loaded from its JSON file: a length, events that call methods by name
// on the animated object, and curves that drive transform values, the active flag and
// registered component properties of the object or of a child found by path.
#include <string>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/anim/TimelineCursor.h"
#include "engine/core/MethodRegistry.h"

namespace engine::anim {

struct ClipEvent {
  float time = 0;
  std::string function;  // a method registered with MethodRegistry
  MessageArg arg;
};

struct ClipCurve {
  std::string path;       // child path from the animated object, "" for the object itself
  std::string component;  // see AnimatedProperty
  std::string property;
  AnimationCurve curve;
};

struct AnimationClip {
  std::string name;  // the last part of its path
  float length = 0;  // seconds, above 0
  bool loop = false;
  std::vector<ClipEvent> events;  // in time order
  std::vector<float> eventTimes;  // the events' times, for the timeline
  std::vector<ClipCurve> curves;

  Timeline timeline() const { return {length, loop, eventTimes}; }
};

}  // namespace engine::anim
