/*
 * Places a vertical laser, fits its sprite, tip and trigger box to the distance up to the top
 * edge, and slides it sideways until it nears its end point and returns to the pool. SetLaser must
 * run on each reuse, since it restarts the movement and speed; while the laser is out, its trigger
 * passes what it touches on to the damage code.
 */
#include "game/ship/skill_objects/Drone10_Lasers.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/combat/core/LayerTest.h"
#include "game/foundation/pool/PoolingManager.h"
#include "game/ship/drones/DroneHits.h"
#include "game/ship/drones/Drone_Get_Datas.h"
#include "game/ship/skill_objects/EnemyFire.h"

// Only the x of endPoint is used; height comes from start and depth from the object itself. direct
// must point from start toward endPoint, because arrival is judged by distance alone.
void Drone10_Lasers::SetLaser(engine::Vector3 start, engine::Vector3 endPoint, int direct) {
  const float depth = transform().position().z;
  transform().SetPosition({start.x, start.y, depth});
  moving = true;
  dicrection = {static_cast<float>(direct), 0, 0};
  end = {endPoint.x, start.y, depth};
  speed = kStartSpeed;
  Redraw();
}

void Drone10_Lasers::Redraw() {
  if (!laser) return;
  // Our sprites are drawn about their centre: the body stands half its length above the base.
  const engine::Vector3 base = transform().position();
  const engine::Vector3 top{base.x, kTopEdge, base.z};
  if (hitPoint) hitPoint->transform().SetPosition(top);
  // From a base at y -9.6 the length is 19.2, so the body's centre sits 9.6 above the base; the
  // box below is offset by the same half.
  const float length = engine::Vector2::Distance({base.x, base.y}, {top.x, top.y});
  laser->SetSize({width, length});
  laser->transform().SetLocalPosition({0, length / 2, 0});
  for (engine::SpriteRenderer* part : {laser.get(), hitPoint.get(), lightPoint.get()})
    if (part) part->SetColor(engine::Color::white());
  laser->gameObject().SetActive(true);
  if (hitPoint) hitPoint->gameObject().SetActive(true);
  if (box) {
    box->SetSize({kBoxWidth, length});
    box->SetOffset({0, length / 2});
  }
}

void Drone10_Lasers::Update() {
  if (!moving) return;
  const float dt = engine::Time::deltaTime();
  transform().SetPosition(transform().position() + dicrection * (speed * dt));
  speed += kAcceleration * dt;
  // The window reaches 0.2 to each side of the end, so a frame's step has to stay under 0.4 to be
  // sure of landing in it.
  if (std::abs(transform().position().x - end.x) < kArrived) {
    moving = false;
    PoolingManager::PoolObject(&gameObject());
  }
}

// Called again for as long as the contact lasts, so one target is passed on repeatedly.
void Drone10_Lasers::OnTriggerStay2D(engine::Collider2D& other) {
  engine::GameObject& touched = other.gameObject();
  if (IsInLayerMask(touched, layerMask) && !touched.CompareTag("Shield"))
    OnBulletCollided(&touched, touched.transform().position());
}

void Drone10_Lasers::OnBulletCollided(engine::GameObject* obj, engine::Vector3 /*position*/) {
  if (!obj) return;
  RevokeEnemyBullet(*obj);
  DroneHit(obj, Drone_Get_Datas::GetDroneSkillDamage(kDrone), true);
}
