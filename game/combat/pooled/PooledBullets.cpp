#include "game/combat/pooled/PooledBullets.h"

#include <algorithm>
#include <array>

namespace {

using K = PooledBulletKind;
using engine::Color;

// Families: the tint of the body, so the bright core of a bullet shows its side, and the side.
struct Family {
  Color tint;
  BulletForceType side;
};
constexpr BulletForceType kAlly = BulletForceType::Ally, kFoe = BulletForceType::Enemy;
constexpr Family kShip{{0.35f, 0.9f, 1, 1}, kAlly};        // ship bullets: cyan
constexpr Family kShipSuper{{0.55f, 0.75f, 1, 1}, kAlly};  // ship super bullets: pale blue
constexpr Family kShell{{1, 0.85f, 0.3f, 1}, kAlly};       // ship main-cannon shells: gold
constexpr Family kDrone{{0.5f, 1, 0.5f, 1}, kAlly};        // drone shots: green
constexpr Family kEnemy{{1, 0.3f, 0.25f, 1}, kFoe};        // enemy bullets: red
constexpr Family kBoss{{1, 0.35f, 0.85f, 1}, kFoe};        // boss and mini-boss bullets: magenta
constexpr Family kLaser{{0.75f, 0.45f, 1, 1}, kFoe};       // laser bolts: violet
constexpr Color kMissileTint{1, 0.6f, 0.2f, 1};            // rockets and missiles: orange
constexpr Family kShipMissile{kMissileTint, kAlly};
constexpr Family kEnemyMissile{kMissileTint, kFoe};
constexpr Color kPlasmaTint{0.4f, 0.6f, 1, 1};  // plasma: blue
constexpr Family kShipPlasma{kPlasmaTint, kAlly};
constexpr Family kEnemyPlasma{kPlasmaTint, kFoe};
constexpr Family kBomb{{1, 0.9f, 0.2f, 1}, kFoe};  // bombs and their fragments: yellow

constexpr PooledBullet Row(int firstId, int lastId, PooledBulletKind kind, std::string_view sprite, float radius,
                           Family family, float scale = 1, PooledBulletSettings settings = {}) {
  return {firstId, lastId, kind, sprite, radius, family.tint, family.side, scale, settings};
}

// Rows of one id are named by a shooter; runs of several ids are the unnamed ids of a range,
// given the family of the named ids around them.
constexpr std::array kRows{
    // ---- ship weapons in the 80000s: normal and super bullets, main-cannon shells, rockets
    Row(80001, 80001, K::Linear, "Bullet_Ship_Normal", 0.1f, kShip),
    // Ship 1's super bullet; Bullet_Jump also fires its side pairs under this id.
    Row(80002, 80002, K::Linear, "Bullet_Ship_Super", 0.1f, kShipSuper),
    Row(80003, 80003, K::Linear, "Shell_Ship_MainCannon", 0.15f, kShell, 1.2f),
    Row(80004, 80004, K::Linear, "Shell_Ship", 0.15f, kShell, 1.2f),  // shells
    Row(80005, 80005, K::Rocket, "Rocket_Ship_Talent", 0.12f, kShipMissile),
    Row(80006, 80006, K::Linear, "Shell_Ship", 0.15f, kShell, 1.2f),  // shells
    Row(80007, 80007, K::Linear, "Bullet_Ship_Normal", 0.1f, kShip),
    Row(80008, 80008, K::Linear, "Bullet_Ship_Super", 0.1f, kShipSuper),
    Row(80009, 80011, K::Linear, "Shell_Ship_MainCannon", 0.15f, kShell, 1.2f),
    // ---- drone shots
    Row(80012, 80014, K::Linear, "Bullet_Drone", 0.1f, kDrone),
    Row(80015, 80015, K::Linear, "Bullet_Drone", 0.1f, kDrone),  // drone shots
    Row(80016, 80016, K::Linear, "Bullet_Drone_Big", 0.2f, kDrone, 1.6f),
    Row(80017, 80019, K::Linear, "Bullet_Drone_Rising", 0.1f, kDrone),
    // ---- enemy and boss bullets
    Row(80020, 80020, K::Linear, "Bullet_Enemy", 0.12f, kEnemy),  // enemy bullets
    Row(80021, 80021, K::Linear, "Bullet_Boss_BigGun", 0.25f, kBoss, 1.8f),
    Row(80022, 80033, K::Linear, "Bullet_Enemy", 0.12f, kEnemy),  // enemy bullets
    Row(80034, 80036, K::Linear, "Bullet_Boss_Stream", 0.12f, kBoss),
    Row(80037, 80037, K::Linear, "Bullet_Boss_Stream", 0.12f, kBoss),  // boss streams
    Row(80038, 80038, K::Plasma, "Bullet_Plasma_Enemy", 0.2f, kEnemyPlasma, 1.4f,
        {.acceleration = 0.1f, .topSpeed = 12}),
    // One enemy bullet of each motion law, for guns and emitters that fire them by id.
    Row(80039, 80039, K::SpeedUp, "Bullet_Enemy_Dart", 0.12f, kEnemy, 1, {.acceleration = 4, .topSpeed = 14}),
    Row(80040, 80040, K::SlowDown, "Bullet_Enemy_Mine", 0.15f, kEnemy, 1.2f),
    Row(80041, 80041, K::Ball, "Bullet_Enemy_Ball", 0.15f, kEnemy, 1.2f),
    Row(80042, 80042, K::Curve, "Bullet_Enemy_Curve", 0.12f, kEnemy),
    Row(80043, 80043, K::Drop, "Bullet_Enemy_Drop", 0.12f, kEnemy),
    Row(80044, 80044, K::DropDown, "Bullet_Enemy_DropDown", 0.12f, kEnemy),
    Row(80045, 80045, K::Sine, "Bullet_Enemy_Sine", 0.12f, kEnemy),
    Row(80046, 80046, K::MissileSine, "Missile_Enemy_Sine", 0.12f, kEnemyMissile),
    Row(80047, 80047, K::SineWave, "Bullet_Enemy_Wave", 0.12f, kEnemy),
    Row(80048, 80048, K::Jump, "Bullet_Enemy_Jump", 0.15f, kEnemy, 1.2f),
    Row(80049, 80049, K::JumpCheckAuto, "Bullet_Enemy_Hopper", 0.15f, kEnemy, 1.2f),
    Row(80050, 80050, K::Reflex, "Bullet_Enemy_Reflex", 0.12f, kEnemy, 1, {.count = 1}),
    Row(80051, 80051, K::Reflex1, "Bullet_Enemy_Bounce", 0.12f, kEnemy, 1, {.count = 5}),
    Row(80052, 80052, K::Static, "Bullet_Enemy_Static", 0.2f, kEnemy, 1.4f),
    Row(80053, 80053, K::Linear, "Bullet_Drone_Spread", 0.1f, kDrone),
    Row(80054, 80078, K::Linear, "Bullet_Enemy", 0.12f, kEnemy),  // enemy bullets
    Row(80079, 80079, K::Linear, "Bullet_Fragment", 0.1f, kBomb, 0.8f),
    Row(80080, 80085, K::Linear, "Bullet_Enemy", 0.12f, kEnemy),  // enemy bullets
    Row(80086, 80087, K::Linear, "Bullet_Drone_Spread", 0.1f, kDrone),
    Row(80088, 80099, K::Linear, "Bullet_Enemy", 0.12f, kEnemy),  // enemy bullets
    Row(80100, 80100, K::Sine, "Bullet_Boss_Stomach", 0.15f, kBoss, 1.2f),
    Row(80101, 80103, K::Linear, "Bullet_Boss", 0.12f, kBoss),  // boss bullets
    // ---- ship 5's wing projectiles and drone big shots
    Row(80104, 80105, K::Linear, "Bullet_Ship_Wing", 0.1f, kShip),
    Row(80106, 80106, K::Linear, "Bullet_Ship_Wing", 0.1f, kShip),  // ship bullets
    Row(80107, 80107, K::Linear, "Bullet_Drone_Big", 0.2f, kDrone, 1.6f),
    // ---- mini-boss and boss bullets
    Row(80108, 80111, K::Linear, "Bullet_Enemy", 0.12f, kEnemy),  // enemy bullets
    Row(80112, 80112, K::Linear, "Bullet_Boss_Big", 0.2f, kBoss, 1.4f),
    Row(80113, 80113, K::Linear, "Bullet_Boss", 0.12f, kBoss),
    Row(80114, 80124, K::Linear, "Bullet_Enemy", 0.12f, kEnemy),  // enemy bullets
    Row(80125, 80125, K::Linear, "Bullet_Boss_Small", 0.1f, kBoss, 0.8f),
    Row(80126, 80128, K::Linear, "Bullet_Boss", 0.12f, kBoss),
    Row(80129, 80129, K::Linear, "Bullet_Boss_Knife", 0.12f, kBoss, 1.4f),
    Row(80130, 80130, K::Linear, "Bullet_Boss_Big", 0.25f, kBoss, 1.8f),
    // Ship 7's fan bullets.
    Row(80131, 80133, K::Player7, "Bullet_Ship_Fan", 0.1f, kShip),
    Row(80134, 80138, K::Linear, "Bullet_Boss", 0.12f, kBoss),
    Row(80139, 80140, K::Linear, "Bullet_Laser_Root", 0.1f, kLaser, 1.3f),
    Row(80141, 80145, K::Linear, "Bullet_Boss", 0.12f, kBoss),  // boss bullets
    // The beam marker stands where its boss puts it.
    // 80146 and 80147 are Boss 12's beam marker and circle attack, registered by the late bosses.
    Row(80148, 80148, K::RocketNoAttack, "Rocket_Boss", 0.15f, kEnemyMissile, 1.2f),
    Row(80149, 80167, K::Linear, "Bullet_Enemy", 0.12f, kEnemy),  // enemy bullets
    Row(80168, 80168, K::Linear, "Shell_Boss_Fragments", 0.2f, kBomb, 1.4f),
    Row(80169, 80169, K::Linear, "Bullet_Fragment", 0.1f, kBomb, 0.8f),
    Row(80170, 80170, K::AutoDrop, "Bomb_Wing", 0.2f, kBomb, 1.4f),
    Row(80171, 80171, K::Linear, "Bomb_Falling", 0.15f, kBomb, 1.2f),
    Row(80172, 80172, K::Rocket, "Rocket_Boss", 0.15f, kEnemyMissile, 1.2f),
    Row(80173, 80173, K::Linear, "Bullet_Boss_AutoGun", 0.12f, kBoss),
    Row(80174, 80180, K::Linear, "Bullet_Enemy", 0.12f, kEnemy),  // enemy bullets
    Row(80181, 80182, K::Rocket, "Rocket_Boss", 0.15f, kEnemyMissile, 1.2f),
    Row(80183, 80183, K::Linear, "Bullet_Boss_Hand", 0.12f, kBoss),
    Row(80184, 80184, K::Linear, "Bullet_Boss_Explosive", 0.3f, kBoss, 2),
    Row(80185, 80186, K::Linear, "Bullet_Boss_Hand", 0.12f, kBoss),
    Row(80187, 80187, K::Linear, "Bullet_Boss", 0.12f, kBoss),  // boss bullets
    Row(80188, 80188, K::Rocket, "Rocket_Boss", 0.15f, kEnemyMissile, 1.2f),
    Row(80189, 80190, K::Linear, "Bullet_Boss_Gun", 0.12f, kBoss),
    Row(80191, 80191, K::Reflex1, "Bullet_Boss_Reflex", 0.2f, kBoss, 1.4f, {.count = 4}),
    Row(80192, 80192, K::Linear, "Bomb_Boss", 0.2f, kBomb, 1.4f),
    Row(80193, 80193, K::Linear, "Bullet_Boss_Turret", 0.12f, kBoss),
    Row(80194, 80194, K::Transform, "Bullet_Boss_BlackHole", 0.2f, kBoss, 1.4f),
    Row(80195, 80195, K::Linear, "Bullet_Boss", 0.12f, kBoss),  // boss bullets
    Row(80196, 80196, K::Linear, "Bullet_Boss_Hand", 0.12f, kBoss),
    Row(80197, 80197, K::Sword, "Bullet_Boss_Sword", 0.2f, kBoss, 1.6f),
    Row(80198, 80198, K::Linear, "Bullet_Boss", 0.12f, kBoss),  // boss bullets
    Row(80199, 80199, K::Linear, "Bullet_Boss_Lantern", 0.12f, kBoss),
    Row(80200, 80200, K::Linear, "Bullet_Boss", 0.12f, kBoss),  // boss bullets
    Row(80201, 80201, K::Linear, "Bullet_Laser_Root", 0.1f, kLaser, 1.3f),
    Row(80202, 80202, K::AreaDestroy, "Bullet_Boss_Falling", 0.25f, kBoss, 1.6f),
    Row(80203, 80204, K::Linear, "Bullet_Boss", 0.12f, kBoss),  // boss bullets
    Row(80205, 80209, K::Linear, "Bullet_Boss", 0.12f, kBoss),
    Row(80210, 80211, K::Linear, "Bullet_Boss", 0.12f, kBoss),  // boss bullets
    Row(80212, 80212, K::Linear, "Bullet_Boss_Rapid", 0.1f, kBoss, 0.8f),
    Row(80213, 80213, K::Linear, "Bullet_Boss_Heavy", 0.25f, kBoss, 1.8f),
    Row(80214, 80214, K::Linear, "Bullet_Boss", 0.12f, kBoss),  // boss bullets
    // 80215 is the travelling laser effect (PooledEffects).
    Row(80216, 80216, K::Linear, "Bullet_Boss", 0.12f, kBoss),  // boss bullets
    Row(80217, 80218, K::Linear, "Bullet_Boss_Mixed", 0.12f, kBoss),
    // ---- ship weapons in the 88000s
    Row(88001, 88001, K::Player3, "Missile_Ship_Deploy", 0.12f, kShipMissile),
    Row(88002, 88003, K::Linear, "Shell_Ship_MainCannon", 0.15f, kShell, 1.3f),
    Row(88004, 88004, K::Homing, "Missile_Ship_Homing", 0.12f, kShipMissile),
    Row(88005, 88006, K::Linear, "Shell_Ship_Lightning", 0.2f, kShell, 1.5f),
    // 88007, ship 6's main-cannon saw, is steered by its weapon, which builds its template.
    Row(88008, 88010, K::Linear, "Shell_Ship_MainCannon", 0.15f, kShell, 1.2f),
    // 88011, ship 7's kunai, is steered by its weapon, which builds its template.
    Row(88012, 88014, K::Linear, "Bullet_Ship_Normal", 0.1f, kShip),
    Row(88015, 88015, K::Wind, "Bullet_Ship_Blade", 0.3f, kShipSuper, 1.6f, {.count = 3}),
    Row(88016, 88016, K::Homing, "Rocket_Ship", 0.12f, kShipMissile),
    Row(88017, 88017, K::Linear, "Shell_Ship_Spray", 0.12f, kShell),
    Row(88018, 88020, K::Linear, "Bullet_Ship_Normal", 0.1f, kShip),
    Row(88021, 88021, K::Linear, "Bullet_Ship_Normal", 0.1f, kShip),  // ship bullets
    Row(88022, 88023, K::Linear, "Bullet_Ship_Heavy", 0.15f, kShip, 1.3f),
    // 88024 and 88025 are ship clone craft, registered by the ship weapons.
    Row(88026, 88026, K::Linear, "Bullet_Ship_Normal", 0.1f, kShip),
    Row(88027, 88027, K::Linear, "Bullet_Ship_Normal", 0.1f, kShip),  // ship bullets
    Row(88028, 88028, K::Linear, "Bullet_Ship_Super", 0.1f, kShipSuper),
    Row(88029, 88029, K::MoveToTarget, "Shell_Ship_Explosive", 0.15f, kShell, 1.3f),
    Row(88030, 88033, K::Linear, "Bullet_Ship_Normal", 0.1f, kShip),
    Row(88034, 88035, K::Plasma, "Bullet_Plasma_Ship", 0.2f, kShipPlasma, 1.4f, {.acceleration = 0.5f, .topSpeed = 40}),
    Row(88036, 88036, K::Linear, "Bullet_Ship_Normal", 0.1f, kShip),  // ship bullets
    Row(88037, 88037, K::Linear, "Shell_Ship_MainCannon", 0.15f, kShell, 1.2f),
    Row(88038, 88038, K::Linear, "Bullet_Ship_Normal", 0.1f, kShip),  // ship bullets
    Row(88039, 88041, K::Linear, "Bullet_Ship_Normal", 0.1f, kShip),
    Row(88042, 88043, K::Boosted, "Bullet_Ship_Stage2", 0.12f, kShipSuper),
    Row(88044, 88044, K::Linear, "Shell_Ship_Zone", 0.2f, kShell, 1.5f),
    Row(88045, 88047, K::Linear, "Bullet_Ship_Normal", 0.1f, kShip),
    Row(88048, 88048, K::Linear, "Shell_Ship_Ring", 0.15f, kShell, 1.2f),
};

constexpr bool Ascending() {
  for (std::size_t i = 0; i < kRows.size(); ++i) {
    if (kRows[i].lastId < kRows[i].firstId) return false;
    if (i > 0 && kRows[i].firstId <= kRows[i - 1].lastId) return false;
  }
  return true;
}
static_assert(Ascending(), "rows ascend and no id has two rows");

}  // namespace

std::span<const PooledBullet> PooledBullets() { return kRows; }

const PooledBullet* FindPooledBullet(int id) {
  const auto row = std::lower_bound(kRows.begin(), kRows.end(), id,
                                    [](const PooledBullet& r, int value) { return r.lastId < value; });
  return row != kRows.end() && row->firstId <= id ? &*row : nullptr;
}
