#pragma once
// Helpers on scene objects and their children: sorting offsets, materials, colours and
// fading, facing a point, reuse lists, following another object, and point picking.
//
//   MyLib::SetLayer(board, 20);                 // every sprite below draws 20 orders higher
//   MyLib::FadeOpacity(popup, 0.5f);
//   MyLib::MoveFolow(coin.transform(), bar, 12, true, [](engine::GameObject*) { ... }, nullptr);
//
// MyLib is also the component that hosts the follow routine on the moving object.
#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Resources.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Material.h"

class MyLib : public engine::Component {
 public:
  using EvenDelegate = std::function<void(engine::GameObject*)>;
  using Condition = std::function<bool()>;

  // The running follow routine of this object, or empty.
  engine::RoutineHandle moveTo;

  // ---- on an object and all its descendants ----
  // Sorting order = the sprite's own order (remembered on first use) + `layer`.
  static void SetLayer(engine::GameObject& target, int layer);
  static void ChangeMatetiral(engine::GameObject& target, const engine::MaterialPtr& material);
  static void TintColor(engine::GameObject& target, engine::Color color);
  // Sets the alpha of each label, else sprite, else material colour; the rest of the colour stays.
  static void FadeOpacity(engine::GameObject& target, float alpha);

  // Turns the object about z to face the point (right = 0 degrees) plus `angleOffset`;
  // returns that angle.
  static float LookAt(engine::Transform& current, engine::Vector3 targetPosition, float angleOffset);
  static float LookAt(engine::Transform& current, const engine::Transform& target, float angleOffset);
  // Places `fill` at the start (or, with `pivot`, midway), turns it to the end and, with
  // `isScale`, stretches its local x scale to the distance.
  static void ConnectSceneObject(engine::Transform& fill, engine::Vector3 positionStart, engine::Vector3 positionEnd,
                                 float angleOffset, bool pivot, bool isScale);

  // The first inactive object of the list, activated; else a new copy of `source` added to
  // the list and marked as pooled.
  static engine::GameObject* PullingObject(std::vector<engine::Ref<engine::GameObject>>& listPulling,
                                           const engine::Template& source);
  static engine::GameObject* PullingObject(std::vector<engine::Ref<engine::GameObject>>& listPulling,
                                           const engine::Template& source, bool activeObject);
  // As above, but a new copy joins the list only while it holds fewer than `maxCountList`.
  static engine::GameObject* PullingObject(std::vector<engine::Ref<engine::GameObject>>& listPulling, int maxCountList,
                                           const engine::Template& source);

  // Moves `current` after `target` each frame (smooth: eased by `speed` x frame time;
  // otherwise `speed` units per second) while `condition` holds (no condition: always), the
  // target exists and is more than 0.1 away; then calls `AfterMove` with the target. A follow
  // that cannot move any closer (no speed) ends the same way. Replaces a running follow.
  static void MoveFolow(engine::Transform& current, engine::Transform* target, float speed, bool smooth,
                        EvenDelegate AfterMove, Condition condition);
  static void Stop(engine::Transform& current);

  // Whether a 2D collider at the point belongs to an object of that name.
  static bool HasCollider(std::string_view nameObject, engine::Vector2 position);
  // The T of the first 2D collider at the point that has one, or nullptr.
  template <class T>
  static T* GetTypeOnPosition(engine::Vector2 position) {
    for (engine::Collider2D* collider : CollidersAt(position))
      if (T* found = collider->gameObject().GetComponent<T>()) return found;
    return nullptr;
  }
  // The point `distance` beyond `positionTarget` on the ray from `position`; the points differ.
  static engine::Vector3 GetOutSide(engine::Vector3 position, engine::Vector3 positionTarget, float distance);

  static double Factorial(int n);
  static float Combination(int k, int n);
  // At least 1001 MB of memory and more than 512 MB of graphics memory.
  static bool CheckDevice();
  static void DestroySceneObject(engine::GameObject& obj);

 private:
  static std::vector<engine::Collider2D*> CollidersAt(engine::Vector2 position);
  static MyLib& On(engine::Transform& current);
  engine::Routine Follow(engine::Ref<engine::Transform> target, float speed, bool smooth, EvenDelegate afterMove,
                         Condition condition);
};
