// PhysicsWorld2D: the overlap and cast queries.
#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/ShapeTests.h"

namespace engine {

// The step indexes only what its contacts need; the first query that asks for more indexes all.
void PhysicsWorld2D::Candidates(const GridBox& area, bool alongSegment, Vector2 a, Vector2 b, LayerMask mask) {
  if (gridStale_ || !grid_.Covers(mask)) {
    grid_.Build(boxes_, layers_);
    gridStale_ = false;
  }
  gathered_.clear();
  if (alongSegment) grid_.CollectAlongSegment(a, b, mask, layers_, gathered_);
  else grid_.CollectInBox(area, mask, layers_, gathered_);
  // Pending slots are added wherever they lie, so a collider enabled or reshaped since the last
  // placing does not depend on the grid listing it. One may therefore be gathered twice; the
  // stamps below drop the repeat.
  gathered_.insert(gathered_.end(), pending_.begin(), pending_.end());
  // Raising the stamp forgets the previous query's marks without clearing them. After 4294967295
  // it wraps to 0, where marks left from long ago could match again, so all are zeroed and
  // counting restarts at 1.
  if (++stamp_ == 0) {
    std::fill(stamps_.begin(), stamps_.end(), 0);
    stamp_ = 1;
  }
  candidates_.clear();
  for (std::uint32_t slot : gathered_) {
    if (stamps_[slot] == stamp_) continue;
    stamps_[slot] = stamp_;
    // A slot stays empty after its collider leaves until the next compaction, hence the null test.
    // The layer and box tests are cheap and spare the exact shape test.
    if (colliders_[slot] && ((mask >> layers_[slot]) & 1u) && boxes_[slot].Overlaps(area)) candidates_.push_back(slot);
  }
}

// The returned span views overlapResults_, which the next Overlap refills, so a caller that keeps
// the results must copy them. The query shape is built in world coordinates and so is placed with
// the identity transform; a point has no shape and takes its own test.
std::span<Collider2D* const> PhysicsWorld2D::Overlap(const OverlapQuery& query, LayerMask mask) {
  EnsureQueryable();
  overlapResults_.clear();
  bool point = query.kind == OverlapQuery::Kind::Point;
  std::vector<ShapePrimitive> shape;
  if (query.kind == OverlapQuery::Kind::Circle) {
    AddCirclePrimitive(shape, query.center, query.radius);
  } else if (query.kind == OverlapQuery::Kind::Box) {
    // SetAsBox takes half extents: a size of (4, 2) gives 2 and 1. A negative size counts as its
    // absolute value.
    b2PolygonShape box;
    box.SetAsBox(std::fabs(query.size.x) * 0.5f, std::fabs(query.size.y) * 0.5f, ToB2(query.center),
                 query.angle * kDeg2Rad);
    // Box2D gives polygons a small skin radius; zero keeps the query box to its exact size.
    box.m_radius = 0;
    shape.emplace_back(std::make_unique<b2PolygonShape>(box));
  }
  if (!point && shape.empty()) return {};
  b2Transform identity;
  identity.SetIdentity();
  PlacedShape placed{shape, identity};
  GridBox area =
      point ? GridBox{query.center.x, query.center.y, query.center.x, query.center.y} : BoxOf(ShapeBounds(placed));
  Candidates(area, false, {}, {}, mask);
  nearest_.clear();
  b2Vec2 center = ToB2(query.center);
  for (std::uint32_t slot : candidates_) {
    PlacedShape target = Placed(slot);
    if (point ? !ShapeContainsPoint(target, center) : !ShapesOverlap(target, placed)) continue;
    // All point hits get distance 0, so creation order alone sorts them.
    nearest_.push_back({colliders_[slot], point ? 0.f : ShapeDistanceToPoint(target, center), orders_[slot]});
  }
  // The grid yields candidates in no useful order; the creation order breaks ties so that equal
  // distances always come out the same way.
  std::sort(nearest_.begin(), nearest_.end(), [](const Nearest& x, const Nearest& y) {
    return x.distance != y.distance ? x.distance < y.distance : x.order < y.order;
  });
  for (const Nearest& hit : nearest_) overlapResults_.push_back(hit.collider);
  return overlapResults_;
}

std::span<const RaycastHit2D> PhysicsWorld2D::Cast(Vector2 start, Vector2 end, LayerMask mask) {
  Vector2 delta = end - start;
  float length = delta.magnitude();
  // Written as a negation so that a NaN length also lands here instead of being divided by below.
  if (!(length > 1e-6f)) {  // no length: what lies at the start
    std::span<Collider2D* const> here = Overlap({OverlapQuery::Kind::Point, start}, mask);
    castResults_.clear();
    // There is no direction to take a normal from, so it stays zero.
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
    // A start inside the collider is settled before the ray is tried: the hit lies at the start,
    // its normal facing back along the cast.
    if (ShapeContainsPoint(target, p1)) castResults_.push_back({colliders_[slot], start, -direction, 0});
    else if (ShapeRayCast(target, p1, p2, hit))
      castResults_.push_back(
          {colliders_[slot], start + delta * hit.fraction, FromB2(hit.normal), hit.fraction * length});
  }
  std::sort(castResults_.begin(), castResults_.end(), [](const RaycastHit2D& x, const RaycastHit2D& y) {
    return x.distance != y.distance ? x.distance < y.distance
                                    : x.collider->creationOrder() < y.collider->creationOrder();
  });
  return castResults_;
}

std::span<const RaycastHit2D> PhysicsWorld2D::CastRay(Vector2 origin, Vector2 direction, float distance,
                                                      LayerMask mask) {
  // Must come before Extent, which bounds the colliders as they are placed.
  EnsureQueryable();
  float length = 0;
  const GridBox& extent = Extent();
  // If this fails, the length stays 0 and Cast turns into a point test at the origin.
  if (direction.sqrMagnitude() > 1e-12f && distance > 0 && !extent.empty()) {
    // A ray ends at the farthest corner of all colliders, so it stays short enough to be exact.
    float dx = std::max(std::fabs(extent.minX - origin.x), std::fabs(extent.maxX - origin.x));
    float dy = std::max(std::fabs(extent.minY - origin.y), std::fabs(extent.maxY - origin.y));
    // With the origin at (0, 0) and an extent from (-3, -1) to (4, 3), dx is 4 and dy 3, so the
    // ray is cut at 5 + 1 = 6. The default infinite distance becomes 6, while a distance of 2
    // stays 2.
    length = std::min(distance, std::hypot(dx, dy) + 1);
  }
  return Cast(origin, origin + direction.normalized() * length, mask);
}

namespace {
// Results arrive sorted, so the front is the nearest. None gives a value-initialized T, which is a
// null pointer for colliders.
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
  // Copied out, because the span views scratch storage that later queries overwrite.
  return {found.begin(), found.end()};
}
Collider2D* PhysicsWorld2D::OverlapCircle(Vector2 center, float radius, LayerMask mask) {
  return FirstOf(Overlap({OverlapQuery::Kind::Circle, center, radius}, mask));
}
std::vector<Collider2D*> PhysicsWorld2D::OverlapCircleAll(Vector2 center, float radius, LayerMask mask) {
  auto found = Overlap({OverlapQuery::Kind::Circle, center, radius}, mask);
  return {found.begin(), found.end()};
}
// With five found and room for three, the nearest three are written and 3 is returned. Entries
// past the returned count are left as they were.
int PhysicsWorld2D::OverlapCircle(Vector2 center, float radius, std::span<Collider2D*> results, LayerMask mask) {
  auto found = Overlap({OverlapQuery::Kind::Circle, center, radius}, mask);
  std::size_t n = std::min(found.size(), results.size());
  std::copy_n(found.begin(), n, results.begin());
  return static_cast<int>(n);
}
Collider2D* PhysicsWorld2D::OverlapBox(Vector2 center, Vector2 size, float angle, LayerMask mask) {
  // The 0 fills the radius, which a box query does not read.
  return FirstOf(Overlap({OverlapQuery::Kind::Box, center, 0, size, angle}, mask));
}
std::vector<Collider2D*> PhysicsWorld2D::OverlapBoxAll(Vector2 center, Vector2 size, float angle, LayerMask mask) {
  auto found = Overlap({OverlapQuery::Kind::Box, center, 0, size, angle}, mask);
  return {found.begin(), found.end()};
}
RaycastHit2D PhysicsWorld2D::Linecast(Vector2 start, Vector2 end, LayerMask mask) {
  return FirstOf(Cast(start, end, mask));
}
// A collider appears at most once, since Candidates lists each slot once and Cast adds one hit for
// it.
std::vector<RaycastHit2D> PhysicsWorld2D::LinecastAll(Vector2 start, Vector2 end, LayerMask mask) {
  auto found = Cast(start, end, mask);
  return {found.begin(), found.end()};
}
RaycastHit2D PhysicsWorld2D::Raycast(Vector2 origin, Vector2 direction, float distance, LayerMask mask) {
  return FirstOf(CastRay(origin, direction, distance, mask));
}
// The length of direction does not scale the reach: CastRay normalizes it, and distance alone sets
// the limit.
std::vector<RaycastHit2D> PhysicsWorld2D::RaycastAll(Vector2 origin, Vector2 direction, float distance,
                                                     LayerMask mask) {
  auto found = CastRay(origin, direction, distance, mask);
  return {found.begin(), found.end()};
}

}  // namespace engine
