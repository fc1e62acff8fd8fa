#include "game/mini_bosses/templates/MiniBoss3Template.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/enemies/aim/Enemy_LookAtPlayer.h"
#include "game/enemies/controller/Enemy_Controller.h"
#include "game/enemies/movement/Enemy_Movement.h"
#include "game/enemies/templates/EnemyParts.h"
#include "game/mini_bosses/mb3/MB3_Animations.h"
#include "game/mini_bosses/mb3/MB3_Director.h"
#include "game/mini_bosses/templates/MiniBossParts.h"
#include "game/mini_bosses/templates/MiniBossRoster.h"

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace {

constexpr int kNumber = 3;

// A flat loop over the upper field (|x| <= 3.5, y 4 to 6), starting at its left end.
SampledPath UpperLoop() {
  constexpr int kPoints = 32;
  std::vector<Vector2> points;
  for (int i = 0; i <= kPoints; ++i) {
    const float a = static_cast<float>(M_PI) * (1 + 2.f * static_cast<float>(i) / kPoints);
    points.push_back({3.5f * std::cos(a), 5 + std::sin(a)});
  }
  return SampledPath(std::move(points));
}

}  // namespace

void BuildMiniBoss3(GameObject& root) {
  auto& director = root.AddComponent<MB3_Director>();
  const BossRoot boss = AddBossRoot(root, MiniBossPoolId(kNumber), "Boss_Mini03_Body", {3.2f, 2.8f});
  GameObject& body = boss.body;
  body.AddComponent<MB3_Animations>();
  auto& aim = body.AddComponent<Enemy_LookAtPlayer>();
  aim.parentRotate = body.transform();
  director.lookatPlayer = aim;

  auto& movement = *root.GetComponent<Enemy_Movement>();
  movement.driftWhenPlaced = false;  // it slides onto its path by itself
  movement.endOfPathInstruction = EndOfPathInstruction::Loop;
  movement.listSpeeds = {1.5f};
  director.moveScript = movement;
  director.path = UpperLoop();

  director.allGunCanHitTurn1 = AddGunTurn(body, kNumber, 1,
                                          {{-1.2f, -0.6f, -0.1f}, {1.2f, -0.6f, -0.1f}, {-0.5f, -1.1f, -0.1f},
                                           {0.5f, -1.1f, -0.1f}},
                                          {.activeAtFirst = false});
  director.allGunHideTurn1 = AddSideGuns(body, root, kNumber, -0.2f);
  root.AddComponent<Enemy_Controller>();
}
