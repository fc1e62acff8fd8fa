#include "game/ship_weapons/ships/SawAndLightningLayouts.h"

#include "engine/core/GameObject.h"
#include "engine/render/LineRenderer.h"
#include "game/combat/core/PhysicsLayers.h"
#include "game/combat/pooled/CombatTemplates.h"
#include "game/ship_weapons/core/ShipWeaponFactory.h"
#include "game/ship_weapons/shared/Lightning.h"
#include "game/ship_weapons/ships/Lightning_Ball.h"
#include "game/ship_weapons/ships/Player_Attack_4.h"

namespace SawAndLightningLayouts {

namespace {

constexpr engine::LayerMask kEnemies = PhysicsLayers::MaskOf(PhysicsLayers::enemyHitBoxes);
constexpr int kChainSegments = 4;
constexpr float kLineStartWidth = 0.15f, kLineEndWidth = 0.1f;

Player_Attack& ChainLightning(engine::GameObject& ship) {
  Player_Attack_4& weapon = ship.AddComponent<Player_Attack_4>();
  weapon.targetLayer = kEnemies;
  weapon.allLightningScript = AddLightnings(ship, kChainSegments);
  return weapon;
}

// The ball at the shell's centre, with a bolt for each of its three targets.
void AddLightningBall(engine::GameObject& shell) {
  auto& ball = shell.AddComponent<Lightning_Ball>();
  ball.targetLayer = kEnemies;
  auto& point = engine::GameObject::Create("BallPoint", &shell.transform());
  ball.allBallLightning.push_back({point, AddLightnings(point, static_cast<int>(Lightning_Ball::kTargetsPerPoint))});
}

}  // namespace

std::vector<engine::Ref<Lightning>> AddLightnings(engine::GameObject& parent, int count) {
  std::vector<engine::Ref<Lightning>> lightnings;
  for (int i = 0; i < count; ++i) {
    auto& object = engine::GameObject::Create("Lightning", &parent.transform());
    auto& line = object.AddComponent<engine::LineRenderer>();
    line.SetUseWorldSpace(true);
    line.SetStartWidth(kLineStartWidth);
    line.SetEndWidth(kLineEndWidth);
    auto& lightning = object.AddComponent<Lightning>();
    lightning.lineRenderer = line;
    lightnings.emplace_back(lightning);
  }
  return lightnings;
}

void Register() {
  for (int shell : {Player_Attack_4::ShellOfRank(3), Player_Attack_4::ShellOfRank(4)})
    SetPooledBulletParts(shell, AddLightningBall);
  ShipWeaponFactory::Register(10004, ChainLightning);
}

}  // namespace SawAndLightningLayouts
