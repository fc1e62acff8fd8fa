#include "engine/physics/PhysicsWorld2D.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ComponentCalls.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/ShapeTests.h"

namespace engine {
namespace {

constexpr std::uint32_t kNoSlot = 0xffffffffu;

std::uint64_t PairKey(std::uint32_t lowerOrder, std::uint32_t higherOrder) {
  return (static_cast<std::uint64_t>(lowerOrder) << 32) | higherOrder;
}

// A shape placed at an infinite or undefined position takes part in nothing.
GridBox BoxOf(const b2AABB& box) {
  GridBox out{box.lowerBound.x, box.lowerBound.y, box.upperBound.x, box.upperBound.y};
  return std::isfinite(out.maxX - out.minX + out.maxY - out.minY) ? out : GridBox{};
}

GridBox Union(const GridBox& a, const GridBox& b) {
  if (a.empty()) return b;
  if (b.empty()) return a;
  return {std::min(a.minX, b.minX), std::min(a.minY, b.minY), std::max(a.maxX, b.maxX), std::max(a.maxY, b.maxY)};
}

// The notice method for the phase: Enter, Stay or Exit.
template <class Note, class Phase>
auto NoticeFor(Phase phase, void (Component::*enter)(Note&), void (Component::*stay)(Note&),
               void (Component::*exit)(Note&)) {
  return phase == Phase::Enter ? enter : phase == Phase::Stay ? stay : exit;
}

}  // namespace

PhysicsWorld2D::PhysicsWorld2D(World& world) : world_(world) {}

PhysicsWorld2D::~PhysicsWorld2D() {
  for (Collider2D* c : colliders_)
    if (c) {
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
  colliders_.push_back(&collider);
  boxes_.emplace_back();
  placements_.emplace_back();
  receivers_.emplace_back();
  layers_.push_back(0);
  triggers_.push_back(0);
  orders_.push_back(collider.serial_);
  stamps_.push_back(0);
  pendingFlags_.push_back(0);
  collider.physics_ = this;
  collider.proxy_ = static_cast<int>(slot);
  MarkPending(slot);
}

void PhysicsWorld2D::Unregister(Collider2D& collider) {
  if (collider.physics_ != this) return;
  auto slot = static_cast<std::uint32_t>(collider.proxy_);
  Forget(collider);
  EndContactsOf(slot, collider);
}

void PhysicsWorld2D::Forget(Collider2D& collider) {
  auto slot = static_cast<std::size_t>(collider.proxy_);
  colliders_[slot] = nullptr;
  boxes_[slot] = {};
  placements_[slot] = {};
  ++vacated_;
  collider.physics_ = nullptr;
  collider.proxy_ = -1;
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
  return {{p.pieces, p.count}, ToB2(p.pose)};
}

void PhysicsWorld2D::SyncSlot(std::uint32_t slot) {
  Collider2D& c = *colliders_[slot];
  c.RefreshPlacement();
  placements_[slot] = {c.pose_, c.pieces_.data(), static_cast<std::uint32_t>(c.pieces_.size())};
  Rigidbody2D* body = c.attachedRigidbody();
  GameObject* bodyObject = body ? &body->gameObject() : nullptr;
  receivers_[slot] = {&c.gameObject(), bodyObject == &c.gameObject() ? nullptr : bodyObject};
  layers_[slot] = static_cast<std::uint8_t>(c.gameObject().layer());
  triggers_[slot] = c.isTrigger();
  boxes_[slot] = c.pieces_.empty() ? GridBox{} : BoxOf(ShapeBounds(Placed(slot)));
  extent_ = Union(extent_, boxes_[slot]);
}

// Placing reads each collider, its object, its transform and its shape, all scattered over the
// heap; they are asked for in stages some slots ahead, each stage following a pointer the
// previous one brought in.
void PhysicsWorld2D::PrefetchSlot(std::size_t slot, int stage) const {
  if (slot >= colliders_.size() || !colliders_[slot]) return;
  const Collider2D& c = *colliders_[slot];
  if (stage == 0) {
    __builtin_prefetch(&c);
    __builtin_prefetch(reinterpret_cast<const char*>(&c) + 64);
  } else if (stage == 1) {
    __builtin_prefetch(&c.gameObject());
    __builtin_prefetch(reinterpret_cast<const char*>(&c.gameObject()) + 64);
    __builtin_prefetch(c.pieces_.data());
  } else {
    __builtin_prefetch(&c.gameObject().transform());
    __builtin_prefetch(reinterpret_cast<const char*>(&c.gameObject().transform()) + 64);
    if (!c.pieces_.empty()) __builtin_prefetch(c.pieces_.front().shape.get());
  }
}

void PhysicsWorld2D::SyncAll(bool compact) {
  if (compact) Compact();
  extent_ = {};
  for (std::uint32_t slot = 0; slot < colliders_.size(); ++slot) {
    PrefetchSlot(slot + 12, 0);
    PrefetchSlot(slot + 8, 1);
    PrefetchSlot(slot + 4, 2);
    if (colliders_[slot]) SyncSlot(slot);
  }
  grid_.Build(boxes_, layers_);
  for (std::uint32_t slot : pending_) pendingFlags_[slot] = 0;
  pending_.clear();
  synced_ = true;
  syncedFrame_ = world_.time().frameCount();
}

void PhysicsWorld2D::SyncTransforms() { SyncAll(false); }

// Closes the gaps left by colliders that left; contacts follow their colliders' new slots.
void PhysicsWorld2D::Compact() {
  if (vacated_ == 0) return;
  vacated_ = 0;
  remap_.assign(colliders_.size(), kNoSlot);
  std::uint32_t kept = 0;
  for (std::uint32_t slot = 0; slot < colliders_.size(); ++slot) {
    Collider2D* c = colliders_[slot];
    if (!c) continue;
    remap_[slot] = kept;
    colliders_[kept] = c;
    orders_[kept] = orders_[slot];
    receivers_[kept] = receivers_[slot];
    c->proxy_ = static_cast<int>(kept);
    ++kept;
  }
  colliders_.resize(kept);
  boxes_.resize(kept);  // boxes, placements, layers and trigger flags are placed afresh after compacting
  placements_.resize(kept);
  receivers_.resize(kept);
  layers_.resize(kept);
  triggers_.resize(kept);
  orders_.resize(kept);
  stamps_.assign(kept, 0);
  stamp_ = 0;
  pendingFlags_.assign(kept, 0);
  pending_.clear();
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
    if (colliders_[slot]) SyncSlot(slot);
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

void PhysicsWorld2D::FindContacts() {
  pairs_.clear();
  grid_.CollectPairs(boxes_, layers_, matrix_, pairs_);
  touching_.clear();
  for (auto [i, j] : pairs_) {
    if (!ShapesOverlap(Placed(i), Placed(j))) continue;
    if (orders_[i] > orders_[j]) std::swap(i, j);
    touching_.push_back({PairKey(orders_[i], orders_[j]), i, j});
  }
  std::sort(touching_.begin(), touching_.end(), [](const Touching& x, const Touching& y) { return x.key < y.key; });
}

// Walks the old and the new contacts in key order: pairs only in the old list end, pairs only
// in the new one begin, pairs in both stay (a pair whose trigger flag changed ends and begins).
void PhysicsWorld2D::Commit() {
  next_.clear();
  notices_.clear();
  ended_.clear();
  auto begin = [&](const Contact& fresh, Phase phase) {
    next_.push_back(fresh);
    notices_.push_back({phase, false, static_cast<std::uint32_t>(next_.size() - 1)});
  };
  auto end = [&](const Contact& old) {
    ended_.push_back(old);
    notices_.push_back({Phase::Exit, false, static_cast<std::uint32_t>(ended_.size() - 1)});
  };
  std::size_t i = 0, j = 0;
  while (i < contacts_.size() || j < touching_.size()) {
    if (i < contacts_.size() && contacts_[i].removed) {
      ++i;
      continue;
    }
    bool onlyOld = j == touching_.size() || (i < contacts_.size() && contacts_[i].key < touching_[j].key);
    if (onlyOld) {
      end(contacts_[i++]);
      continue;
    }
    const Touching& t = touching_[j++];
    Contact fresh{t.key, t.a, t.b, colliders_[t.a], colliders_[t.b], triggers_[t.a] || triggers_[t.b]};
    if (i == contacts_.size() || t.key < contacts_[i].key) {
      begin(fresh, Phase::Enter);
      continue;
    }
    const Contact& old = contacts_[i++];
    if (old.trigger == fresh.trigger) {
      fresh.seenA = old.seenA;
      fresh.seenB = old.seenB;
      begin(fresh, Phase::Stay);
    } else {
      end(old);
      begin(fresh, Phase::Enter);
    }
  }
  contacts_.swap(next_);
}

void PhysicsWorld2D::IndexContacts() {
  contactStart_.assign(colliders_.size() + 1, 0);
  for (const Contact& c : contacts_) {
    ++contactStart_[c.a + 1];
    ++contactStart_[c.b + 1];
  }
  for (std::size_t s = 1; s < contactStart_.size(); ++s) contactStart_[s] += contactStart_[s - 1];
  contactList_.resize(contactStart_.back());
  fill_.assign(contactStart_.begin(), contactStart_.end() - 1);
  for (std::uint32_t k = 0; k < contacts_.size(); ++k) {
    contactList_[fill_[contacts_[k].a]++] = k;
    contactList_[fill_[contacts_[k].b]++] = k;
  }
}

// Delivery walks objects scattered over the heap; asking for the objects of a notice a few
// notices ahead, and for their component lists a little later, hides most of the waiting.
void PhysicsWorld2D::PrefetchReceivers(std::size_t at, bool components) const {
  if (at >= notices_.size() || notices_[at].phase == Phase::Exit) return;
  const Contact& c = contacts_[notices_[at].index];
  for (std::uint32_t slot : {c.a, c.b}) {
    GameObject* object = receivers_[slot].object;
    if (!components) {
      for (std::size_t line = 0; line < sizeof(GameObject); line += 64)
        __builtin_prefetch(reinterpret_cast<const char*>(object) + line);
    } else {
      for (const auto& component : object->components()) __builtin_prefetch(component.get());
    }
  }
}

void PhysicsWorld2D::Deliver() {
  for (noticeCursor_ = 0; noticeCursor_ < notices_.size(); ++noticeCursor_) {
    PrefetchReceivers(noticeCursor_ + 8, false);
    PrefetchReceivers(noticeCursor_ + 4, true);
    Notice& n = notices_[noticeCursor_];
    if (n.phase == Phase::Exit) {
      if (n.done) continue;
      n.done = true;
      TellExit(ended_[n.index]);
      continue;
    }
    Contact& contact = contacts_[n.index];
    if (!contact.trigger) {
      points_.clear();
      ShapeContacts(Placed(contact.a), Placed(contact.b), points_);
    }
    DeliverSide(contact, n.phase, true);
    DeliverSide(contact, n.phase, false);
  }
}

// A side whose collider has left hears nothing more. When the other collider left earlier in
// this delivery, a side still to hear its enter hears it, then the exit, so it never holds a
// contact that is gone; a stay of a contact that ended is dropped (the exit went out already).
void PhysicsWorld2D::DeliverSide(Contact& contact, Phase phase, bool sideA) {
  if (!colliders_[sideA ? contact.a : contact.b]) return;
  bool& heard = sideA ? contact.seenA : contact.seenB;
  if (!contact.removed) {
    Tell(contact, sideA, phase, points_, &heard, &contact.removed);
    return;
  }
  if (phase != Phase::Enter) return;
  Tell(contact, sideA, Phase::Enter, points_, &heard, nullptr);
  if (heard) Tell(contact, sideA, Phase::Exit, {}, &heard, nullptr);
}

// The collider is gone from the slots already; its contacts end now.
void PhysicsWorld2D::EndContactsOf(std::uint32_t slot, Collider2D& leaving) {
  if (slot + 1 < contactStart_.size())
    for (std::uint32_t at = contactStart_[slot]; at < contactStart_[slot + 1]; ++at) {
      Contact& contact = contacts_[contactList_[at]];
      if (contact.removed) continue;
      contact.removed = true;
      TellExit(contact);
    }
  // Pairs that came apart in the step being delivered and were not told yet.
  for (std::size_t at = noticeCursor_; at < notices_.size(); ++at) {
    Notice& n = notices_[at];
    if (n.phase != Phase::Exit || n.done) continue;
    const Contact& c = ended_[n.index];
    if (c.colliderA != &leaving && c.colliderB != &leaving) continue;
    n.done = true;
    TellExit(c);
  }
}

void PhysicsWorld2D::TellExit(const Contact& contact) {
  bool ignored = false;
  if (contact.seenA) Tell(contact, true, Phase::Exit, {}, &ignored, nullptr);
  if (contact.seenB) Tell(contact, false, Phase::Exit, {}, &ignored, nullptr);
}

// One side of a notice: the components of the collider's object, then those of its body's
// object when that is another one. Points come with normals from a to b.
void PhysicsWorld2D::Tell(const Contact& contact, bool sideA, Phase phase, std::span<const ContactPoint2D> points,
                          bool* heard, const bool* ended) {
  const Receivers& to = receivers_[sideA ? contact.a : contact.b];
  GameObject& object = *to.object;
  if (!object.activeInHierarchy()) return;
  *heard = true;
  Collider2D& self = sideA ? *contact.colliderA : *contact.colliderB;
  Collider2D& other = sideA ? *contact.colliderB : *contact.colliderA;
  auto going = [ended] { return !ended || !*ended; };
  // The collider itself is skipped: collider classes keep the base class's empty notices.
  auto tellBoth = [&](auto&& call) {
    auto unlessSelf = [&](Component& c) {
      if (&c != &self) call(c);
    };
    CallComponents(object, unlessSelf, going);
    if (to.bodyObject) CallComponents(*to.bodyObject, call, going);
  };
  if (contact.trigger) {
    auto notice = NoticeFor(phase, &Component::OnTriggerEnter2D, &Component::OnTriggerStay2D,
                            &Component::OnTriggerExit2D);
    tellBoth([&](Component& c) { (c.*notice)(other); });
    return;
  }
  std::vector<ContactPoint2D> seen(points.begin(), points.end());
  if (sideA)
    for (ContactPoint2D& point : seen) point.normal = -point.normal;  // from the other towards self
  Collision2D collision(other, self, std::move(seen));
  auto notice = NoticeFor(phase, &Component::OnCollisionEnter2D, &Component::OnCollisionStay2D,
                          &Component::OnCollisionExit2D);
  tellBoth([&](Component& c) { (c.*notice)(collision); });
}

// ---------------------------------------------------------------- queries

void PhysicsWorld2D::Candidates(const GridBox& area, bool alongSegment, Vector2 a, Vector2 b, LayerMask mask) {
  gathered_.clear();
  if (alongSegment)
    grid_.CollectAlongSegment(a, b, mask, layers_, gathered_);
  else
    grid_.CollectInBox(area, mask, layers_, gathered_);
  gathered_.insert(gathered_.end(), pending_.begin(), pending_.end());
  if (++stamp_ == 0) {
    std::fill(stamps_.begin(), stamps_.end(), 0);
    stamp_ = 1;
  }
  candidates_.clear();
  for (std::uint32_t slot : gathered_) {
    if (stamps_[slot] == stamp_) continue;
    stamps_[slot] = stamp_;
    if (colliders_[slot] && ((mask >> layers_[slot]) & 1u) && boxes_[slot].Overlaps(area)) candidates_.push_back(slot);
  }
}

std::span<Collider2D* const> PhysicsWorld2D::Overlap(const OverlapQuery& query, LayerMask mask) {
  EnsureQueryable();
  overlapResults_.clear();
  bool point = query.kind == OverlapQuery::Kind::Point;
  std::vector<ShapePiece> shape;
  if (query.kind == OverlapQuery::Kind::Circle) {
    AddCirclePiece(shape, query.center, query.radius);
  } else if (query.kind == OverlapQuery::Kind::Box) {
    b2PolygonShape box;
    box.SetAsBox(std::fabs(query.size.x) * 0.5f, std::fabs(query.size.y) * 0.5f, ToB2(query.center),
                 query.angle * kDeg2Rad);
    box.m_radius = 0;
    shape.push_back({std::make_unique<b2PolygonShape>(box)});
  }
  if (!point && shape.empty()) return {};
  b2Transform identity;
  identity.SetIdentity();
  PlacedShape placed{shape, identity};
  GridBox area = point ? GridBox{query.center.x, query.center.y, query.center.x, query.center.y}
                       : BoxOf(ShapeBounds(placed));
  Candidates(area, false, {}, {}, mask);
  nearest_.clear();
  b2Vec2 center = ToB2(query.center);
  for (std::uint32_t slot : candidates_) {
    PlacedShape target = Placed(slot);
    if (point ? !ShapeContainsPoint(target, center) : !ShapesOverlap(target, placed)) continue;
    nearest_.push_back({colliders_[slot], point ? 0.f : ShapeDistanceToPoint(target, center), orders_[slot]});
  }
  std::sort(nearest_.begin(), nearest_.end(), [](const Nearest& x, const Nearest& y) {
    return x.distance != y.distance ? x.distance < y.distance : x.order < y.order;
  });
  for (const Nearest& hit : nearest_) overlapResults_.push_back(hit.collider);
  return overlapResults_;
}

std::span<const RaycastHit2D> PhysicsWorld2D::Cast(Vector2 start, Vector2 end, LayerMask mask) {
  Vector2 delta = end - start;
  float length = delta.magnitude();
  if (!(length > 1e-6f)) {  // no length: what lies at the start
    std::span<Collider2D* const> here = Overlap({OverlapQuery::Kind::Point, start}, mask);
    castResults_.clear();
    for (Collider2D* c : here) castResults_.push_back({c, start, {}, 0});
    return castResults_;
  }
  EnsureQueryable();
  GridBox area{std::min(start.x, end.x), std::min(start.y, end.y), std::max(start.x, end.x), std::max(start.y, end.y)};
  Candidates(area, true, start, end, mask);
  b2Vec2 p1 = ToB2(start), p2 = ToB2(end);
  Vector2 direction = delta / length;
  castResults_.clear();
  for (std::uint32_t slot : candidates_) {
    PlacedShape target = Placed(slot);
    ShapeCastHit hit;
    if (ShapeContainsPoint(target, p1))
      castResults_.push_back({colliders_[slot], start, -direction, 0});
    else if (ShapeRayCast(target, p1, p2, hit))
      castResults_.push_back({colliders_[slot], start + delta * hit.fraction, FromB2(hit.normal), hit.fraction * length});
  }
  std::sort(castResults_.begin(), castResults_.end(), [](const RaycastHit2D& x, const RaycastHit2D& y) {
    return x.distance != y.distance ? x.distance < y.distance
                                    : x.collider->creationOrder() < y.collider->creationOrder();
  });
  return castResults_;
}

std::span<const RaycastHit2D> PhysicsWorld2D::CastRay(Vector2 origin, Vector2 direction, float distance,
                                                      LayerMask mask) {
  EnsureQueryable();
  float length = 0;
  if (direction.sqrMagnitude() > 1e-12f && distance > 0 && !extent_.empty()) {
    // A ray ends at the farthest corner of all colliders, so it stays short enough to be exact.
    float dx = std::max(std::fabs(extent_.minX - origin.x), std::fabs(extent_.maxX - origin.x));
    float dy = std::max(std::fabs(extent_.minY - origin.y), std::fabs(extent_.maxY - origin.y));
    length = std::min(distance, std::hypot(dx, dy) + 1);
  }
  return Cast(origin, origin + direction.normalized() * length, mask);
}

namespace {
template <class T>
T FirstOf(std::span<T const> results) {
  return results.empty() ? T{} : results.front();
}
}  // namespace

Collider2D* PhysicsWorld2D::OverlapPoint(Vector2 point, LayerMask mask) {
  return FirstOf(Overlap({OverlapQuery::Kind::Point, point}, mask));
}
std::vector<Collider2D*> PhysicsWorld2D::OverlapPointAll(Vector2 point, LayerMask mask) {
  auto found = Overlap({OverlapQuery::Kind::Point, point}, mask);
  return {found.begin(), found.end()};
}
Collider2D* PhysicsWorld2D::OverlapCircle(Vector2 center, float radius, LayerMask mask) {
  return FirstOf(Overlap({OverlapQuery::Kind::Circle, center, radius}, mask));
}
std::vector<Collider2D*> PhysicsWorld2D::OverlapCircleAll(Vector2 center, float radius, LayerMask mask) {
  auto found = Overlap({OverlapQuery::Kind::Circle, center, radius}, mask);
  return {found.begin(), found.end()};
}
int PhysicsWorld2D::OverlapCircle(Vector2 center, float radius, std::span<Collider2D*> results, LayerMask mask) {
  auto found = Overlap({OverlapQuery::Kind::Circle, center, radius}, mask);
  std::size_t n = std::min(found.size(), results.size());
  std::copy_n(found.begin(), n, results.begin());
  return static_cast<int>(n);
}
Collider2D* PhysicsWorld2D::OverlapBox(Vector2 center, Vector2 size, float angle, LayerMask mask) {
  return FirstOf(Overlap({OverlapQuery::Kind::Box, center, 0, size, angle}, mask));
}
std::vector<Collider2D*> PhysicsWorld2D::OverlapBoxAll(Vector2 center, Vector2 size, float angle, LayerMask mask) {
  auto found = Overlap({OverlapQuery::Kind::Box, center, 0, size, angle}, mask);
  return {found.begin(), found.end()};
}
RaycastHit2D PhysicsWorld2D::Linecast(Vector2 start, Vector2 end, LayerMask mask) {
  return FirstOf(Cast(start, end, mask));
}
std::vector<RaycastHit2D> PhysicsWorld2D::LinecastAll(Vector2 start, Vector2 end, LayerMask mask) {
  auto found = Cast(start, end, mask);
  return {found.begin(), found.end()};
}
RaycastHit2D PhysicsWorld2D::Raycast(Vector2 origin, Vector2 direction, float distance, LayerMask mask) {
  return FirstOf(CastRay(origin, direction, distance, mask));
}
std::vector<RaycastHit2D> PhysicsWorld2D::RaycastAll(Vector2 origin, Vector2 direction, float distance,
                                                     LayerMask mask) {
  auto found = CastRay(origin, direction, distance, mask);
  return {found.begin(), found.end()};
}

}  // namespace engine
