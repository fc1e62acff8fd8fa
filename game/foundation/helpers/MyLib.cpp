/*
 * Helpers for scene objects: changing the look of a whole hierarchy, aiming and stretching
 * objects, reusing copies from a list, and following a target over several frames. The look
 * changes pass a visitor to one recursive walk. PropertiesSceneObject keeps what must outlast a
 * call, namely the base sorting order and the mark of a pooled copy. Each followed object carries
 * one MyLib component, whose moveTo handle holds its current follow so that a new follow or Stop
 * can end it.
 */
#include "game/foundation/helpers/MyLib.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/foundation/helpers/PropertiesSceneObject.h"

using engine::GameObject;
using engine::Vector3;

namespace {

// A smooth follow covers a fraction of the remaining gap per frame and may never close it fully,
// so being this near counts as arrival.
constexpr float kArrivedDistance = 0.1f;
constexpr int kLeastSystemMemory = 1001;
constexpr int kGraphicsMemoryAbove = 512;

// The object first, then every child in child order, depth first.
template <class Visit>
void ForEachInHierarchy(GameObject& object, const Visit& visit) {
  visit(object);
  for (engine::Transform* child : object.transform().children()) ForEachInHierarchy(child->gameObject(), visit);
}

// Reuses an existing component, so a base order stored there survives.
PropertiesSceneObject& PropertiesOf(GameObject& object) {
  if (auto* properties = object.GetComponent<PropertiesSceneObject>()) return *properties;
  return object.AddComponent<PropertiesSceneObject>();
}

// Works on labels, sprites and materials alike; red, green and blue are read back and kept.
template <class Colored>
void SetAlpha(Colored& target, float alpha) {
  engine::Color color = target.color();
  color.a = alpha;
  target.SetColor(color);
}

// A new copy of the template, active, named as the template.
GameObject* NewCopy(const engine::Template& source) {
  GameObject* copy = engine::Instantiate(source);
  if (copy) copy->SetActive(true);
  return copy;
}

// Entries whose object is gone are passed over but stay in the list. Activating the match before
// returning it keeps the next call from handing out the same object.
GameObject* FirstInactive(std::vector<engine::Ref<GameObject>>& listPulling) {
  for (const engine::Ref<GameObject>& entry : listPulling)
    if (entry && !entry->activeSelf()) {
      entry->SetActive(true);
      return entry.get();
    }
  return nullptr;
}

// When no copy can be made, the list stays unchanged.
GameObject* AddPooledCopy(std::vector<engine::Ref<GameObject>>& listPulling, const engine::Template& source) {
  GameObject* copy = NewCopy(source);
  if (!copy) return nullptr;
  listPulling.emplace_back(copy);
  PropertiesOf(*copy).pulling = true;
  return copy;
}

}  // namespace

void MyLib::SetLayer(GameObject& target, int layer) {
  ForEachInHierarchy(target, [layer](GameObject& object) {
    auto* sprite = object.GetComponent<engine::SpriteRenderer>();
    if (!sprite) return;
    auto* properties = object.GetComponent<PropertiesSceneObject>();
    if (!properties) {
      // The sprite's own order is stored before any offset, so repeated calls do not add up: order
      // 3 with layer 10 gives 13, then layer 20 gives 23, not 33.
      properties = &object.AddComponent<PropertiesSceneObject>();
      properties->layer = sprite->sortingOrder();
    }
    sprite->SetSortingOrder(properties->layer + layer);
  });
}

void MyLib::ChangeMatetiral(GameObject& target, const engine::MaterialPtr& material) {
  ForEachInHierarchy(target, [&material](GameObject& object) {
    if (auto* renderer = object.GetComponent<engine::Renderer>()) renderer->SetMaterial(material);
  });
}

void MyLib::TintColor(GameObject& target, engine::Color color) {
  ForEachInHierarchy(target, [color](GameObject& object) {
    if (auto* renderer = object.GetComponent<engine::Renderer>()) renderer->material().SetColor(color);
  });
}

