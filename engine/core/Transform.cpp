/*
 * Works out each transform's world pose lazily and keeps the tree, watcher counts and world lists
 * in step when a parent changes. Most setters store a local value and mark only this transform out
 * of date. A later read climbs to the root, then refreshes on the way down wherever the parent's
 * stamp differs from the one a pose was built on. World-space setters convert through the parent's
 * pose and end in that same path, except for a short cut in SetPosition.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

Transform& Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return *t;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  for (Transform* p = parent; p; p = p->parent_)
    if (p == this) return;  // refuses to make a cycle
  // Read while the old parent is still set; after the switch these would be worked out from the
  // new one.
  Vector3 worldPos = position();
  Quaternion worldRot = rotation();
  Vector3 worldScale = lossyScale();
  bool wasActive = gameObject().activeInHierarchy();
  Transform* old = parent_;
  // Counts this transform's own watchers and those below it. The whole number leaves the old chain
  // of ancestors and joins the new one, so this transform's own count stays as it is.
  const auto watchers = static_cast<int>(watchedBelow_);
  if (old) {
    std::erase(old->children_, this);
    if (watchers) old->CountWatchers(-watchers);
  }
  parent_ = parent;
  if (parent) {
    parent->AdoptChild(*this);
    if (watchers) parent->CountWatchers(watchers);
  }
  // Logs the move for watchers even when the local pose is kept and none of the setters below run.
  Moved();
  if (worldPositionStays) {
    SetPosition(worldPos);
    SetRotation(worldRot);
    Vector3 ps = parent ? parent->lossyScale() : Vector3::one();
    auto div = [](float a, float b) { return b == 0 ? a : a / b; };
    // World scale 1 under a parent scaled by 2 is stored as 0.5. On an axis where the parent's
    // scale is 0 the world value is stored unchanged.
    SetLocalScale({div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)});
  }
  // Comes last because the world may call OnEnable or OnDisable from here, and those should find
  // the new pose finished. A null old parent tells it to take the object off the root list.
  gameObject().world().OnParentChanged(gameObject(), old, wasActive);
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[static_cast<std::size_t>(index)];
}

Transform* Transform::Find(std::string_view path) const {
  const Transform* current = this;
  // For "a/b" the first round matches "a" among the direct children and leaves "b" for the next.
  // Among equal names the first sibling wins, and an empty path gives this transform.
  while (!path.empty()) {
    std::size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (Transform* child : current->children_)
      if (child->gameObject().name() == part) {
        next = child;
        break;
      }
    if (!next) return nullptr;
    current = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Transform*>(current);
}

int Transform::GetSiblingIndex() const {
  if (!parent_) {
    const auto& roots = gameObject().world().RootObjects(gameObject().scene());
    auto it = std::find(roots.begin(), roots.end(), &gameObject());
    return it == roots.end() ? 0 : static_cast<int>(it - roots.begin());
  }
  auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
  return static_cast<int>(it - parent_->children_.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (parent_) {
    MoveInList(parent_->children_, this, index);
  } else {
    gameObject().world().SetRootIndex(gameObject(), index);
  }
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

// The walk starts at this transform, so it counts as a child of itself.
bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == &ancestor) return true;
  return false;
}

void Transform::CountWatchers(int delta) {
  for (Transform* t = this; t; t = t->parent_)
    t->watchedBelow_ = static_cast<std::uint32_t>(static_cast<int>(t->watchedBelow_) + delta);
}

void Transform::LogMove() { world_->LogChange(*this, World::kMoved); }

// Compares exactly, since children of an identity copy their local pose unchanged. A rotation with
// w of -1 is not recognised, which costs only the short cut.
bool Transform::IsIdentity(const Pose& pose) {
  return pose.position.x == 0 && pose.position.y == 0 && pose.position.z == 0 && pose.rotation.x == 0 &&
         pose.rotation.y == 0 && pose.rotation.z == 0 && pose.rotation.w == 1 && pose.scale.x == 1 &&
         pose.scale.y == 1 && pose.scale.z == 1;
}

void Transform::AdoptChild(Transform& child) {
  children_.push_back(&child);
  pose_.identity = IsIdentity(pose_);
}

namespace {
// One counter serves all transforms, so a basis taken from one parent cannot match another
// parent's stamp by chance.
std::uint64_t NextStamp() {
  static std::uint64_t last = 0;
  return ++last;
}
}  // namespace

void Transform::RefreshPose(const Pose* up) const {
  if (up && !up->identity) {
    // Scale, then turn, then shift: local (0, 1) under a parent at (2, 0), turned 90 degrees and
    // scaled by 2, becomes (0, 2), then (-2, 0), then (0, 0).
    pose_.position = up->position + up->rotation * Vector3::Scale(up->scale, localPosition_);
    pose_.rotation = up->rotation * localRotation_;
    pose_.scale = Vector3::Scale(up->scale, localScale_);
  } else {
    pose_.position = localPosition_;
    pose_.rotation = localRotation_;
    pose_.scale = localScale_;
  }
  pose_.stamp = NextStamp();
  pose_.basis = up ? up->stamp : 0;
  pose_.identity = IsIdentity(pose_) && !children_.empty();  // a moved bullet is seldom the identity
}

// A root or an identity parent's child takes the world position as its local one, and its kept
// pose takes it too with a new stamp, so the next read of a moved bullet neither works the pose
// out again nor reads its rotation, scale or children. (A kept pose already out of date is
// worked out on the next read as before.)
void Transform::SetPosition(Vector3 world) {
  if (parent_ && !parent_->WorldPose().identity) {
    localPosition_ = parent_->InverseTransformPoint(world);
    Moved();
    return;
  }
  localPosition_ = world;
  pose_.position = world;
  pose_.stamp = NextStamp();
  // Has to be renewed here because RefreshPose may not run; a stale true would make the children
  // ignore the offset.
  pose_.identity = IsIdentity(pose_) && !children_.empty();
  if (watchedBelow_ != 0) LogMove();
}

void Transform::SetRotation(Quaternion world) {
  if (!parent_) localRotation_ = world;
  else if (parent_->WorldPose().identity) localRotation_ = world.normalized();
  else localRotation_ = (Quaternion::Inverse(parent_->rotation()) * world).normalized();
  Moved();
}

Vector3 Transform::TransformPoint(Vector3 local) const {
  return position() + rotation() * Vector3::Scale(lossyScale(), local);
}

// Undoes TransformPoint in reverse order. An axis with scale 0 cannot be undone and gives 0.
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  Vector3 v = Quaternion::Inverse(rotation()) * (world - position());
  Vector3 s = lossyScale();
  auto div = [](float a, float b) { return b == 0 ? 0.f : a / b; };
  return {div(v.x, s.x), div(v.y, s.y), div(v.z, s.z)};
}

// Replaces the whole rotation, so any earlier turn about the direction is lost.
void Transform::SetUp(Vector3 direction) { SetRotation(Quaternion::FromToRotation(Vector3::up(), direction)); }
void Transform::SetRight(Vector3 direction) { SetRotation(Quaternion::FromToRotation(Vector3::right(), direction)); }

void Transform::Translate(Vector3 delta, bool worldSpace) {
  SetPosition(position() + (worldSpace ? delta : rotation() * delta));
}

// Multiplying on the left turns about the world axes, on the right about the transform's own.
void Transform::Rotate(Vector3 eulerDegrees, bool worldSpace) {
  Quaternion q = Quaternion::Euler(eulerDegrees);
  if (worldSpace) SetRotation(q * rotation());
  else SetLocalRotation((localRotation_ * q).normalized());
}

void Transform::Rotate(Vector3 axis, float degrees, bool worldSpace) {
  Quaternion q = Quaternion::AngleAxis(degrees, worldSpace ? axis : TransformDirection(axis));
  SetRotation(q * rotation());
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float degrees) {
  Quaternion q = Quaternion::AngleAxis(degrees, axis);
  SetPosition(point + q * (position() - point));
  SetRotation(q * rotation());
}

}  // namespace engine
