#pragma once
// The change from one ship model to another: the outgoing ship plays "TransformOut"; half a
// second later the incoming ship appears with the change effect (pool id 90001) and plays
// "TransformIn"; the outgoing ship goes 0.2 s after that and the effect 0.2 s later. The
// waits are real time.
#include "engine/core/Component.h"

namespace engine {
class GameObject;
}
namespace engine::anim {
class SkeletonAnimation;
}

class Player_Animations : public engine::Component {
 public:
  static constexpr int kChangeEffectPoolId = 90001;

  engine::Ref<engine::anim::SkeletonAnimation> playerOldAnimation;
  engine::Ref<engine::anim::SkeletonAnimation> playerNewAnimation;
  engine::Ref<engine::GameObject> fxChangePlayer;  // the change effect while it is out
  engine::RoutineHandle changePlayerCoroutine;

  void DoChangePlayer(engine::Transform& playerOld, engine::Transform& playerNew);
  engine::Routine ChangePlayer(engine::Ref<engine::Transform> playerOld, engine::Ref<engine::Transform> playerNew);
};
