/*
 * Builds a stand-alone ship for tests: ShipSkeleton makes the data in memory, AddShip puts an
 * animation component using it on an object, and Playing reads back which clip runs. Each AddShip
 * call builds its own skeleton data, so ships in different tests share nothing.
 */
#pragma once
// A ship skeleton for the showcase tests, with the clips a showcase and a ship change play.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/GameObject.h"

namespace effects_testing {

inline std::shared_ptr<const engine::anim::SkeletonData> ShipSkeleton() {
  auto data = std::make_shared<engine::anim::SkeletonData>();
  data->path = "Test/Ship";
  // The single bone has parent index -1, which makes it the root.
  data->bones.push_back({"root", -1, {}});
  const std::pair<const char*, float> clips[] = {{"Appear", 0.5f},     {"IdleNormal", 1}, {"IdleSuper", 1},
                                                 {"ToNormal", 0.5f},   {"ToSuper", 0.5f}, {"TransformOut", 0.5f},
                                                 {"TransformIn", 0.5f}};
  for (auto [name, seconds] : clips) {
    engine::anim::SkeletonClip clip;
    clip.name = name;
    clip.duration = seconds;
    data->animations.push_back(std::move(clip));
  }
  return data;
}

inline engine::anim::SkeletonAnimation& AddShip(engine::GameObject& object) {
  auto& skeleton = object.AddComponent<engine::anim::SkeletonAnimation>();
  skeleton.SetSkeletonData(ShipSkeleton());
  return skeleton;
}

// Reads track 0 only and returns a copy of the name, which stays valid after the animation moves
// on.
inline std::string Playing(const engine::anim::SkeletonAnimation& skeleton) {
  return std::string(skeleton.state().CurrentName(0));
}

}  // namespace effects_testing
