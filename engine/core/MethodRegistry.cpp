/*
 * Keeps one process-wide table from a method name to the component types registered under it, and
 * sends a call by offering each live component of the target to those types' callers.
 */
#include "engine/core/MethodRegistry.h"

#include <map>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {
namespace {

struct Registered {
  std::type_index type;
  MethodRegistry::Caller caller;
};

std::map<std::string, std::vector<Registered>, std::less<>>& Table() {
  static std::map<std::string, std::vector<Registered>, std::less<>> table;
  return table;
}

}  // namespace

void MethodRegistry::Add(std::string name, std::type_index type, Caller caller) {
  auto& list = Table()[std::move(name)];
  for (const Registered& r : list)
    if (r.type == type) return;
  list.push_back({type, std::move(caller)});
}

bool MethodRegistry::IsRegistered(std::string_view name) { return Table().find(name) != Table().end(); }

bool MethodRegistry::Send(GameObject& target, std::string_view name, const MessageArg& arg) {
  auto it = Table().find(name);
  if (it == Table().end()) return false;
  bool any = false;
  // A called method may destroy the target, which ends the walk.
  Ref<GameObject> alive(target);
  for (Component* c : target.GetComponents<Component>()) {
    if (!alive) break;
    if (IsDead(c)) continue;
    // The first caller that accepts ends the search, so a component whose base and derived types
    // both registered the name is called once, through the earlier registration.
    for (const Registered& r : it->second)
      if (r.caller(*c, arg)) {
        any = true;
        break;
      }
  }
  return any;
}

}  // namespace engine
