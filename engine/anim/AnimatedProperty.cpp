/*
 * Keeps one table for the whole process, from a component and property name to the function that
 * writes a float to a game object. Whichever of Add and Find runs first builds it with the
 * built-in entries. Find hands out pointers into the map, which stay valid as more entries are
 * added.
 */
#include "engine/anim/AnimatedProperty.h"

#include <map>
#include <utility>

namespace engine::anim {
namespace {

using Key = std::pair<std::string, std::string>;
using Table = std::map<Key, AnimatedProperty::Setter>;

// One axis of a vector read and written through a transform's accessors.
template <class Get, class Put>
void AddAxes(Table& table, const std::string& property, Get get, Put put) {
  const char* axes[] = {"x", "y", "z"};
  for (int axis = 0; axis < 3; ++axis)
    table[{"Transform", property + "." + axes[axis]}] = [get, put, axis](GameObject& object, float value) {
      Transform& t = object.transform();
      // Reads the whole vector and replaces one axis, so the others keep their values: y = 5 on
      // (1, 2, 3) gives (1, 5, 3).
      Vector3 v = (t.*get)();
      (axis == 0 ? v.x : axis == 1 ? v.y : v.z) = value;
      (t.*put)(v);
    };
}

Table& Properties() {
  // Built on first use, so registering during static initialization works too.
  static Table table = [] {
    Table built;
    AddAxes(built, "localPosition", &Transform::localPosition, &Transform::SetLocalPosition);
    AddAxes(built, "localEulerAngles", &Transform::localEulerAngles, &Transform::SetLocalEulerAngles);
    AddAxes(built, "localScale", &Transform::localScale, &Transform::SetLocalScale);
    built[{"GameObject", "active"}] = [](GameObject& object, float value) {
      const bool active = value >= 0.5f;
      // Samples of 0.7, 0.8 and 1 switch the object on only once.
      if (object.activeSelf() != active) object.SetActive(active);
    };
    return built;
  }();
  return table;
}

}  // namespace

void AnimatedProperty::Add(std::string component, std::string property, Setter setter) {
  // A repeated name replaces the earlier setter.
  Properties()[{std::move(component), std::move(property)}] = std::move(setter);
}

const AnimatedProperty::Setter* AnimatedProperty::Find(std::string_view component, std::string_view property) {
  const Table& table = Properties();
  auto it = table.find(Key{std::string(component), std::string(property)});
  return it == table.end() ? nullptr : &it->second;
}

}  // namespace engine::anim
