#pragma once
// A skeleton as loaded from its JSON file: bones with their setup positions, slots with the
// attachments they can show, skin names, and animations that move bones and raise named
// events. It stands in for a real skeletal runtime: nothing is skinned, the renderer draws
// placeholders where the slots are.
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/anim/TimelineCursor.h"
#include "engine/core/Math.h"

namespace engine::anim {

struct BoneData {
  std::string name;
  int parent = -1;  // an earlier bone, -1 for a root
  Vector2 setup;    // position relative to the parent
};

struct SlotData {
  std::string name;
  int bone = 0;
  std::string setupAttachment;           // "" when the slot starts empty
  std::vector<std::string> attachments;  // what the slot can show
};

struct SkeletonEventData {
  float time = 0;
  std::string name;
};

// Offsets of one bone from its setup position over time.
struct BoneTimeline {
  int bone = 0;
  AnimationCurve x, y;
};

struct SkeletonClip {
  std::string name;
  float duration = 0;  // seconds, above 0
  std::vector<BoneTimeline> bones;
  std::vector<SkeletonEventData> events;  // in time order
  std::vector<float> eventTimes;

  Timeline timeline(bool loop) const { return {duration, loop, eventTimes}; }
};

struct SkeletonData {
  std::string path;
  std::vector<BoneData> bones;
  std::vector<SlotData> slots;
  std::vector<std::string> skins;
  std::vector<SkeletonClip> animations;

  int FindBone(std::string_view name) const;  // -1 when absent
  int FindSlot(std::string_view name) const;  // -1 when absent
  bool HasSkin(std::string_view name) const;
  const SkeletonClip* FindAnimation(std::string_view name) const;  // nullptr when absent
};

// Logs an error about a skeleton's use, naming its file: skeleton "<path>": <problem>.
void LogSkeletonError(const SkeletonData* data, const std::string& problem);

}  // namespace engine::anim
