/*
 * Answers overlap, containment, distance, ray and contact questions for placed shapes by combining
 * the answers for their primitives. Overlaps stop at the first touching pair, distances and rays
 * keep the smallest value, and contacts are gathered from all the touching pairs. Circles take
 * short cuts; other pairs go to Box2D's manifold routines or its closest-point search. Contacts
 * are computed only for pairs that passed the overlap test, and their normals point from the first
 * shape to the second.
 */
#include "engine/physics/ShapeTests.h"

#include <box2d/b2_distance.h>

#include <algorithm>

namespace engine {
namespace {

b2DistanceOutput Distance(const b2DistanceProxy& a, const b2Transform& xa, const b2DistanceProxy& b,
                          const b2Transform& xb) {
  b2DistanceInput input;
  input.proxyA = a;
  input.proxyB = b;
  input.transformA = xa;
  input.transformB = xb;
  // Subtracts the circles' radii, so the result is the gap between outlines and not between
  // centres.
  input.useRadii = true;
  b2SimplexCache cache;
  // An empty cache makes the search start afresh; b2Distance reads the count, so it has to be set.
  cache.count = 0;
  b2DistanceOutput output;
  b2Distance(&output, &cache, &input);
  return output;
}

b2DistanceProxy ProxyOf(const ShapePrimitive& primitive) {
  b2DistanceProxy proxy;
  proxy.Set(&primitive.base(), 0);
  return proxy;
}

b2DistanceOutput PrimitiveDistance(const ShapePrimitive& a, const b2Transform& xa, const ShapePrimitive& b,
                                   const b2Transform& xb) {
  return Distance(ProxyOf(a), xa, ProxyOf(b), xb);
}

bool PrimitivesOverlap(const ShapePrimitive& a, const b2Transform& xa, const ShapePrimitive& b, const b2Transform& xb) {
  const b2CircleShape* ca = a.circle();
  const b2CircleShape* cb = b.circle();
  if (ca && cb) {
    // Circles of radius 0.5 and 1 touch up to 1.5 between centres, plus the tolerance; comparing
    // squares spares the root.
    float reach = ca->m_radius + cb->m_radius + kTouchDistance;
    return b2DistanceSquared(b2Mul(xa, ca->m_p), b2Mul(xb, cb->m_p)) <= reach * reach;
  }
  // A polygon and a circle: Box2D's manifold routine is exact for them and cheaper than GJK.
  if (ca || cb) {
    const ShapePrimitive& other = ca ? b : a;
    if (other.type() == b2Shape::e_polygon) {
      b2Manifold m;
      m.pointCount = 0;
      if (ca) b2CollidePolygonAndCircle(&m, &b.as<b2PolygonShape>(), xb, ca, xa);
      else b2CollidePolygonAndCircle(&m, &a.as<b2PolygonShape>(), xa, cb, xb);
      return m.pointCount > 0;
    }
  }
  // Reached by pairs of polygons and by pairs with a segment. Overlapping primitives have distance
  // 0 and so pass as well.
  return PrimitiveDistance(a, xa, b, xb).distance < kTouchDistance;
}

// Box2D's manifold for the pair, if it has a routine for it. `flipped` tells that the routine
// took b as its first shape.
b2Manifold PrimitiveManifold(const ShapePrimitive& a, const b2Transform& xa, const ShapePrimitive& b,
                             const b2Transform& xb, bool& flipped) {
  b2Manifold m;
  m.pointCount = 0;
  flipped = false;
  using T = b2Shape::Type;
  auto is = [&](T first, T second) { return a.type() == first && b.type() == second; };
  if (is(T::e_circle, T::e_circle)) {
    b2CollideCircles(&m, &a.as<b2CircleShape>(), xa, &b.as<b2CircleShape>(), xb);
  } else if (is(T::e_polygon, T::e_circle)) {
    b2CollidePolygonAndCircle(&m, &a.as<b2PolygonShape>(), xa, &b.as<b2CircleShape>(), xb);
  } else if (is(T::e_polygon, T::e_polygon)) {
    b2CollidePolygons(&m, &a.as<b2PolygonShape>(), xa, &b.as<b2PolygonShape>(), xb);
  } else if (is(T::e_edge, T::e_circle)) {
    b2CollideEdgeAndCircle(&m, &a.as<b2EdgeShape>(), xa, &b.as<b2CircleShape>(), xb);
  } else if (is(T::e_edge, T::e_polygon)) {
    b2CollideEdgeAndPolygon(&m, &a.as<b2EdgeShape>(), xa, &b.as<b2PolygonShape>(), xb);
  } else if (is(T::e_circle, T::e_polygon) || is(T::e_circle, T::e_edge) || is(T::e_polygon, T::e_edge)) {
    // Recurses once at most, because the swapped pair has a direct routine above. The flag is set
    // after the call, since the inner call resets it to false.
    m = PrimitiveManifold(b, xb, a, xa, flipped);
    flipped = true;
  }
  // Two segments: no manifold routine; the caller falls back on the closest points.
  return m;
}

void PrimitiveContacts(const ShapePrimitive& a, const b2Transform& xa, const ShapePrimitive& b, const b2Transform& xb,
                       std::vector<ContactPoint2D>& out) {
  bool flipped = false;
  b2Manifold m = PrimitiveManifold(a, xa, b, xb, flipped);
  if (m.pointCount > 0) {
    const ShapePrimitive& first = flipped ? b : a;
    const ShapePrimitive& second = flipped ? a : b;
    b2WorldManifold world;
    // Transforms and radii must follow the order in which the routine took the shapes, or the
    // points land in the wrong frame.
    world.Initialize(&m, flipped ? xb : xa, first.base().m_radius, flipped ? xa : xb, second.base().m_radius);
    // Box2D's normal runs from its first shape to its second, so a swapped pair needs it negated
    // to run from a to b.
    b2Vec2 normal = flipped ? -world.normal : world.normal;
    for (int i = 0; i < m.pointCount; ++i)
      out.push_back({FromB2(world.points[i]), FromB2(normal), world.separations[i]});
    return;
  }
  // Touching within the tolerance, or two segments crossing: one point between the closest
  // points, the normal along them (or between the centres when they coincide).
  b2DistanceOutput d = PrimitiveDistance(a, xa, b, xb);
  b2Vec2 normal = d.pointB - d.pointA;
  // Normalize returns the former length, which is about 0 when segments cross and the closest
  // points coincide.
  if (normal.Normalize() < b2_epsilon) {
    b2AABB ba, bb;
    a.base().ComputeAABB(&ba, xa, 0);
    b.base().ComputeAABB(&bb, xb, 0);
    normal = bb.GetCenter() - ba.GetCenter();
    // The centres coincide too, as with two segments crossing at their middles; up is used so that
    // the normal still has length 1.
    if (normal.Normalize() < b2_epsilon) normal.Set(0, 1);
  }
  out.push_back({FromB2(0.5f * (d.pointA + d.pointB)), FromB2(normal), d.distance});
}

}  // namespace

// A shape without primitives gets an empty box at the origin.
b2AABB ShapeBounds(const PlacedShape& shape) {
  b2AABB bounds;
  bounds.lowerBound.Set(0, 0);
  bounds.upperBound.Set(0, 0);
  bool first = true;
  for (const ShapePrimitive& primitive : shape.primitives) {
    b2AABB box;
    if (const b2CircleShape* c = primitive.circle()) {  // the common bullet, without a virtual call
      b2Vec2 center = b2Mul(shape.xf, c->m_p), reach(c->m_radius, c->m_radius);
      box.lowerBound = center - reach;
      box.upperBound = center + reach;
    } else {
      primitive.base().ComputeAABB(&box, shape.xf, 0);
    }
    // The first box replaces the initial one; combining them would stretch the bounds to the
    // origin.
    if (first) bounds = box;
    else bounds.Combine(box);
    first = false;
  }
  return bounds;
}

bool ShapesOverlap(const PlacedShape& a, const PlacedShape& b) {
  for (const ShapePrimitive& pa : a.primitives)
    for (const ShapePrimitive& pb : b.primitives)
      if (PrimitivesOverlap(pa, a.xf, pb, b.xf)) return true;
  return false;
}

// Segments have no inside and never contain a point in Box2D, so a shape made only of them gives
// false.
bool ShapeContainsPoint(const PlacedShape& shape, b2Vec2 point) {
  return std::any_of(shape.primitives.begin(), shape.primitives.end(),
                     [&](const ShapePrimitive& primitive) { return primitive.base().TestPoint(shape.xf, point); });
}

float ShapeDistanceToPoint(const PlacedShape& shape, b2Vec2 point) {
  b2DistanceProxy dot;
  // The proxy keeps a pointer to the point, which therefore has to outlive the loop below.
  dot.Set(&point, 1, 0);
  b2Transform identity;
  identity.SetIdentity();
  // Also the result for a shape without primitives, which puts it beyond any real radius.
  float best = b2_maxFloat;
  for (const ShapePrimitive& primitive : shape.primitives) {
    float d;
    // A point 0.6 from the centre of a circle of radius 0.5 is 0.1 away; inside the circle the
    // difference is negative and is raised to 0.
    if (const b2CircleShape* c = primitive.circle())
      d = std::max(0.f, b2Distance(b2Mul(shape.xf, c->m_p), point) - c->m_radius);
    else d = Distance(ProxyOf(primitive), shape.xf, dot, identity).distance;
    best = std::min(best, d);
  }
  return best;
}

// Fractions run from 0 at p1 to 1 at p2. Box2D reports no hit on a circle or polygon that contains
// p1, and hit is left untouched when the result is false.
bool ShapeRayCast(const PlacedShape& shape, b2Vec2 p1, b2Vec2 p2, ShapeCastHit& hit) {
  b2RayCastInput input;
  input.p1 = p1;
  input.p2 = p2;
  input.maxFraction = 1;
  bool found = false;
  for (const ShapePrimitive& primitive : shape.primitives) {
    b2RayCastOutput output;
    if (!primitive.base().RayCast(&output, input, shape.xf, 0)) continue;
    // The first hit overwrites whatever the caller passed in; after that only a smaller fraction
    // does, so 0.25 replaces 0.4 and a tie keeps the earlier primitive.
    if (!found || output.fraction < hit.fraction) hit = {output.fraction, output.normal};
    found = true;
  }
  return found;
}

// Appends without clearing out, and a shape of several primitives, such as a capsule, can add
// points for more than one of them.
void ShapeContacts(const PlacedShape& a, const PlacedShape& b, std::vector<ContactPoint2D>& out) {
  for (const ShapePrimitive& pa : a.primitives)
    for (const ShapePrimitive& pb : b.primitives)
      if (PrimitivesOverlap(pa, a.xf, pb, b.xf)) PrimitiveContacts(pa, a.xf, pb, b.xf, out);
}

}  // namespace engine