void MyLib::FadeOpacity(GameObject& target, float alpha) {
  ForEachInHierarchy(target, [alpha](GameObject& object) {
    // The first match wins: an object with both a label and a sprite has just its label faded.
    if (auto* label = object.GetComponent<engine::TextLabel>()) {
      SetAlpha(*label, alpha);
    } else if (auto* sprite = object.GetComponent<engine::SpriteRenderer>()) {
      SetAlpha(*sprite, alpha);
    } else if (auto* renderer = object.GetComponent<engine::Renderer>()) {
      if (renderer->material().HasProperty("_color")) SetAlpha(renderer->material(), alpha);
    }
  });
}

float MyLib::LookAt(engine::Transform& current, Vector3 targetPosition, float angleOffset) {
  Vector3 from = current.position();
  engine::Vector2 toTarget(targetPosition.x - from.x, targetPosition.y - from.y);
  float angle = engine::Vector2::Angle(engine::Vector2::right(), toTarget);  // 0 for the object's own position
  // The measured angle has no sign, so targets below are negated: straight down measures 90 and
  // becomes -90. The offset is added after this, and the sum is not wrapped to a range.
  if (targetPosition.y < from.y) angle = -angle;
  current.SetRotation(engine::Quaternion::Euler(0, 0, angle + angleOffset));
  return angle + angleOffset;
}

float MyLib::LookAt(engine::Transform& current, const engine::Transform& target, float angleOffset) {
  return LookAt(current, target.position(), angleOffset);
}

void MyLib::ConnectSceneObject(engine::Transform& fill, Vector3 positionStart, Vector3 positionEnd, float angleOffset,
                               bool pivot, bool isScale) {
  // The position must be set before LookAt, which measures the direction from where the object
  // stands.
  fill.SetPosition(pivot ? (positionStart + positionEnd) * 0.5f : positionStart);
  LookAt(fill, positionEnd, angleOffset);
  if (isScale) {
    Vector3 scale = fill.localScale();
    // The gap is matched when the object is one unit long at scale 1 and its parents are unscaled.
    scale.x = Vector3::Distance(positionStart, positionEnd);
    fill.SetLocalScale(scale);
  }
}

GameObject* MyLib::PullingObject(std::vector<engine::Ref<GameObject>>& listPulling, const engine::Template& source) {
  // A reused object is returned without looking at the template, so one list should hold copies of
  // one template.
  if (GameObject* reused = FirstInactive(listPulling)) return reused;
  return AddPooledCopy(listPulling, source);
}

GameObject* MyLib::PullingObject(std::vector<engine::Ref<GameObject>>& listPulling, const engine::Template& source,
                                 bool activeObject) {
  GameObject* object = PullingObject(listPulling, source);
  // With false, the object is back among the inactive ones, and the next call can return it again
  // unless it is activated first.
  if (object) object->SetActive(activeObject);
  return object;
}

GameObject* MyLib::PullingObject(std::vector<engine::Ref<GameObject>>& listPulling, int maxCountList,
                                 const engine::Template& source) {
  if (GameObject* reused = FirstInactive(listPulling)) return reused;
  // The cast keeps the comparison signed, so a limit of zero or below means no room; unsigned, -1
  // would become a huge limit.
  if (static_cast<int>(listPulling.size()) < maxCountList) return AddPooledCopy(listPulling, source);
  // A copy beyond the limit is neither listed nor marked, so deactivating it does not make it
  // available for reuse.
  return NewCopy(source);
}

MyLib& MyLib::On(engine::Transform& current) {
  if (auto* lib = current.gameObject().GetComponent<MyLib>()) return *lib;
  return current.gameObject().AddComponent<MyLib>();
}

