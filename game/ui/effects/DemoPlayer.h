#pragma once
// A ship shown outside a stage: on each activation it plays `appear`, then idles in its
// normal form for 5 s, changes to its super form (`mixToSuper`), idles there for 5 s after
// the change, changes back (`mixToNormal`), and so on. The play-super button shows the super
// form at once (unless it is already changing to it); it does nothing while the ship appears.
#include <string>

#include "engine/core/Component.h"

namespace engine::anim {
class SkeletonAnimation;
struct TrackEntry;
}  // namespace engine::anim

class DemoPlayer : public engine::Component {
 public:
  engine::Ref<engine::anim::SkeletonAnimation> skeleton;
  std::string appear, idleNormal, idleSuper, mixToNormal, mixToSuper;  // clip names
  bool appeared = false;                                               // the first idle has started
  bool mixing = false;                          // false while a change started by the cycle plays
  engine::Ref<engine::Transform> parentPoints;  // holders of the blinking marker points
  engine::RoutineHandle linhancut;              // the running cycle
  std::string currentAnim;

  // A clip of the skeleton has finished.
  virtual void OnClipComplete(const engine::anim::TrackEntry& entry);

  void OnPressedButtonPlaySuper();
  // The showcase cycle, from the super form when `super` is set.
  engine::Routine ResetState(bool super);
  // Blinks the first child of child `index` of parentPoints, without end.
  engine::Routine PointRandom(int index);
  // Plays `appear` at the end of the frame.
  engine::Routine ActiveExitButton();

  void Start() override;
  void OnEnable() override;

 private:
  void Loop(const std::string& clip);
  void PlayOnce(const std::string& clip);
  void RestartCycle(bool super);
};
