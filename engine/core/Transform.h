#pragma once
// Position, rotation and scale in a parent-child hierarchy with ordered children. The world
// pose is kept and worked out again on a read after this transform or one of its parents moved:
// a move marks only the transform itself, and a read checks the parents' poses upwards.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Prefetch.h"

namespace engine {

class Transform final : public Component {
 public:
  Transform* parent() const { return parent_; }
  Transform& root();
  // Re-parents; with worldPositionStays the world pose is kept, otherwise the local one.
  void SetParent(Transform* parent, bool worldPositionStays = true);

  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const;
  const std::vector<Transform*>& children() const { return children_; }
  // Finds a descendant by name or by a "a/b/c" path of child names.
  Transform* Find(std::string_view path) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  bool IsChildOf(const Transform& ancestor) const;

  // ---- local pose ----
  Vector3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vector3 p) {
    localPosition_ = p;
    Moved();
  }
  Quaternion localRotation() const { return localRotation_; }
  void SetLocalRotation(Quaternion q) {
    localRotation_ = q;
    Moved();
  }
  Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
  void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }
  Vector3 localScale() const { return localScale_; }
  void SetLocalScale(Vector3 s) {
    localScale_ = s;
    Moved();
  }

  // ---- world pose ----
  // Stamps are handed out in order from 1: 0 is what a root's pose is worked out from, and
  // kStale is no parent's stamp.
  static constexpr std::uint64_t kStale = ~std::uint64_t{0};
  struct Pose {
    std::uint64_t stamp = 0;       // changes whenever the pose may have (see poseStamp)
    std::uint64_t basis = kStale;  // the parent's stamp it was worked out from (0 for a root)
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;  // lossy, as lossyScale
    // At the origin, unturned and unscaled (the object pool's), so it changes nothing of the
    // poses under it. Worked out only for a transform with children, the ones that ask.
    bool identity = false;
  };
  // The whole world pose in one read, for what needs more than one of its parts.
  const Pose& worldPose() const { return WorldPose(); }
  Vector3 position() const { return WorldPose().position; }
  void SetPosition(Vector3 world);
  Quaternion rotation() const { return WorldPose().rotation; }
  void SetRotation(Quaternion world);
  Vector3 eulerAngles() const { return rotation().eulerAngles(); }
  void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
  // World scale, ignoring the skew that rotated non-uniform parents would add.
  Vector3 lossyScale() const { return WorldPose().scale; }
  // Changes whenever the world pose may have: equal stamps mean this transform and its parents
  // have not moved in between.
  std::uint64_t poseStamp() const { return WorldPose().stamp; }

  Vector3 up() const { return rotation() * Vector3::up(); }
  Vector3 right() const { return rotation() * Vector3::right(); }
  Vector3 forward() const { return rotation() * Vector3::forward(); }
  void SetUp(Vector3 direction);
  void SetRight(Vector3 direction);

  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const;
  Vector3 TransformDirection(Vector3 local) const { return rotation() * local; }
  Vector3 InverseTransformDirection(Vector3 world) const { return Quaternion::Inverse(rotation()) * world; }

  void Translate(Vector3 delta, bool worldSpace = false);
  void Rotate(Vector3 eulerDegrees, bool worldSpace = false);
  void Rotate(Vector3 axis, float degrees, bool worldSpace = false);
  void RotateAround(Vector3 point, Vector3 axis, float degrees);

  // ---- watchers: what keeps a copy of this transform's world pose or of its object ----
  // A watcher (a collider of the physics) sets itself first and chains the watchers it displaced
  // itself, and counts itself (CountWatchers). While any watcher is on this transform or under
  // it, a move of this transform is logged in the world (World::TakeChanges); so is a change of
  // the layer or the component list of a watched transform's object.
  Component* firstWatcher() const { return firstWatcher_; }
  void SetFirstWatcher(Component* watcher) { firstWatcher_ = watcher; }
  // Adds `delta` watchers on this transform (and so under each one above it).
  void CountWatchers(int delta);
  bool watched() const { return firstWatcher_ != nullptr; }
  // The watchers on this transform and under it.
  std::uint32_t watchers() const { return watchedBelow_; }

  // Asks early for what a world-pose read, a move or a watcher's look at it reads.
  void PrefetchPose() const {
    const auto* from = reinterpret_cast<const char*>(&parent_);
    PrefetchLines(from, static_cast<std::size_t>(reinterpret_cast<const char*>(&children_) - from));
  }

 private:
  friend class GameObject;
  friend class World;

  const Pose& WorldPose() const {
    const Pose* up = parent_ ? &parent_->WorldPose() : nullptr;
    if (pose_.basis != (up ? up->stamp : 0)) RefreshPose(up);
    return pose_;
  }
  void RefreshPose(const Pose* up) const;
  static bool IsIdentity(const Pose& pose);
  // Adds a child at the end; the kept pose says again whether it is an identity (when it is out
  // of date, the next read works it out anew).
  void AdoptChild(Transform& child);
  // Marks the kept world pose out of date; those under it see the new stamp when it is read.
  void Moved() {
    pose_.basis = kStale;
    if (watchedBelow_ != 0) LogMove();
  }
  void LogMove();

  // What a world-pose read and a move touch (the parent, the watch and log fields, the kept pose
  // and the local one) lies together at the front, after the component's own fields, so a
  // moving object's transform is a few cache lines (PrefetchPose).
  Transform* parent_ = nullptr;
  World* world_ = nullptr;  // its object's, so logging a move reads nothing of the object
  Component* firstWatcher_ = nullptr;
  std::uint32_t watchedBelow_ = 0;  // watchers on this transform and under it
  std::int32_t logIndex_ = -1;      // in the world's change log, while logged
  mutable Pose pose_;
  Vector3 localPosition_;
  Quaternion localRotation_;
  Vector3 localScale_ = Vector3::one();
  std::vector<Transform*> children_;
};

}  // namespace engine
