#pragma once
// The 2D physics of one world: the enabled colliders, the collision matrix, the broad-phase
// grid, the contacts between colliders and the queries. Made on first use and kept in
// world.services(); the frame loop calls Step once per physics step.
//
// Contacts: every pair of overlapping colliders whose layers collide is a contact, whatever
// their bodies. After each step the components of both objects (and of an attached body's
// object) hear OnTriggerEnter2D / Stay (every step) / Exit when either collider is a trigger,
// OnCollisionEnter2D / Stay / Exit otherwise, pair by pair in creation order of the colliders.
// A collider that is disabled, destroyed or whose object is deactivated leaves at once: the
// sides of its contacts that heard the enter hear the exit right then (if their object is
// active), and it hears nothing more. A side still to hear the enter of a pair whose other
// collider left during the same delivery hears the enter, then the exit.
//
// Queries see colliders as placed by the last step or the first query of the frame, plus
// colliders enabled or reshaped since; outside a frame (tools, tests) every query re-places
// all colliders. Triggers are hit too; a cast that starts inside a collider hits it at
// distance 0.
#include <array>
#include <cstdint>
#include <limits>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/CollisionMatrix.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/physics/TurnedBounds.h"
#include "engine/physics/UniformGrid.h"

struct b2AABB;

namespace engine {

class World;
class GameObject;
class Collider2D;
class Rigidbody2D;
struct ShapePrimitive;
struct PlacedShape;

class PhysicsWorld2D {
 public:
  explicit PhysicsWorld2D(World& world);
  ~PhysicsWorld2D();
  PhysicsWorld2D(const PhysicsWorld2D&) = delete;
  PhysicsWorld2D& operator=(const PhysicsWorld2D&) = delete;

  // The world's physics, made on first use.
  static PhysicsWorld2D& Of(World& world);
  static PhysicsWorld2D& Current();

  // Moves bodies by their velocity, places every collider from its transform, finds the
  // contacts and delivers their notices.
  void Step(float deltaTime);
  // Places every collider from its transform now.
  void SyncTransforms();
  // The rectangle the broad-phase grid covers (the play field with a margin) and its cells.
  void SetGrid(Rect area, float cellSize);

  CollisionMatrix& collisionMatrix() { return matrix_; }

