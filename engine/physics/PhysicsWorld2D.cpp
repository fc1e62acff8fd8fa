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
    reserve(colliders_, boxes_, placements_, receivers_, framesSeen_, layers_, triggers_, orders_, stamps_,
            pendingFlags_);
  }
  colliders_.push_back(&collider);
  boxes_.emplace_back();
  placements_.emplace_back();
  receivers_.emplace_back();
  framesSeen_.emplace_back();
  layers_.push_back(0);
  triggers_.push_back(0);
  orders_.push_back(collider.serial_);
  stamps_.push_back(0);
  pendingFlags_.push_back(0);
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
  boxes_[slot] = {};
  placements_[slot] = {};
  framesSeen_[slot] = {};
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
  if (pendingFlags_[slot]) return;
  pendingFlags_[slot] = 1;
  pending_.push_back(slot);
}

void PhysicsWorld2D::AddBody(Rigidbody2D& body) { bodies_.push_back(&body); }

void PhysicsWorld2D::RemoveBody(Rigidbody2D& body) { std::erase(bodies_, &body); }

// ---------------------------------------------------------------- placing

PlacedShape PhysicsWorld2D::Placed(std::uint32_t slot) const {
  const Placement& p = placements_[slot];
  return {{p.primitives, p.count}, ToB2(p.pose)};
}

// The shape's placement follows from the world pose alone, so a slot whose world rotation and
// scale are bit for bit those it was placed with needs only its new position; for a transform
// under a parent (a pooled object under its pool) they are read through the parents.
bool PhysicsWorld2D::SameFrame(const FrameSeen& seen, const Transform::Pose& pose) {
  return std::memcmp(&pose.rotation, &seen.rotation, sizeof pose.rotation) == 0 &&
         std::memcmp(&pose.scale, &seen.scale, sizeof pose.scale) == 0;
}

// A slot whose transform and parents have not moved keeps its pose and box. One whose collider
// changed nothing but its position is placed without reading the collider: what else it gives
// (shape, trigger flag, body) only changes through calls that mark the slot pending, and so
// does a change of its object's layer or components, after which they are read again.
bool PhysicsWorld2D::SyncSlot(std::uint32_t slot) {
  FrameSeen& seen = framesSeen_[slot];
  const bool pending = pendingFlags_[slot] != 0;
  bool placed = false;
  const Transform::Pose* pose = seen.transform ? &seen.transform->worldPose() : nullptr;
  if (pending || !pose || pose->stamp != seen.poseStamp) {
    placed = true;
    if (pose && !pending && SameFrame(seen, *pose)) {
      placements_[slot].pose.x = pose->position.x;
      placements_[slot].pose.y = pose->position.y;
      seen.poseStamp = pose->stamp;
    } else {
      ReadCollider(slot);  // takes the stamp with the rest
    }
    PlaceBox(slot);
  }
  if (pending) {
    const Receivers& to = receivers_[slot];
    layers_[slot] = static_cast<std::uint8_t>(to.object->layer());
    const auto& list = to.object->components();
    if (list.data() != to.objectList || list.size() != to.objectListSize)
      NoteReceivers(slot, *to.object, to.bodyObject);
  }
  return placed || pending;
}

void PhysicsWorld2D::ReadCollider(std::uint32_t slot) {
  Collider2D& c = *colliders_[slot];
  Placement& placement = placements_[slot];
  c.RefreshPlacement(placement.pose);
  placement.primitives = c.primitives_.data();
  placement.count = static_cast<std::uint32_t>(c.primitives_.size());
  Rigidbody2D* body = c.attachedRigidbody();
  GameObject* bodyObject = body ? &body->gameObject() : nullptr;
  NoteReceivers(slot, c.gameObject(), bodyObject == &c.gameObject() ? nullptr : bodyObject);
  triggers_[slot] = c.isTrigger();
  const Transform& t = c.transform();
  framesSeen_[slot] = {&t, t.poseStamp(), t.rotation(), t.lossyScale(), TurnedBoundsOf(c.primitives_, placement.pose)};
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
  const TurnedBounds& turned = framesSeen_[slot].turned;
  if (!turned.kept()) [[unlikely]] {
    boxes_[slot] = PrimitivesBox(slot);
    return;
  }
  const Pose2D& pose = placements_[slot].pose;
  boxes_[slot] = FiniteOnly(turned.At({pose.x, pose.y}));
}

GridBox PhysicsWorld2D::PrimitivesBox(std::uint32_t slot) const {
  return placements_[slot].count == 0 ? GridBox{} : BoxOf(ShapeBounds(Placed(slot)));
}

// Each slot is placed as its moved transform comes out of the log, while the transform is
// still in the cache from the log's own look at it: placing a slot whose pose did not change
// since is a no-op, so a slot reached twice (under a moved parent too) costs a compare.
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

// The children are looked at only when some watcher lies under them, as seldom for a bullet.
// Pending slots are left to the pending pass, which reads them in full.
bool PhysicsWorld2D::PlaceMovedUnder(const Transform& transform) {
  bool changed = false;
  std::uint32_t own = 0;
  for (auto* c = static_cast<Collider2D*>(transform.firstWatcher()); c; c = c->nextWatcher_, ++own)
    if (c->physics_ == this)
      if (const auto slot = static_cast<std::uint32_t>(c->proxy_); !pendingFlags_[slot]) changed |= SyncSlot(slot);
  if (transform.watchers() == own) return changed;
  for (const Transform* child : transform.children())
    if (child->watchers() != 0) changed |= PlaceMovedUnder(*child);
  return changed;
}

// Only what the world logged as moved or changed is placed again; the other slots keep their
// boxes untouched.
void PhysicsWorld2D::SyncAll(bool compact) {
  if (compact) Compact();
  bool changed = TakeChanges() || !synced_;
  for (std::uint32_t slot : pending_) {
    if (colliders_[slot]) changed |= SyncSlot(slot);
    pendingFlags_[slot] = 0;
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
    placements_[kept] = placements_[slot];
    receivers_[kept] = receivers_[slot];
    framesSeen_[kept] = framesSeen_[slot];
    triggers_[kept] = triggers_[slot];
    pendingFlags_[kept] = pendingFlags_[slot];
    c->proxy_ = static_cast<int>(kept);
    ++kept;
  }
  colliders_.resize(kept);
  boxes_.resize(kept);
  placements_.resize(kept);
  receivers_.resize(kept);
  framesSeen_.resize(kept);
  layers_.resize(kept);
  triggers_.resize(kept);
  orders_.resize(kept);
  stamps_.assign(kept, 0);
  stamp_ = 0;
  pendingFlags_.resize(kept);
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
    if (colliders_[slot] && SyncSlot(slot)) extentStale_ = true;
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
