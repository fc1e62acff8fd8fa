/*
 * Places the ship at rest and sways it there in three straight legs, each opened by an animation
 * state and stepped once per frame. From x = 0 the legs take 0.3 / 0.75 = 0.4 s, 0.6 / 1 = 0.6 s
 * and 0.3 / 0.5 = 0.6 s, plus two pauses of 0.3 s.
 */
#include "game/stage/datas/ShipIntro.h"

#include "engine/core/World.h"
#include "game/combat/core/GameLayer.h"
#include "game/stage/state/StageCamera.h"

namespace Astrapod::Gameplay::ShipIntro {
namespace {

constexpr float kRestingHeight = 4.6f;  // above the bottom of the visible play field
constexpr float kSwayPause = 0.3f;

}  // namespace

engine::Vector3 RestingPlace() { return {0, kRestingHeight - StageCamSize(), GameLayer::layerPlayer}; }

engine::Routine Sway(engine::Ref<engine::Transform> ship, const GP_StateAnimPlayer* animation) {
  struct Leg {
    StateAnimationPlayer state;
    float animationSpeed, x, speed;
  };
  constexpr Leg kLegs[] = {{StateAnimationPlayer::Left, 0.75f, -0.3f, 0.75f},
                           {StateAnimationPlayer::Right, 0.75f, 0.3f, 1},
                           {StateAnimationPlayer::Idle, 1, 0, 0.5f}};
  const float y = RestingPlace().y;
  for (const Leg& leg : kLegs) {
    if (animation) animation->SetStateAnimationPlayer(leg.state, leg.animationSpeed);
    const engine::Vector3 target{leg.x, y, GameLayer::layerPlayer};
    // A missing ship starts at the target and skips the movement; one lost on the way ends the leg
    // after the current frame. MoveTowards does not overshoot, so the loop can end on equality.
    for (engine::Vector3 at = ship ? ship->position() : target; ship && at != target;) {
      at = engine::Vector3::MoveTowards(at, target, leg.speed * engine::Time::deltaTime());
      ship->SetPosition(at);
      co_await engine::NextFrame{};
    }
    if (leg.state != StateAnimationPlayer::Idle) co_await engine::WaitForSeconds{kSwayPause};
  }
}

}  // namespace Astrapod::Gameplay::ShipIntro