  // ---- queries: nearest first (to the query's centre, or along the cast), then creation order ----
  Collider2D* OverlapPoint(Vector2 point, LayerMask mask = kDefaultRaycastLayers);
  std::vector<Collider2D*> OverlapPointAll(Vector2 point, LayerMask mask = kDefaultRaycastLayers);
  Collider2D* OverlapCircle(Vector2 center, float radius, LayerMask mask = kDefaultRaycastLayers);
  std::vector<Collider2D*> OverlapCircleAll(Vector2 center, float radius, LayerMask mask = kDefaultRaycastLayers);
  // Writes the nearest ones into `results`; returns how many it wrote.
  int OverlapCircle(Vector2 center, float radius, std::span<Collider2D*> results,
                    LayerMask mask = kDefaultRaycastLayers);
  // A box of `size` centred on `center`, turned by `angle` degrees.
  Collider2D* OverlapBox(Vector2 center, Vector2 size, float angle, LayerMask mask = kDefaultRaycastLayers);
  std::vector<Collider2D*> OverlapBoxAll(Vector2 center, Vector2 size, float angle,
                                         LayerMask mask = kDefaultRaycastLayers);
  RaycastHit2D Linecast(Vector2 start, Vector2 end, LayerMask mask = kDefaultRaycastLayers);
  std::vector<RaycastHit2D> LinecastAll(Vector2 start, Vector2 end, LayerMask mask = kDefaultRaycastLayers);
  // A zero direction finds what lies at the origin.
  RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = std::numeric_limits<float>::infinity(),
                       LayerMask mask = kDefaultRaycastLayers);
  std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction,
                                       float distance = std::numeric_limits<float>::infinity(),
                                       LayerMask mask = kDefaultRaycastLayers);

 private:
  friend class Collider2D;
  friend class Rigidbody2D;

  enum class Phase : std::uint8_t { Enter, Stay, Exit };
  struct Contact {
    std::uint64_t key;   // creation orders of the two colliders, lower one first
    std::uint32_t a, b;  // collider slots, a the older collider
    Collider2D* colliderA;
    Collider2D* colliderB;
    bool trigger = false;
    bool seenA = false, seenB = false;  // the side heard the enter: it will hear the exit
    bool removed = false;               // ended early by a collider leaving
  };
  struct Notice {
    Phase phase;
    bool done = false;    // exits: told already
    std::uint32_t index;  // enters and stays: into contacts_; exits: into ended_
  };
  struct OverlapQuery {
    enum class Kind { Point, Circle, Box } kind;
    Vector2 center;
    float radius = 0;
    Vector2 size;
    float angle = 0;
  };
  struct Touching {  // a pair found overlapping in this step
    std::uint64_t key;
    std::uint32_t a, b;
  };
  struct Nearest {  // a query result before ordering
    Collider2D* collider;
    float distance;
    std::uint32_t order;
  };

  // ---- membership, called by colliders and bodies ----
  void Register(Collider2D& collider);
  void Unregister(Collider2D& collider);
  void Forget(Collider2D& collider);  // no notices: the world is going away
  // The colliders are the watchers of their transforms (Transform::firstWatcher), chained.
  static void Watch(Collider2D& collider);
  static void Unwatch(Collider2D& collider);
  void Reshaped(Collider2D& collider);
  void AddBody(Rigidbody2D& body);
  void RemoveBody(Rigidbody2D& body);

  // ---- placing ----
  // What placing a slot whose transform moved reads and writes, in one 64-byte record: where
  // it stands, the world rotation and scale its shape was last built for (while they stay the
  // same, the shape and the rotation of its pose stay too, and only the position is read; a
  // circle or polygon is then bounded from its kept turned box, without its primitives), and
  // whether it waits to be read in full; and the transform its collider watches.
  struct Placing {
    Vector2 position;
    Quaternion rotation;
    Vector2 scale;  // x and y of the lossy scale: z plays no part in a shape in the plane
    TurnedBounds turned;
    bool pending = false;  // enabled, reshaped or its object changed since it was last read
    const Transform* transform = nullptr;  // while the slot is taken
  };
  static_assert(sizeof(Placing) == 64, "one cache line of a moved slot");
  // The rest of where a slot's collider stands, kept beside the boxes so the narrow phase reads
  // no collider.
  struct Shape {
    float c = 1, s = 0;  // cosine and sine of the rotation
    const ShapePrimitive* primitives = nullptr;
    std::uint32_t count = 0;
  };
  // Who hears a slot's notices: the collider's object and its body's object when that differs.
  // Kept until the next compaction, also after the collider left, for its last exits.
  // Beside them, where telling them will read, so delivery can ask for all of it many notices
  // ahead from this record alone: the objects' component lists and the first components to be
  // called. Those are only ever prefetched, never read through: a list changed since costs a
  // miss, never a wrong call. They are taken again when the slot is read in full or the
  // object's list moved or changed length.
  static constexpr std::size_t kCalledAhead = 4;
  struct Receivers {
    GameObject* object = nullptr;
    GameObject* bodyObject = nullptr;
    const void* objectList = nullptr;
    const void* bodyList = nullptr;
    std::array<const void*, kCalledAhead> called{};
    std::size_t objectListSize = 0;
  };
  PlacedShape Placed(std::uint32_t slot) const;
  static bool SameFrame(const Placing& placing, const Transform::Pose& pose);
  void PlaceBox(std::uint32_t slot);
  GridBox PrimitivesBox(std::uint32_t slot) const;
  static GridBox BoxOf(const b2AABB& box);
  // Places the slot from its collider's transform.
  void SyncSlot(std::uint32_t slot, const Transform& transform);
  void ReadCollider(std::uint32_t slot);
  void SyncAll(bool compact);
  // Takes what the world logged since the last placing: places the slots of the colliders on and
  // under the transforms that moved, and marks to be read in full those whose object changed.
  // Whether a slot's box changed.
  bool TakeChanges();
  bool PlaceMovedUnder(const Transform& transform);
  bool PlaceLogged(std::uint32_t slot, const Transform& transform);
  const GridBox& Extent();
  void NoteReceivers(std::uint32_t slot, GameObject& object, GameObject* bodyObject);
  void Compact();
  void EnsureQueryable();
  void MarkPending(std::uint32_t slot);

  // ---- contacts ----
  void FindContacts();
  void KeepSettledContacts(LayerMask settled);
  void SortTouching();
  void Commit();
  void IndexContacts();
  void Deliver();
  void PrefetchReceivers(std::size_t at) const;
  void EndContactsOf(std::uint32_t slot, Collider2D& leaving);
  void TellExit(const Contact& contact);
  void DeliverSide(Contact& contact, Phase phase, bool sideA);
  void Tell(const Contact& contact, bool sideA, Phase phase, std::span<const ContactPoint2D> points, bool* heard,
            const bool* ended);

  // ---- queries ----
  std::span<Collider2D* const> Overlap(const OverlapQuery& query, LayerMask mask);
  std::span<const RaycastHit2D> Cast(Vector2 start, Vector2 end, LayerMask mask);
  std::span<const RaycastHit2D> CastRay(Vector2 origin, Vector2 direction, float distance, LayerMask mask);
  void Candidates(const GridBox& area, bool alongSegment, Vector2 a, Vector2 b, LayerMask mask);

  World& world_;
  CollisionMatrix matrix_;
  UniformGrid grid_;

  // Collider slots; a slot is emptied when its collider leaves, and the gaps close at the next step.
  std::vector<Collider2D*> colliders_;
  std::vector<GridBox> boxes_;
  std::vector<Placing> placings_;
  std::vector<Shape> shapes_;
  std::vector<Receivers> receivers_;
  std::vector<std::uint8_t> layers_;
  std::vector<std::uint8_t> triggers_;
  std::vector<std::uint32_t> orders_;
  std::vector<std::uint32_t> stamps_;  // query de-duplication
  std::vector<std::uint32_t> pending_;
  std::uint32_t nextLogged_ = 0;  // the slot after the last one the log placed: the next one's guess  // enabled, reshaped or their object changed since all were placed
  std::size_t vacated_ = 0;           // slots emptied since the last compaction
  GridBox extent_;                    // around every placed collider, worked out when asked for
  bool extentStale_ = true;
  bool synced_ = false;
  bool gridStale_ = true;  // a box changed since the grid was built
  // The layers on which a slot was placed, came or left since the contacts were last found: the
  // contacts between two other layers are those found then, if the matrix is the same.
  LayerMask movedLayers_ = kAllLayers;
  CollisionMatrix matrixFound_;
  int syncedFrame_ = -1;
  std::uint32_t stamp_ = 0;

  std::vector<Rigidbody2D*> bodies_;

  std::vector<Contact> contacts_;                          // sorted by key
  std::vector<std::uint32_t> contactStart_, contactList_;  // the contacts of each slot
  std::vector<Notice> notices_;
  std::vector<Contact> ended_;  // the pairs that came apart in this step
  std::size_t noticeCursor_ = 0;
  bool stepping_ = false;

  // scratch
  std::vector<std::pair<std::uint32_t, std::uint32_t>> pairs_;
  std::vector<Touching> touching_, touchingScratch_;
  std::vector<Contact> next_;
  std::vector<std::uint32_t> remap_, fill_, candidates_, gathered_;
  std::vector<ContactPoint2D> points_;
  std::vector<Nearest> nearest_;
  std::vector<Collider2D*> overlapResults_;
  std::vector<RaycastHit2D> castResults_;
};

}  // namespace engine
