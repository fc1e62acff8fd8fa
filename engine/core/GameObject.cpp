/*
 * Creates objects through the current world and reports their changes back to it. A new layer or
 * component is logged only while the transform is watched, but a changed active flag or an added
 * component is passed on in any case.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

GameObject::GameObject(World& world, std::string_view name) : world_(&world), name_(&SharedName(name)) {
  static const std::string& untagged = SharedName("Untagged");
  tag_ = &untagged;
}
GameObject::~GameObject() = default;

GameObject& GameObject::Create(std::string name, Transform* parent) {
  return World::Current().CreateGameObject(std::move(name), parent);
}

void GameObject::SetLayer(int layer) {
  if (layer < 0 || layer > 31) {
    Log::Error("layer " + std::to_string(layer) + " is outside 0..31 on '" + *name_ + "'");
    return;
  }
  layer_ = layer;
  if (transform_->watched()) world_->LogChange(*transform_, World::kObjectChanged);
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  world_->OnActiveChanged(*this);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  Component& c = *component;
  c.gameObject_ = this;
  c.transform_ = transform_;
  components_.push_back(std::move(component));
  if (transform_->watched()) world_->LogChange(*transform_, World::kObjectChanged);
  // Comes last, so the world finds the component already listed and its object and transform set.
  world_->OnComponentAdded(c);
}

}  // namespace engine
