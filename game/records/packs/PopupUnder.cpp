/*
 * Finds or creates a popup under its parent, using the object's name as the only record that it
 * was made.
 */
#include "game/records/packs/PopupUnder.h"

#include <string>

#include "engine/core/Resources.h"

engine::GameObject* PopupUnder::Made(engine::Transform& parent, const char* path) {
  // "A/B" gives "B"; without a slash, rfind's npos + 1 wraps to 0 and the whole path is kept.
  const std::string name = std::string(path).substr(std::string(path).rfind('/') + 1);
  if (engine::Transform* made = parent.Find(name)) return &made->gameObject();
  const engine::Template* source = engine::Resources::TryLoad(path);
  if (!source) return nullptr;
  engine::GameObject* popup = engine::Instantiate(*source, &parent);
  // The next call finds the popup by this name; without it, each call could make another.
  popup->SetName(name);
  return popup;
}
