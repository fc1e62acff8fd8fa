/*
 * Swipes shift a stored target rather than the player, so quick ones add up while the player is
 * still catching up, at a speed scaled by the frame's time.
 */
#include "game/devtools/probes/swipeTest.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/devtools/probes/SwipeManager.h"

void swipeTest::Start() {
  if (!swipes) swipes = gameObject().GetComponent<SwipeManager>();
  if (Player) target_ = Player->position();
}

void swipeTest::Update() {
  engine::Transform* player = Player.get();
  SwipeManager* detector = swipes.get();
  if (!player || !detector) return;
  if (detector->swipeLeft()) target_.x -= 1;
  if (detector->swipeRight()) target_.x += 1;
  player->SetPosition(engine::Vector3::MoveTowards(player->position(), target_, kSpeed * world().time().deltaTime()));
}
