/*
 * Builds mini-boss 9 as a chain of seven segments under one invisible parent, with a flame on the
 * head and guns on two segments. The root holds the health and stays put; the director moves the
 * segments, first along the appearance path and then round the loop. Each segment passes its hits
 * to the root, so the chain shares one pool of hit points. The guns start off and are switched by
 * the distances set at the end.
 */
#include "game/mini_bosses/templates/MiniBoss9Template.h"

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/combat/area/FlameParticles.h"
#include "game/combat/core/Obj_Collider.h"
#include "game/combat/core/PhysicsLayers.h"
#include "game/combat/guns/Gun_Attack.h"
#include "game/enemies/controller/Enemy_Controller.h"
#include "game/enemies/destroy/Enemy_Destroy.h"
#include "game/enemies/movement/Enemy_Movement.h"
#include "game/foundation/helpers/SceneParts.h"
#include "game/mini_bosses/mb9/MB9_Animations.h"
#include "game/mini_bosses/mb9/MB9_Director.h"
#include "game/mini_bosses/templates/MiniBossParts.h"
#include "game/mini_bosses/templates/MiniBossRoster.h"

using engine::GameObject;

namespace {

constexpr int kNumber = 9;
constexpr float kHealth = 80000;
constexpr int kSegments = 7;
constexpr float kSpacing = 0.9f;  // between two segments' local y
constexpr int kSegmentOrder = 10;

GameObject& AddSegment(GameObject& chain, GameObject& root, int index) {
  GameObject& segment =
      SceneParts::Child("Segment" + std::to_string(index), chain, {0, kSpacing * static_cast<float>(index), 0});
  // The draw order falls from 10 at the head to 4 at the last segment, so each segment overlaps
  // the one behind it.
  SceneParts::Sprite(segment, index == 0 ? "Boss_Mini09_Head" : "Boss_Mini09_Segment", {1, 1}, kSegmentOrder - index);
  segment.SetLayer(PhysicsLayers::enemyHitBoxes);
  auto& box = segment.AddComponent<engine::CircleCollider2D>();
  box.SetRadius(0.45f);
  box.SetIsTrigger(true);
  // Names the root as the owner of this collider, so a hit on the segment counts against the
  // boss's single health.
  segment.AddComponent<Obj_Collider>().rootTransform = root.transform();
  return segment;
}

}  // namespace

void BuildMiniBoss9(GameObject& root) {
  auto& director = root.AddComponent<MB9_Director>();
  const BossRoot boss = AddBossRoot(root, MiniBossPoolId(kNumber), "Boss_Mini09_Body", {1, 1});
  MakeOwnHealth(root, kHealth);
  auto& movement = *root.GetComponent<Enemy_Movement>();
  movement.driftWhenPlaced = false;  // its segments move, not the root
  movement.listSpeeds = {0};

  // The chain's parent has no look of its own; its clip brings the chain down.
  GameObject& chain = boss.body;
  // Only the renderer is switched off; the object must stay active because the segments are its
  // children.
  chain.GetComponent<engine::SpriteRenderer>()->SetEnabled(false);
  auto& animator = chain.AddComponent<engine::anim::Animator>();
  animator.SetController("Anim/MiniBosses/MB09/MB09");
  director.animatorParent = animator;
  director.animEvents = chain.AddComponent<MB9_Animations>();
  director.parent = chain;
  // The position in listChilds is the segment's number, head first. The guns, the drops and the
  // switching all pick segments by it, so the order must hold.
  for (int i = 0; i < kSegments; ++i) director.listChilds.emplace_back(&AddSegment(chain, root, i));
  boss.destroy.pointBurst = director.listChilds.front()->transform();  // the drops burst from its head

  std::vector<engine::Ref<FlameParticles>> flames;
  // AddFlame also fills flames, so front() on the next line is valid only after this call.
  director.flameParticle = AddFlame(*director.listChilds.front(), "Flame", 0, flames);
  director.flameParticles = flames.front();
  // Both guns are switched together through goGun, although they ride on different segments.
  for (int at : {2, 5})
    director.goGun.emplace_back(&AddAutoGun(*director.listChilds[static_cast<std::size_t>(at)], root, "Gun",
                                            {0, 0, -0.1f},
                                            {.barrels = 3, .spread = 30, .damage = 350, .bullet = 80105, .speed = 5})
                                     .gameObject());
  for (const auto& gun : director.goGun) gun->SetActive(false);

  // The appearance path ends at (-3.5, 5), the left end of the loop below, so the chain passes
  // from one to the other without a jump. Move both together.
  director.pathCreatorAppear = SampledPath({{0, 12}, {-1.5f, 9.5f}, {-3.5f, 5}});
  director.pathCreator = UpperLoop(3.5f, 2, 5);  // |x| <= 3.5, y 3 to 7, from its left end
  // The two lists pair up by index: on at 2 and off at 7, then on at 11 and off at 16. Keep them
  // equally long, each end beyond its start.
  director.dstPointStartEvents = {2, 11};
  director.dstPointEndedEvents = {7, 16};
  // Added last, once the segments, guns and paths are in place.
  root.AddComponent<Enemy_Controller>();
}
