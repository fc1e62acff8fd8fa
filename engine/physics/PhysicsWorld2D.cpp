#include "engine/physics/PhysicsWorld2D.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefetch.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/ShapeTests.h"

namespace engine {
namespace {

constexpr std::uint32_t kNoSlot = 0xffffffffu;

GridBox Union(const GridBox& a, const GridBox& b) {
  if (a.empty()) return b;
  if (b.empty()) return a;
  return {std::min(a.minX, b.minX), std::min(a.minY, b.minY), std::max(a.maxX, b.maxX), std::max(a.maxY, b.maxY)};
}

// A shape placed at an infinite or undefined position takes part in nothing.
GridBox FiniteOnly(GridBox box) {
  return std::isfinite(box.maxX - box.minX + box.maxY - box.minY) ? box : GridBox{};
}

}  // namespace

GridBox PhysicsWorld2D::BoxOf(const b2AABB& box) {
  return FiniteOnly({box.lowerBound.x, box.lowerBound.y, box.upperBound.x, box.upperBound.y});
}

PhysicsWorld2D::PhysicsWorld2D(World& world) : world_(world) {}

PhysicsWorld2D::~PhysicsWorld2D() {
  for (Collider2D* c : colliders_)
    if (c) {
      Unwatch(*c);
      c->physics_ = nullptr;
      c->proxy_ = -1;
    }
}

PhysicsWorld2D& PhysicsWorld2D::Of(World& world) {
  if (auto* physics = world.services().Find<PhysicsWorld2D>()) return *physics;
  return world.services().Set(std::make_unique<PhysicsWorld2D>(world));
}

PhysicsWorld2D& PhysicsWorld2D::Current() { return Of(World::Current()); }

void PhysicsWorld2D::SetGrid(Rect area, float cellSize) {
  grid_.Configure(area, cellSize);
  synced_ = false;
}

// ---------------------------------------------------------------- membership

void PhysicsWorld2D::Register(Collider2D& collider) {
  if (collider.physics_) return;
  auto slot = static_cast<std::uint32_t>(colliders_.size());
  // A slot has a record in each of these lists, about 200 bytes in all: they grow by half, not
  // double, so a field full of bullets leaves less of them unused.
  if (colliders_.size() == colliders_.capacity()) {
    const std::size_t room = std::max<std::size_t>(16, colliders_.size() + colliders_.size() / 2);
    auto reserve = [room](auto&... lists) { (lists.reserve(room), ...); };
    reserve(colliders_, boxes_, placings_, shapes_, receivers_, layers_, triggers_, orders_, stamps_);
  }
  colliders_.push_back(&collider);
  boxes_.emplace_back();
  placings_.push_back({.transform = &collider.transform()});
  shapes_.emplace_back();
  receivers_.emplace_back();
  layers_.push_back(0);
  triggers_.push_back(0);
  orders_.push_back(collider.serial_);
  stamps_.push_back(0);
  collider.physics_ = this;
  collider.proxy_ = static_cast<int>(slot);
  Watch(collider);
  MarkPending(slot);
}

void PhysicsWorld2D::Unregister(Collider2D& collider) {
  if (collider.physics_ != this) return;
  auto slot = static_cast<std::uint32_t>(collider.proxy_);
  Unwatch(collider);
  Forget(collider);
  EndContactsOf(slot, collider);
}

// Also when the collider is freed with its world, whose transforms may be gone already: it is
// not unwatched then.
void PhysicsWorld2D::Forget(Collider2D& collider) {
  auto slot = static_cast<std::size_t>(collider.proxy_);
  colliders_[slot] = nullptr;
  movedLayers_ |= 1u << layers_[slot];
  boxes_[slot] = {};
  placings_[slot] = {};
  shapes_[slot] = {};
  ++vacated_;
  extentStale_ = true;
  collider.physics_ = nullptr;
  collider.proxy_ = -1;
}

void PhysicsWorld2D::Watch(Collider2D& collider) {
  Transform& t = collider.transform();
  collider.nextWatcher_ = static_cast<Collider2D*>(t.firstWatcher());
  t.SetFirstWatcher(&collider);
  t.CountWatchers(1);
}

void PhysicsWorld2D::Unwatch(Collider2D& collider) {
  Transform& t = collider.transform();
  if (t.firstWatcher() == &collider) {
    t.SetFirstWatcher(collider.nextWatcher_);
  } else {
    auto* before = static_cast<Collider2D*>(t.firstWatcher());
    while (before && before->nextWatcher_ != &collider) before = before->nextWatcher_;
    if (!before) return;
    before->nextWatcher_ = collider.nextWatcher_;
  }
  collider.nextWatcher_ = nullptr;
  t.CountWatchers(-1);
}

void PhysicsWorld2D::Reshaped(Collider2D& collider) { MarkPending(static_cast<std::uint32_t>(collider.proxy_)); }

void PhysicsWorld2D::MarkPending(std::uint32_t slot) {
  if (placings_[slot].pending) return;
  placings_[slot].pending = true;
  pending_.push_back(slot);
}

void PhysicsWorld2D::AddBody(Rigidbody2D& body) { bodies_.push_back(&body); }

void PhysicsWorld2D::RemoveBody(Rigidbody2D& body) { std::erase(bodies_, &body); }

// ---------------------------------------------------------------- placing

PlacedShape PhysicsWorld2D::Placed(std::uint32_t slot) const {
  const Shape& shape = shapes_[slot];
  const Vector2 at = placings_[slot].position;
  return {{shape.primitives, shape.count}, ToB2(Pose2D{at.x, at.y, shape.c, shape.s})};
}

// The shape's placement follows from the world pose alone, so a slot whose world rotation and
// scale are bit for bit those it was placed with needs only its new position; for a transform
// under a parent (a pooled object under its pool) they are read through the parents.
bool PhysicsWorld2D::SameFrame(const Placing& placing, const Transform::Pose& pose) {
  return std::memcmp(&pose.rotation, &placing.rotation, sizeof pose.rotation) == 0 &&
         std::memcmp(&pose.scale, &placing.scale, sizeof placing.scale) == 0;
}

// A slot whose collider changed nothing but its position is placed without reading the collider:
// what else it gives (shape, trigger flag, body) only changes through calls that mark the slot
// pending, and so does a change of its object's layer or components, after which they are read
// again.
void PhysicsWorld2D::SyncSlot(std::uint32_t slot, const Transform& transform) {
  movedLayers_ |= 1u << layers_[slot];
  Placing& placing = placings_[slot];
  const Transform::Pose& pose = transform.worldPose();
  if (!placing.pending && SameFrame(placing, pose)) placing.position = {pose.position.x, pose.position.y};
  else ReadCollider(slot);
  PlaceBox(slot);
  if (!placing.pending) return;
  layers_[slot] = static_cast<std::uint8_t>(receivers_[slot].object->layer() & 31);
  movedLayers_ |= 1u << layers_[slot];
}

void PhysicsWorld2D::ReadCollider(std::uint32_t slot) {
  Collider2D& c = *colliders_[slot];
  Pose2D pose;
  c.RefreshPlacement(pose);
  shapes_[slot] = {pose.c, pose.s, c.primitives_.data(), static_cast<std::uint32_t>(c.primitives_.size())};
  Rigidbody2D* body = c.attachedRigidbody();
  GameObject* bodyObject = body ? &body->gameObject() : nullptr;
  NoteReceivers(slot, c.gameObject(), bodyObject == &c.gameObject() ? nullptr : bodyObject);
  triggers_[slot] = c.isTrigger();
  const Transform::Pose& world = c.transform().worldPose();
  Placing& placing = placings_[slot];
  placing.position = {pose.x, pose.y};
  placing.rotation = world.rotation;
  placing.scale = {world.scale.x, world.scale.y};
  placing.turned = TurnedBoundsOf(c.primitives_, pose);
}

// What a notice to the slot will call, as far as kCalledAhead goes: the components of the
// object but its transform and the collider itself, then those of the body's object.
void PhysicsWorld2D::NoteReceivers(std::uint32_t slot, GameObject& object, GameObject* bodyObject) {
  Receivers& to = receivers_[slot];
  to = {&object,
        bodyObject,
        object.components().data(),
        bodyObject ? bodyObject->components().data() : nullptr,
        {},
        object.components().size()};
  std::size_t noted = 0;
  auto note = [&](const GameObject& from, const Component* skipped) {
    const auto& list = from.components();
    for (std::size_t k = 1; k < list.size() && noted < kCalledAhead; ++k)
      if (list[k].get() != skipped) to.called[noted++] = list[k].get();
  };
  note(object, colliders_[slot]);
  if (bodyObject) note(*bodyObject, nullptr);
}

// A single circle or polygon is boxed from its kept turned box in registers, straight into the
// slot's box; any other shape from its primitives.
void PhysicsWorld2D::PlaceBox(std::uint32_t slot) {
  const Placing& placing = placings_[slot];
  if (!placing.turned.kept()) [[unlikely]] {
    boxes_[slot] = PrimitivesBox(slot);
    return;
  }
  boxes_[slot] = FiniteOnly(placing.turned.At(placing.position));
}

GridBox PhysicsWorld2D::PrimitivesBox(std::uint32_t slot) const {
  return shapes_[slot].count == 0 ? GridBox{} : BoxOf(ShapeBounds(Placed(slot)));
}

// Each slot is placed as its moved transform comes out of the log, while the transform is
// still in the cache from the log's own look at it; a slot reached twice (under a moved parent
// too) is placed again from the same pose.
bool PhysicsWorld2D::TakeChanges() {
  bool changed = false;
  world_.TakeChanges([&](const Transform& transform, std::uint8_t changes) {
    if (changes & World::kObjectChanged)
      for (auto* c = static_cast<Collider2D*>(transform.firstWatcher()); c; c = c->nextWatcher_)
        if (c->physics_ == this) MarkPending(static_cast<std::uint32_t>(c->proxy_));
    if (changes & World::kMoved) changed |= PlaceMovedUnder(transform);
  });
  return changed;
}

// The log comes mostly in slot order, as bullets move in the order they were fired: when the
// slot after the last one placed has this transform, and nothing else watches it or lies under
// it, that slot is placed without reading its collider. Otherwise the watchers are walked; the
// children are looked at only when some watcher lies under them, as seldom for a bullet.
bool PhysicsWorld2D::PlaceMovedUnder(const Transform& transform) {
  if (transform.watchers() == 1 && nextLogged_ < placings_.size() && placings_[nextLogged_].transform == &transform)
    return PlaceLogged(nextLogged_, transform);
  bool changed = false;
  std::uint32_t own = 0;
  for (auto* c = static_cast<Collider2D*>(transform.firstWatcher()); c; c = c->nextWatcher_, ++own)
    if (c->physics_ == this) changed |= PlaceLogged(static_cast<std::uint32_t>(c->proxy_), transform);
  if (transform.watchers() == own) return changed;
  for (const Transform* child : transform.children())
    if (child->watchers() != 0) changed |= PlaceMovedUnder(*child);
  return changed;
}

// Pending slots are left to the pending pass, which reads them in full.
bool PhysicsWorld2D::PlaceLogged(std::uint32_t slot, const Transform& transform) {
  nextLogged_ = slot + 1;
  if (placings_[slot].pending) return false;
  SyncSlot(slot, transform);
  return true;
}

// Only what the world logged as moved or changed is placed again; the other slots keep their
// boxes untouched.
void PhysicsWorld2D::SyncAll(bool compact) {
  if (compact) Compact();
  bool changed = TakeChanges() || !synced_;
  for (std::uint32_t slot : pending_) {
    if (Collider2D* c = colliders_[slot]) {
      SyncSlot(slot, c->transform());
      changed = true;
    }
    placings_[slot].pending = false;
  }
  pending_.clear();
  if (changed) {
    gridStale_ = true;
    extentStale_ = true;
  }
  synced_ = true;
  syncedFrame_ = world_.time().frameCount();
}

const GridBox& PhysicsWorld2D::Extent() {
  if (extentStale_) {
    extent_ = {};
    for (std::uint32_t slot = 0; slot < colliders_.size(); ++slot)
      if (colliders_[slot]) extent_ = Union(extent_, boxes_[slot]);
    extentStale_ = false;
  }
  return extent_;
}

void PhysicsWorld2D::SyncTransforms() { SyncAll(false); }

// Closes the gaps left by colliders that left; contacts follow their colliders' new slots.
// Compacting moves every slot after the first hole and tells each collider its new slot, so it
// waits until an eighth of the slots are empty; until then placing and pair finding skip holes.
void PhysicsWorld2D::Compact() {
  if (vacated_ == 0 || vacated_ * 8 < colliders_.size()) return;
  vacated_ = 0;
  remap_.assign(colliders_.size(), kNoSlot);
  std::uint32_t kept = 0;
  for (std::uint32_t slot = 0; slot < colliders_.size(); ++slot) {
    Collider2D* c = colliders_[slot];
    if (!c) continue;
    remap_[slot] = kept;
    colliders_[kept] = c;
    orders_[kept] = orders_[slot];
    boxes_[kept] = boxes_[slot];
    layers_[kept] = layers_[slot];
    placings_[kept] = placings_[slot];
    shapes_[kept] = shapes_[slot];
    receivers_[kept] = receivers_[slot];
    triggers_[kept] = triggers_[slot];
    c->proxy_ = static_cast<int>(kept);
    ++kept;
  }
  colliders_.resize(kept);
  boxes_.resize(kept);
  placings_.resize(kept);
  shapes_.resize(kept);
  receivers_.resize(kept);
  layers_.resize(kept);
  triggers_.resize(kept);
  orders_.resize(kept);
  stamps_.assign(kept, 0);
  stamp_ = 0;
  gridStale_ = true;
  std::size_t stillPending = 0;
  for (std::uint32_t slot : pending_)
    if (remap_[slot] != kNoSlot) pending_[stillPending++] = remap_[slot];
  pending_.resize(stillPending);
  for (Contact& contact : contacts_)
    if (!contact.removed) {
      contact.a = remap_[contact.a];
      contact.b = remap_[contact.b];
    }
  contactStart_.clear();
  contactList_.clear();
}

void PhysicsWorld2D::EnsureQueryable() {
  if (!synced_ || !world_.inFrame() || syncedFrame_ != world_.time().frameCount()) {
    SyncAll(false);
    return;
  }
  for (std::uint32_t slot : pending_)
    if (Collider2D* c = colliders_[slot]) {
      SyncSlot(slot, c->transform());
      extentStale_ = true;
    }
}

// ---------------------------------------------------------------- stepping

void PhysicsWorld2D::Step(float deltaTime) {
  if (stepping_) {
    Log::Error("a physics step was asked for inside a physics step's notices");
    return;
  }
  stepping_ = true;
  for (Rigidbody2D* body : bodies_) body->Integrate(deltaTime);
  SyncAll(true);
  FindContacts();
  Commit();
  IndexContacts();
  Deliver();
  notices_.clear();
  noticeCursor_ = 0;
  stepping_ = false;
}

}  // namespace engine
