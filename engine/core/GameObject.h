#pragma once
// A named object in the scene graph with a layer, a tag, an active flag, a transform and
// an ordered list of components.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SharedNames.h"
#include "engine/core/Transform.h"

namespace engine {

class GameObject final : public Object {
 public:
  // Creates an object in the current world's active scene (or under `parent`).
  static GameObject& Create(std::string name = "GameObject", Transform* parent = nullptr);
  ~GameObject() override;

  const std::string& name() const { return *name_; }
  void SetName(std::string_view name) { name_ = &SharedName(name); }
  const std::string& tag() const { return *tag_; }
  void SetTag(std::string_view tag) { tag_ = &SharedName(tag); }
  bool CompareTag(std::string_view tag) const { return *tag_ == tag; }
  int layer() const { return layer_; }
  void SetLayer(int layer);

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  Transform& transform() const { return *transform_; }
  World& world() const { return *world_; }
  // The build index of the scene this object belongs to (see World for the special ones).
  int scene() const { return scene_; }

  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    component->frameTable_ = &FrameTableOf<T>::kTable;
    T& ref = *component;
    Attach(std::move(component));
    return ref;
  }

  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_)
      if (auto* hit = dynamic_cast<T*>(c.get()); hit && !c->destroyQueued_) return hit;
    return nullptr;
  }
  template <class T>
  bool TryGetComponent(T*& out) const {
    out = GetComponent<T>();
    return out != nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
      if (auto* hit = dynamic_cast<T*>(c.get()); hit && !c->destroyQueued_) out.push_back(hit);
    return out;
  }
  // Depth-first, this object first, children in sibling order.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* hit = GetComponent<T>()) return hit;
    for (Transform* child : transform_->children())
      if (T* hit = child->gameObject().GetComponentInChildren<T>(includeInactive)) return hit;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive);
    return out;
  }
  // This object first, then each parent up to the root.
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const {
    for (const Transform* t = transform_; t; t = t->parent()) {
      const GameObject& go = t->gameObject();
      if (!includeInactive && !go.activeInHierarchy_) continue;
      if (T* hit = go.GetComponent<T>()) return hit;
    }
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

 private:
  friend class World;
  friend class Transform;
  GameObject(World& world, std::string_view name);
  void Attach(std::unique_ptr<Component> component);
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (const auto& c : components_)
      if (auto* hit = dynamic_cast<T*>(c.get()); hit && !c->destroyQueued_) out.push_back(hit);
    for (Transform* child : transform_->children()) child->gameObject().CollectInChildren(out, includeInactive);
  }

  World* world_;
  const std::string* name_;  // shared with every object of that name
  const std::string* tag_;
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool constructed_ = false;  // false while a template or scene builder is still making it
  bool destroyQueued_ = false;
  int scene_ = 0;
  std::size_t storageIndex_ = 0;
  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}

}  // namespace engine
