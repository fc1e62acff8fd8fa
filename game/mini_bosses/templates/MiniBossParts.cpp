#include "game/mini_bosses/templates/MiniBossParts.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/enemies/aim/Enemy_LookAtPlayer.h"
#include "game/enemies/movement/Enemy_Movement.h"
#include "game/bosses_late/templates/LateBossBody.h"
#include "game/combat/core/Obj_Collider.h"
#include "game/enemies/templates/EnemyParts.h"
#include "game/foundation/helpers/SceneParts.h"
#include "game/mini_bosses/frame/PathMiniBossDirector.h"
#include "game/mini_bosses/templates/MiniBossRoster.h"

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

SampledPath UpperLoop(float halfWidth, float centreY, float halfHeight, float centreX) {
  constexpr int kPoints = 32;
  std::vector<engine::Vector2> points;
  for (int i = 0; i <= kPoints; ++i) {
    const float a = static_cast<float>(M_PI) * (1 + 2.f * static_cast<float>(i) / kPoints);
    points.push_back({centreX + halfWidth * std::cos(a), centreY + halfHeight * std::sin(a)});
  }
  return SampledPath(std::move(points));
}

PathMover AddPathMover(GameObject& root, GameObject& body) {
  auto& aim = body.AddComponent<Enemy_LookAtPlayer>();
  aim.parentRotate = body.transform();
  auto& movement = *root.GetComponent<Enemy_Movement>();
  movement.driftWhenPlaced = false;  // it slides onto its path by itself
  movement.endOfPathInstruction = EndOfPathInstruction::Loop;
  movement.listSpeeds = {1.5f};
  return {aim, movement};
}

GameObject& AddPathMiniBoss(GameObject& root, PathMiniBossDirector& director, int number, engine::Vector2 bodySize) {
  char name[40];
  std::snprintf(name, sizeof name, "Boss_Mini%02d_Body", number);
  GameObject& body = AddBossRoot(root, MiniBossPoolId(number), name, bodySize).body;
  std::snprintf(name, sizeof name, "Anim/MiniBosses/MB%02d/MB%02d", number, number);
  auto& animator = body.AddComponent<engine::anim::Animator>();
  animator.SetController(name);
  director.animatorParent = animator;
  const PathMover mover = AddPathMover(root, body);
  director.lookatPlayer = mover.aim;
  director.moveScript = mover.movement;
  director.path = UpperLoop();

  director.parentHealth = AddHealthPart(root, "Health", kMiniBossTurnHealth, std::min(bodySize.x, bodySize.y) * 0.7f);
  return body;
}

engine::Ref<GameObject> AddHealthPart(GameObject& root, const std::string& name, float health, float hitBox) {
  GameObject& part = SceneParts::Child(name, root, {0, 0, -0.1f});
  const EnemyCore core = AddEnemyCore(part, {.sprite = "Boss_Core",
                                             .size = 1.2f,
                                             .hitBox = hitBox,
                                             .health = health,
                                             .speeds = {0},
                                             .order = kMiniBossGunOrder,
                                             .explosion = 91002});
  core.movement.isTurret = false;
  part.SetActive(false);
  return engine::Ref<GameObject>(&part);
}

std::vector<engine::Ref<engine::Collider2D>> AddBodyHitBoxFor(GameObject& body, engine::Vector2 size, GameObject& part) {
  return {AddBodyHitBox(body, size, part).gameObject().GetComponent<engine::Collider2D>()};
}
