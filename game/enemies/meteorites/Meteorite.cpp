/*
 * Moves background rocks along their own x axis. SetMeteorInfo places, turns and tints a rock and
 * starts it; until then its Update does nothing. Once started, each frame moves it, spins its
 * picture and checks whether it has passed the lower limit.
 */
#include "game/enemies/meteorites/Meteorite.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "game/foundation/pool/PoolingManager.h"

namespace {

void MoveAlongX(engine::Transform& t, float distance) {
  // The rotation turns the step: at -90 degrees a distance of 2 along x becomes 2 downwards.
  t.SetPosition(t.position() + t.rotation() * engine::Vector3{distance, 0, 0});
}

}  // namespace

void Meteorite::SetMeteorInfo(float _spdMove, float _spdRotate, float color, float _startAngle,
                              engine::Vector3 _startPos) {
  speedMove = _spdMove;
  speedRotate = _spdRotate;
  startAngle = _startAngle;
  startPosition = _startPos;
  transform().SetPosition(_startPos);
  transform().SetEulerAngles({0, 0, _startAngle});
  if (transform().childCount() > 0)
    if (auto* picture = transform().GetChild(0)->gameObject().GetComponent<engine::SpriteRenderer>())
      picture->SetColor({color, color, color, 1});
  moving = true;
}

void Meteorite::Update() {
  if (!moving) return;
  const float dt = engine::Time::deltaTime();
  MoveAlongX(transform(), speedMove * dt);
  if (transform().childCount() > 0) {
    // Only the child spins; turning the rock itself would bend its flight.
    engine::Transform& picture = *transform().GetChild(0);
    engine::Vector3 angles = picture.localEulerAngles();
    angles.z += speedRotate * dt;
    picture.SetLocalEulerAngles(angles);
  }
  if (transform().position().y < kBottom) PoolingManager::PoolObject(&gameObject());
}

// Has no lower limit and does not return its object to the pool.
void Meteor_Movement::Update() { MoveAlongX(transform(), kSpeed * engine::Time::deltaTime()); }
