/*
 * Moves a pick-up once a frame, first trying a pull and otherwise carrying on its burst or fall.
 * Events and OnEnable set the flags that Update reads, while BurstOut and CollectTo set where it
 * goes. The pull, the burst and the fall share one speed field, so each phase starts from the
 * speed the last one left unless it resets it.
 */
#include "game/stage_content/items/Item_Movement.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/combat/core/GameLayer.h"
#include "game/foundation/events/EventDispatcherExtension.h"
#include "game/foundation/pool/PoolingManager.h"
#include "game/stage/datas/GP_Datas.h"
#include "game/stage/datas/RunShip.h"
#include "game/stage_content/items/Items_Manager.h"

namespace {

constexpr float kCanEndBurstAfter = 0.5f;
constexpr float kDroidLeavesAtY = 9.6f;  // a collecting droid this high hands the pick-up back
constexpr float kVictoryHalfWidth = 6.8f, kVictoryHalfHeight = 10.8f;  // the screen swept at a victory
constexpr float kNearShare = 3.5f;                                     // non-coins speed up within r / 3.5
constexpr float kBottomY = -25;
constexpr float kFallAcceleration = 2, kCoinFallSpeed = 6, kItemFallSpeed = 2.5f;

float Now() { return static_cast<float>(engine::Time::time()); }
engine::Transform* StageShip() { return GP_Datas::Instance().player.get(); }

// A speed already above the top drops to it at once, so a pick-up that leaves a fast pull falls at
// no more than its fall speed.
float Accelerate(float speed, float perSecond, float top, float deltaTime) {
  return std::min(speed + perSecond * deltaTime, top);
}

}  // namespace

void Item_Movement::Awake() {
  EventDispatcherExtension::RegisterListener(*this, EventID::OnVictory, &Item_Movement::OnVictory);
  EventDispatcherExtension::RegisterListener(*this, EventID::OnPlayerDie, &Item_Movement::OnPlayerDie);
  EventDispatcherExtension::RegisterListener(*this, EventID::OnReborn, &Item_Movement::OnReborn);
}

void Item_Movement::OnEnable() {
  // Clears what an earlier use of the pooled object left behind. The burst fields are left alone,
  // so BurstOut may be called before the object is activated.
  player = StageShip();
  forceTarget = isInRangerPlayer = isVictory = false;
  isPlayerActive = Astrapod::Gameplay::RunShip::Lives();
}

void Item_Movement::OnVictory() { isVictory = true; }
void Item_Movement::OnPlayerDie() { isPlayerActive = false; }
void Item_Movement::OnReborn() { isPlayerActive = true; }

void Item_Movement::BurstOut(engine::Vector2 start, engine::Vector2 end) {
  transform().SetPosition({start.x, start.y, GameLayer::layerItem});
  target = {end.x, end.y, GameLayer::layerItem};
  isBurst = true;
  speed = speedDefault;
  // Only the magnet waits for this time; a forced pull or a victory pull can cut the burst short.
  timeCanEndBurst = Now() + kCanEndBurstAfter;
}

void Item_Movement::CollectTo(engine::Transform& collector) {
  forceTarget = true;
  player = &collector;
}

void Item_Movement::Update() {
  // An idle pick-up that is not a coin does not move at all: no burst, no pull and no fall.
  if (idle && !isCoin) return;
  const float deltaTime = engine::Time::deltaTime();
  if (player && isPlayerActive) {
    engine::Transform* ship = StageShip();
    // Only a collector other than the stage ship hands back, so the ship itself may go this high.
    // The pull toward the ship is first tried on the next frame.
    if (player.get() != ship && player->position().y >= kDroidLeavesAtY) {
      forceTarget = false;
      player = ship;
      isInRangerPlayer = false;
      isPlayerActive = Astrapod::Gameplay::RunShip::Lives();
      return;
    }
    if (PullToPlayer(deltaTime)) return;
  }
  isInRangerPlayer = false;
  BurstOrFall(deltaTime);
}

bool Item_Movement::PullToPlayer(float deltaTime) {
  const engine::Vector3 here = transform().position();
  const engine::Vector3 to = player->position();
  const float distance = engine::Vector2::Distance(to, here);
  Items_Manager* drops = Items_Manager::instance();
  // Without a drop manager the radius is 0, which leaves the magnet without reach, but forced and
  // victory pulls still work.
  const float radius = drops ? drops->GetMagnetRadius() : 0;
  const bool onScreen = std::abs(here.x) <= kVictoryHalfWidth && std::abs(here.y) <= kVictoryHalfHeight;
  if (!((distance <= radius && Now() > timeCanEndBurst) || forceTarget || (isVictory && onScreen))) return false;

  // Ends the burst for good: if the pull later lets go, the pick-up falls from where it is instead
  // of resuming its flight.
  isBurst = false;
  isInRangerPlayer = true;
  if (idle && isCoin) {
    // Once caught, an idle coin stays pulled even if the ship moves out of range.
    forceTarget = true;
    speed = Accelerate(speed, 120, 200, deltaTime);
  } else if (isCoin) {
    speed = isVictory ? Accelerate(speed, 120, 500, deltaTime) : Accelerate(speed, 102, 250, deltaTime);
  } else {
    // With a radius of 2.5 the speed-up starts within about 0.71; farther out the speed is set
    // back to the default each frame.
    speed = isVictory || distance <= radius / kNearShare ? Accelerate(speed, 65, 200, deltaTime) : speedDefault;
  }
  target = {to.x, to.y, GameLayer::layerItem};
  MoveTo(target, deltaTime);
  return true;
}

void Item_Movement::BurstOrFall(float deltaTime) {
  if (isBurst) {
    if (transform().position() != target) {
      MoveTo(target, deltaTime);
    } else {
      // The frame after arrival only stops the pick-up, so the fall starts from rest. From there a
      // coin needs 3 s to reach its top speed of 6, other pick-ups 1.25 s to reach 2.5.
      speed = 0;
      isBurst = false;
    }
    return;
  }
  // Reached by idle coins, which may burst and be pulled but hang still in between.
  if (idle) return;
  speed = Accelerate(speed, kFallAcceleration, isCoin ? kCoinFallSpeed : kItemFallSpeed, deltaTime);
  engine::Vector3 position = transform().position();
  position.y -= speed * deltaTime;
  transform().SetPosition(position);
  if (position.y < kBottomY) PoolingManager::PoolObject(&gameObject());
}

void Item_Movement::MoveTo(engine::Vector3 destination, float deltaTime) {
  transform().SetPosition(engine::Vector3::MoveTowards(transform().position(), destination, speed * deltaTime));
}
