/*
 * Holds the parts of the singleton lookup that do not depend on the managed type: the template in
 * the header decides what happens and passes in the type's name or the object concerned.
 */
#include "game/foundation/debug/Singleton.h"

#include "game/foundation/debug/Debug.h"

namespace singleton_detail {

using Morvix::Utility::Debug;

void LogQuitting(const std::string& typeName) {
  Debug::LogWarning("[Singleton] Instance '" + typeName +
                    "' already destroyed on application quit. Won't create again - returning null.");
}

void LogMany() {
  Debug::LogError(
      "[Singleton] Something went really wrong  - there should never be more than 1 singleton! Reopening the "
      "scene might fix it.");
}

void LogCreated(const std::string& typeName, const engine::GameObject& object) {
  Debug::Log("[Singleton] An instance of " + typeName + " is needed in the scene, so '" +
             Morvix::Utility::ToText(object) + "' was created with DontDestroyOnLoad.");
}

void LogFound(const engine::GameObject& object) {
  Debug::Log("[Singleton] Using instance already created: " + object.name());
}

void AttachToNamedParent(engine::GameObject& object, std::string_view parentName) {
  // Looking the name up before creating lets managers share a parent: the first call for
  // "Managers" makes the object, the second finds it and only attaches its own.
  engine::GameObject* parent = engine::World::Current().Find(parentName);
  if (!parent) parent = &engine::GameObject::Create(std::string(parentName));
  object.transform().SetParent(&parent->transform());
}

}  // namespace singleton_detail