void MyLib::MoveFolow(engine::Transform& current, engine::Transform* target, float speed, bool smooth,
                      EvenDelegate AfterMove, Condition condition) {
  MyLib& lib = On(current);
  // The earlier follow ends first; otherwise two routines would move the same object. Being cut
  // off, it does not reach its AfterMove call.
  lib.StopRoutine(lib.moveTo);
  lib.moveTo = lib.StartRoutine(lib.Follow(target, speed, smooth, std::move(AfterMove), std::move(condition)));
}

void MyLib::Stop(engine::Transform& current) {
  MyLib& lib = On(current);
  lib.StopRoutine(lib.moveTo);
}

// Target handle and callbacks are taken by value because the routine outlives the call that starts
// it.
engine::Routine MyLib::Follow(engine::Ref<engine::Transform> target, float speed, bool smooth, EvenDelegate afterMove,
                              Condition condition) {
  engine::Transform& mover = transform();
  Vector3 end = mover.position();
  if (target) end = {target->position().x, target->position().y, mover.position().z};
  // The target is tested again after every wait, since it may be destroyed between frames. An
  // empty condition sets no limit.
  while ((!condition || condition()) && target && Vector3::Distance(mover.position(), end) > kArrivedDistance) {
    end = target->position();
    const float frameTime = engine::Time::deltaTime();
    const Vector3 before = mover.position();
    // Clamping stops a long frame from overshooting: speed 10 over 0.2 s gives 2, cut to 1, which
    // lands on the target. In the other branch, a negative speed counts as 0.
    const Vector3 next = smooth ? Vector3::Lerp(before, end, engine::Mathf::Clamp01(speed * frameTime))
                                : Vector3::MoveTowards(before, end, std::max(speed * frameTime, 0.f));
    mover.SetPosition(next);
    // Time passed and the mover did not move: it never will (no speed), so the follow ends.
    if (frameTime > 0 && next == before) break;
    // A frame in which no time passed also gets here, so a paused game keeps the follow waiting.
    co_await engine::NextFrame{};
  }
  // Runs however the loop ended: arrival, a false condition, no movement or a lost target. Null is
  // passed in the last case.
  if (afterMove) afterMove(target ? &target->gameObject() : nullptr);
}

std::vector<engine::Collider2D*> MyLib::CollidersAt(engine::Vector2 position) {
  return engine::Physics2D::OverlapPointAll(position);
}

bool MyLib::HasCollider(std::string_view nameObject, engine::Vector2 position) {
  std::vector<engine::Collider2D*> here = CollidersAt(position);
  return std::any_of(here.begin(), here.end(),
                     [nameObject](engine::Collider2D* c) { return c->gameObject().name() == nameObject; });
}

Vector3 MyLib::GetOutSide(Vector3 position, Vector3 positionTarget, float distance) {
  float d = Vector3::Distance(position, positionTarget);
  // The offset is stretched from d to d + distance: from (0, 0) to (3, 4) with distance 2 the
  // factor is 7 / 5, giving (4.2, 5.6).
  return position + (positionTarget - position) * ((d + distance) / d);
}

// A double avoids the integer overflow that starts at 13!. Values below 2 skip the loop and give
// 1.
double MyLib::Factorial(int n) {
  double product = 1;
  for (int k = 2; k <= n; ++k) product *= k;
  return product;
}

// The chosen count comes first: Combination(2, 5) is 120 / (2 * 6) = 10.
float MyLib::Combination(int k, int n) { return static_cast<float>(Factorial(n) / (Factorial(k) * Factorial(n - k))); }

bool MyLib::CheckDevice() {
  const engine::AppInfo& device = engine::World::Current().app();
  // The two limits differ at the edge: a system value of 1001 passes, a graphics value of 512 does
  // not.
  return device.systemMemorySize >= kLeastSystemMemory && device.graphicsMemorySize > kGraphicsMemoryAbove;
}

void MyLib::DestroySceneObject(GameObject& obj) { engine::Destroy(obj); }
