#include "game/mini_bosses/templates/MiniBossParts.h"

#include <cstdio>
#include <string>

#include "engine/physics/BoxCollider2D.h"
#include "game/combat/guns/Gun_Attack.h"
#include "game/enemies/movement/Enemy_Movement.h"
#include "game/enemies/templates/EnemyParts.h"
#include "game/foundation/helpers/SceneParts.h"

using engine::GameObject;

std::vector<engine::Ref<GameObject>> AddGunTurn(GameObject& body, int number, int turn,
                                                std::initializer_list<engine::Vector3> places, GunTurnOptions options) {
  char sprite[32];
  std::snprintf(sprite, sizeof sprite, "Boss_Mini%02d_Gun", number);
  std::vector<engine::Ref<GameObject>> parts;
  const float health = kMiniBossTurnHealth / static_cast<float>(places.size());
  for (const engine::Vector3& at : places) {
    GameObject& part = SceneParts::Child("Gun" + std::to_string(turn) + "_" + std::to_string(parts.size()), body, at);
    const EnemyCore core = AddEnemyCore(part, {.sprite = sprite,
                                               .size = 0.9f,
                                               .hitBox = 0.8f,
                                               .health = health,
                                               .speeds = {0},
                                               .order = kMiniBossGunOrder,
                                               .explosion = 91002,
                                               .hitBoxOnBody = options.activeAtFirst});
    core.movement.isTurret = false;
    if (options.activeAtFirst)
      core.body.GetComponent<engine::BoxCollider2D>()->SetEnabled(false);
    else
      part.SetActive(false);
    AddSyncGun(core.root, core.root, {.barrels = turn, .damage = 450});
    parts.emplace_back(&part);
  }
  return parts;
}

std::vector<engine::Ref<GameObject>> AddSideGuns(GameObject& body, GameObject& root, int number, float y) {
  char sprite[32];
  std::snprintf(sprite, sizeof sprite, "Boss_Mini%02d_Gun", number);
  std::vector<engine::Ref<GameObject>> guns;
  for (float x : {-1.7f, 1.7f}) {
    GameObject& gun = SceneParts::Child(x < 0 ? "SideGun_L" : "SideGun_R", body, {x, y, -0.1f});
    SceneParts::Sprite(gun, sprite, {0.8f, 0.8f}, kMiniBossGunOrder);
    AddSyncGun(gun, root, {.barrels = 2, .damage = 350});
    gun.SetActive(false);
    guns.emplace_back(&gun);
  }
  return guns;
}

Gun_Attack& AddAutoGun(GameObject& mount, GameObject& enemyRoot, const std::string& name, engine::Vector3 at,
                       const GunSpec& shape) {
  Gun_Attack& gun = AddGunOn(SceneParts::Child(name, mount, at), enemyRoot, shape, GunType::Auto);
  gun.allGunDatas = {GunData{0, 1, 0, 0, 0}};
  return gun;
}
