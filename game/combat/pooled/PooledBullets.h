#pragma once
// What every pooled projectile of combat is: one row per pool id, or per run of ids of one
// family, naming the bullet kind its template carries, its look and its hit circle. The
// builders (CombatTemplates.cpp) make every template from these rows alone.
#include <span>
#include <string_view>

#include "engine/core/Math.h"
#include "game/combat/core/BulletForceType.h"

// The bullet component a template carries (one builder each).
enum class PooledBulletKind {
  Linear,          // Bullet_Linearly
  SpeedUp,         // Bullet_SpeedUp
  SlowDown,        // Bullet_SlowDown
  Ball,            // Bullet_Ball
  Curve,           // Bullet_Curve
  Drop,            // Bullet_Drop
  DropDown,        // Bullet_DropDown
  Static,          // Bullet_Static
  Plasma,          // Bullet_Plasma
  Sword,           // Bullet_Sword, thrown by its animator
  Transform,       // Bullet_Linearly with a Bullet_Transform and its two looks
  Boosted,         // Bullet_Linearly with a Bullet_Transforms: its normal and its boosted look
  AreaDestroy,     // Bullet_Linearly with a Bullet_AreaDestroy
  AutoDrop,        // Bullet_Linearly with an AutoDropBullets bomb dropper
  Sine,            // Bullet_Sine
  MissileSine,     // Bullet_MissileSine
  SineWave,        // Bullet_SineWave
  Wind,            // Bullet_Wind
  Jump,            // Bullet_Jump
  JumpCheckAuto,   // Bullet_JumpCheckAuto
  Reflex,          // Bullet_Reflex
  Reflex1,         // Bullet_Reflex1
  Player3,         // Bullet_Player3
  Player7,         // Bullet_Player7
  MoveToTarget,    // Bullet_MoveToTarget
  Rocket,          // Astrapod::Bullet::Bullet_Rocket
  RocketNoAttack,  // Astrapod::Bullet::Rocket_No_Attack
  Homing,          // Astrapod::Bullet::Homing_Missile
};

// Template values of a kind; a row sets only those its kind reads.
struct PooledBulletSettings {
  float acceleration = 0;  // SpeedUp: units per second squared; Plasma: speed per frame
  float topSpeed = 0;      // SpeedUp and Plasma: the cap
  float delay = 0;         // Plasma: seconds before it moves; Rocket: pause after braking
  int count = 0;           // Reflex, Reflex1: wall points; Wind: targets
  bool drop = false;       // Rocket: falls straight down after braking
};

struct PooledBullet {
  int firstId = 0;  // a run of ids of one family; firstId == lastId for a single id
  int lastId = 0;
  PooledBulletKind kind = PooledBulletKind::Linear;
  std::string_view sprite;                        // drawn by the placeholder art from its name
  float radius = 0.1f;                            // trigger circle, in units at scale 1
  engine::Color tint;                             // the family's colour
  BulletForceType side = BulletForceType::Enemy;  // the family's side: its physics layer
  float scale = 1;                                // of the whole template
  PooledBulletSettings settings;
};

// Every row, ids ascending, no id twice.
std::span<const PooledBullet> PooledBullets();
// The row of `id`, or nullptr.
const PooledBullet* FindPooledBullet(int id);
