#pragma once
// Mini-boss 9: a chain of segments (head first, children of `parent`) whose own enemy parts
// take the hits. Its flames burn from its appearance on. After the warning (no aim) and its
// "Appear" clip the animator goes off and the segments are released one by one onto the entry
// path, each when the one before has travelled their spacing, each 0.1 further back; each goes
// on from the entry's end to lap the loop at `speed`. Segment 1 switches the guns on at the
// start distances of a lap, segment 4 off at the end distances. Its destruction component ends
// it: every segment stops and explodes where it is.
#include <functional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/combat/core/Damager.h"
#include "game/foundation/paths/SampledPath.h"
#include "game/mini_bosses/frame/MiniBossDirector.h"

class FlameParticles;
class MiniBossBridge;
namespace engine {
class ParticleSystem;
}

class MB9_Director : public MiniBossDirector {
 public:
  static constexpr int kSegmentBlast = 91003;
  static constexpr float kDepthStep = 0.1f;

  SampledPath pathCreator;                 // the loop
  SampledPath pathCreatorAppear;           // the entry
  engine::Ref<engine::GameObject> parent;  // the segments' parent: their local y gives the spacing
  engine::Ref<MiniBossBridge> animEvents;
  engine::Ref<engine::anim::Animator> animatorParent;
  engine::Ref<engine::ParticleSystem> flameParticle;
  engine::Ref<FlameParticles> flameParticles;
  float damage = 100;
  Damager damager{0};
  bool isAnimationEnded = false;
  std::vector<engine::Ref<engine::GameObject>> listChilds;  // head first; at least five
  std::vector<float> listDst;                               // entry i: the spacing from segment i to i + 1
  std::vector<engine::RoutineHandle> allMoveCoroutines;
  float speed = 8;
  std::vector<engine::Ref<engine::GameObject>> goGun;
  std::vector<float> dstPointStartEvents;  // segment 1 switches the guns on here, ascending
  std::vector<float> dstPointEndedEvents;  // segment 4 off here, ascending

  void Awake() override;
  void Appear(std::function<void()> appeared) override;
  void OnAnimationEndedEvent() { isAnimationEnded = true; }
  void StartAttack();
  void StopAttack();
  void OnDestroyed();
  // The rotation a segment moving from `from` to `to` takes (its local down along the motion),
  // or nothing when it does not move.
  static bool TurnAngle(engine::Vector2 from, engine::Vector2 to, float& angle);

 protected:
  void WireBridge() override;
  engine::Routine WarningBossAppear() override;

 private:
  engine::Routine DelayMove(engine::Ref<engine::GameObject> objMove, float delay, float zPos,
                            std::function<void()> callback);
  void Place(engine::GameObject& segment, engine::Vector2 point, float zPos) const;
  void SwitchGuns(const engine::GameObject& segment, float distance, std::size_t& startIndex,
                  std::size_t& endIndex) const;
  void OnFlameHit(engine::GameObject& touched);

  bool flameHeard_ = false;
};
