/*
 * Registers one template per entry of the kinds table, each with a callback that builds the enemy
 * on an empty root object. BuildEnemy turns a look into components: pool id, tag, health, speed,
 * sprite and trigger hit box. The look's boss flag also picks the tag, depth, sorting order and
 * holding height. A new enemy therefore needs only a table row, plus a look if none fits.
 */
#include "game/enemies/placeholders/PlaceholderEnemies.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/combat/core/GameLayer.h"
#include "game/combat/core/Obj_Collider.h"
#include "game/enemies/placeholders/PlaceholderEnemy.h"
#include "game/foundation/pool/ObjectPool.h"

namespace {

// Bosses come down to this height and hold there.
constexpr float kBossHoldY = 5;
// Enemies in front of the map, bosses just behind the other enemies.
constexpr int kEnemyOrder = 10, kBossOrder = 9;

// Values follow the field order of PlaceholderLook: drawn 1.2 units wide, hit box 1.0, health 60,
// speed 3, no boss. In each look the hit box is smaller than the picture.
constexpr PlaceholderLook kFighter{"Enemy_Fighter", 1.2f, 1.0f, 60, 3, false};
constexpr PlaceholderLook kHeavy{"Enemy_Heavy", 1.6f, 1.4f, 150, 1.5f, false};
// With speed 0, Update never moves the turret itself but still checks whether it has left the
// field.
constexpr PlaceholderLook kTurret{"Enemy_Turret", 1.4f, 1.2f, 200, 0, false};
constexpr PlaceholderLook kRocket{"Enemy_Rocket", 0.5f, 0.4f, 30, 6, false};
constexpr PlaceholderLook kSpecial{"Enemy_Special", 1.3f, 1.1f, 120, 2.5f, false};
// Obstacles of the evade courses and supply crates come down at the enemy layer's speed.
constexpr PlaceholderLook kObstacle{"Enemy_Obstacle", 1.5f, 1.3f, 400, 1, false};
constexpr PlaceholderLook kSupplyCrate{"Enemy_SupplyCrate", 1.2f, 1.0f, 100, 1, false};
constexpr PlaceholderLook kMiniBoss{"Boss_Mini", 3, 2.6f, 1500, 1.5f, true};
constexpr PlaceholderLook kBoss{"Boss_Placeholder", 4.5f, 3.8f, 3000, 1.5f, true};

void BuildEnemy(engine::GameObject& root, int id, const PlaceholderLook& look) {
  root.AddComponent<ObjectPool>().id = id;
  root.SetTag(look.boss ? "Boss" : "Enemy");
  auto& enemy = root.AddComponent<PlaceholderEnemy>();
  enemy.startHealth = look.health;
  enemy.speed = look.speed;
  // Others keep the default of minus infinity, so their flight down is never held.
  if (look.boss) enemy.holdY = kBossHoldY;
  root.transform().SetPosition({0, 0, look.boss ? GameLayer::layerBoss : GameLayer::layerEnemy});

  auto& sprite = root.AddComponent<engine::SpriteRenderer>(look.sprite);
  sprite.SetSize({look.size, look.size});
  sprite.SetSortingOrder(look.boss ? kBossOrder : kEnemyOrder);
  auto& hitBox = root.AddComponent<engine::BoxCollider2D>();
  hitBox.SetSize({look.hitBox, look.hitBox});
  hitBox.SetIsTrigger(true);
  // The collider sits on the root itself, so the root's own transform is the one to name.
  root.AddComponent<Obj_Collider>().rootTransform = root.transform();
}

std::string TemplatePath(int id) { return "PoolingObjects/Enemies/Placeholder_" + std::to_string(id); }

}  // namespace

const std::vector<PlaceholderEnemyKind>& PlaceholderEnemyKinds() {
  // Built on the first call and kept for the program's life, so the returned reference stays
  // valid.
  static const std::vector<PlaceholderEnemyKind> kinds = {
      {30001, kFighter},  {30002, kHeavy},   {30003, kFighter},  {30004, kFighter},      {30005, kHeavy},
      {30006, kFighter},  {30015, kTurret},  {30016, kTurret},   {30020, kRocket},       {30021, kRocket},
      {30031, kObstacle}, {30039, kSpecial}, {37001, kMiniBoss}, {38002, kSupplyCrate}, {39001, kBoss},
  };
  return kinds;
}

void RegisterPlaceholderEnemies() {
  for (const PlaceholderEnemyKind& kind : PlaceholderEnemyKinds())
    engine::Resources::RegisterTemplate(TemplatePath(kind.id), [kind](engine::GameObject& root) {
      // kind is captured by value, so the callback holds its own id and look however late it runs.
      BuildEnemy(root, kind.id, kind.look);
    });
}
