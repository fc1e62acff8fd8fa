/*
 * Forwards each call to the PhysicsWorld2D of the world that is current at that moment. Nothing is
 * kept here, so the same call can reach a different world once the current one changes. The layer
 * functions go through that world's collision matrix, and the queries take a layer mask that
 * defaults to kDefaultRaycastLayers.
 */
#pragma once
// The current world's 2D physics in the short form game code uses:
// Physics2D::OverlapCircleAll(point, radius, mask), Physics2D::IgnoreLayerCollision(a, b).
#include "engine/physics/PhysicsWorld2D.h"

namespace engine::Physics2D {

// The first use in a world creates its physics and hands it to the world's services, which own it;
// the reference must not be kept beyond that.
inline PhysicsWorld2D& Current() { return PhysicsWorld2D::Current(); }

inline void IgnoreLayerCollision(int a, int b, bool ignore = true) {
  Current().collisionMatrix().IgnoreLayerCollision(a, b, ignore);
}
inline bool GetIgnoreLayerCollision(int a, int b) { return Current().collisionMatrix().GetIgnoreLayerCollision(a, b); }
inline LayerMask GetLayerCollisionMask(int layer) { return Current().collisionMatrix().GetLayerCollisionMask(layer); }
inline void SetLayerCollisionMask(int layer, LayerMask mask) {
  Current().collisionMatrix().SetLayerCollisionMask(layer, mask);
}
// Needed when a transform moves after the frame's first sync: EnsureQueryable then places pending
// slots only and leaves the log of moved transforms unread.
inline void SyncTransforms() { Current().SyncTransforms(); }

inline Collider2D* OverlapPoint(Vector2 point, LayerMask mask = kDefaultRaycastLayers) {
  return Current().OverlapPoint(point, mask);
}
inline std::vector<Collider2D*> OverlapPointAll(Vector2 point, LayerMask mask = kDefaultRaycastLayers) {
  return Current().OverlapPointAll(point, mask);
}
inline Collider2D* OverlapCircle(Vector2 center, float radius, LayerMask mask = kDefaultRaycastLayers) {
  return Current().OverlapCircle(center, radius, mask);
}
inline std::vector<Collider2D*> OverlapCircleAll(Vector2 center, float radius, LayerMask mask = kDefaultRaycastLayers) {
  return Current().OverlapCircleAll(center, radius, mask);
}
// A span as third argument picks this overload, a mask the one that returns a single collider. The
// span owns nothing, so the storage belongs to the caller.
inline int OverlapCircle(Vector2 center, float radius, std::span<Collider2D*> results,
                         LayerMask mask = kDefaultRaycastLayers) {
  return Current().OverlapCircle(center, radius, results, mask);
}
inline Collider2D* OverlapBox(Vector2 center, Vector2 size, float angle, LayerMask mask = kDefaultRaycastLayers) {
  return Current().OverlapBox(center, size, angle, mask);
}
inline std::vector<Collider2D*> OverlapBoxAll(Vector2 center, Vector2 size, float angle,
                                              LayerMask mask = kDefaultRaycastLayers) {
  return Current().OverlapBoxAll(center, size, angle, mask);
}
inline RaycastHit2D Linecast(Vector2 start, Vector2 end, LayerMask mask = kDefaultRaycastLayers) {
  return Current().Linecast(start, end, mask);
}
inline std::vector<RaycastHit2D> LinecastAll(Vector2 start, Vector2 end, LayerMask mask = kDefaultRaycastLayers) {
  return Current().LinecastAll(start, end, mask);
}
// The distance comes before the mask, and an integer converts to float silently: Raycast(p, d, 1u
// << 4) casts 16 units against the default layers. To give a mask, give the distance too.
inline RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = std::numeric_limits<float>::infinity(),
                            LayerMask mask = kDefaultRaycastLayers) {
  return Current().Raycast(origin, direction, distance, mask);
}
inline std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction,
                                            float distance = std::numeric_limits<float>::infinity(),
                                            LayerMask mask = kDefaultRaycastLayers) {
  return Current().RaycastAll(origin, direction, distance, mask);
}

}  // namespace engine::Physics2D
