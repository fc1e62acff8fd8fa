#pragma once
// Small steps of building scene objects in code (scenes and object templates).
//
//   GameObject& bar = SceneParts::Child("Bar", root, {0, -8.9f, 0});
//   SceneParts::Sprite(bar, "Bar_Hp", {3.96f, 0.37f}, 45);
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Resources.h"
#include "engine/render/SpriteRenderer.h"

namespace SceneParts {

// A new object under `parent`, at `local` from it.
inline engine::GameObject& Child(const std::string& name, engine::GameObject& parent,
                                 engine::Vector3 local = engine::Vector3::zero()) {
  engine::GameObject& child = engine::GameObject::Create(name, &parent.transform());
  child.transform().SetLocalPosition(local);
  return child;
}

// A sprite on `object`, drawn `size` units large at sorting order `order`.
inline engine::SpriteRenderer& Sprite(engine::GameObject& object, const std::string& sprite, engine::Vector2 size,
                                      int order) {
  auto& renderer = object.AddComponent<engine::SpriteRenderer>(sprite);
  renderer.SetSize(size);
  renderer.SetSortingOrder(order);
  return renderer;
}

// `renderer` shows `sprite` at the size it was given, whatever the new picture's own size (a
// picture swapped in at run time: an icon, a check box, a slider's mark).
inline void SwapPicture(engine::SpriteRenderer& renderer, const engine::Sprite& sprite) {
  const engine::Vector2 size = renderer.size();
  renderer.SetSprite(sprite);
  renderer.SetSize(size);
}

// The template at `path` built under `parent`, once: nothing when `parent` already holds a
// child or no template is registered there (a later room's part a build may leave out).
inline void InstantiateOnce(engine::GameObject& parent, std::string_view path) {
  if (parent.transform().childCount() > 0) return;
  if (const engine::Template* source = engine::Resources::TryLoad(path))
    engine::Instantiate(*source, &parent.transform());
}

}  // namespace SceneParts
