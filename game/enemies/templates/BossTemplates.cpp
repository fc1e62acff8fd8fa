/*
 * Assembles bosses and mini-bosses from components and registers each builder as a template under
 * its id. A builder adds the appearance, calls AddBossFrame for the body, hit box and defeat
 * handling, then adds animation, attack script and one gun list per turn. The order matters for
 * the big bosses: AddSkeleton fetches Boss_Appear from the root and Skeleton_SubObj from the body,
 * so both must be there already. Callbacks reach Enemy_Destroy through a Ref, since they run long
 * after the builder has returned.
 */
#include "game/enemies/templates/BossTemplates.h"

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Resources.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkeletonRenderer.h"
#include "game/combat/area/FlameParticles.h"
#include "game/combat/core/Obj_Collider.h"
#include "game/combat/core/PhysicsLayers.h"
#include "game/combat/guns/Gun_Attack.h"
#include "game/enemies/aim/Enemy_LookAtPlayer.h"
#include "game/enemies/boss_weapons/Boss_BodyPhysics.h"
#include "game/enemies/bosses/Boss_1.h"
#include "game/enemies/bosses/Boss_2.h"
#include "game/enemies/bosses/Boss_Appear.h"
#include "game/enemies/bosses/MiniBosses.h"
#include "game/enemies/controller/Enemy_Controller.h"
#include "game/enemies/destroy/Enemy_Destroy.h"
#include "game/enemies/health/Enemy_Physics.h"
#include "game/enemies/movement/Enemy_Movement.h"
#include "game/enemies/parts/Skeleton_SubObj.h"
#include "game/enemies/templates/EnemyParts.h"
#include "game/enemies/templates/EnemyTemplates.h"
#include "game/foundation/helpers/SceneParts.h"

using engine::GameObject;
using engine::Vector3;
using GunList = std::vector<engine::Ref<GameObject>>;

namespace {

// The skeleton and the shown parts are sorted one above this, at 10.
constexpr int kBossOrder = 9;
constexpr float kSlotScale = 0.5f;  // a slot's part beside the 4.5-unit body

// Only references to objects and components that live in the engine; meant for use while a builder
// runs.
struct BossFrame {
  GameObject& root;
  GameObject& body;
  Enemy_Destroy& destroy;
  engine::BoxCollider2D& bodyBox;
};

// The body that carries the guns: it cannot be hurt, comes in behind its warning and ends by
// its defeat.
BossFrame AddBossFrame(GameObject& root, int id, const char* sprite, float size) {
  const BossRoot boss = AddBossRoot(root, id, sprite, {size, size});
  GameObject& body = boss.body;
  Enemy_Destroy& destroy = boss.destroy;
  root.AddComponent<Boss_Actions>();
  root.AddComponent<Enemy_Controller>();

  auto& box = body.AddComponent<engine::BoxCollider2D>();
  // Smaller than the picture, so shots at its rim pass: a size of 4.5 gives a box of 2.7 by 1.8.
  box.SetSize({size * 0.6f, size * 0.4f});
  box.SetIsTrigger(true);
  body.SetLayer(PhysicsLayers::enemyHitBoxes);
  body.AddComponent<Skeleton_SubObj>();
  body.AddComponent<Obj_Collider>().rootTransform = body.transform();
  // The body hurts the ship that flies into it.
  body.AddComponent<Boss_BodyPhysics>().layerMask = PhysicsLayers::MaskOf(PhysicsLayers::shipHitBoxes);
  return {root, body, destroy, box};
}

// Names guns by turn and place, Gun_1_0, Gun_1_1 and so on, and returns them in the order of
// `parts`.
GunList AddTurn(GameObject& boss, int turn, std::initializer_list<GunPart> parts) {
  GunList guns;
  int index = 0;
  for (const GunPart& part : parts)
    guns.push_back(AddGunPart(boss, "Gun_" + std::to_string(turn) + "_" + std::to_string(index++), part));
  return guns;
}

engine::Ref<GameObject> AddShown(GameObject& boss, const std::string& name, const char* sprite, Vector3 at) {
  GameObject& shown = SceneParts::Child(name, boss, at);
  SceneParts::Sprite(shown, sprite, {1.2f, 1.2f}, kBossOrder + 1);
  // Starts hidden; the returned Ref is what the attack script holds to reach the part later.
  shown.SetActive(false);
  return engine::Ref<GameObject>(&shown);
}

// The skeleton shows its slots' parts over the body; a shot on the body flashes them all.
engine::anim::SkeletonAnimation& AddSkeleton(const BossFrame& boss, const char* path) {
  auto& skeleton = boss.body.AddComponent<engine::anim::SkeletonAnimation>();
  skeleton.SetSkeletonData(path);
  auto& look = boss.body.AddComponent<engine::SkeletonRenderer>();
  look.SetSortingOrder(kBossOrder + 1);
  look.SetAttachmentScale(kSlotScale);
  // Added by AddBossFrame, so the frame has to be built before the skeleton.
  auto& flash = *boss.body.GetComponent<Skeleton_SubObj>();
  flash.skeleton = skeleton;
  // Without skeleton data the slot list stays empty and the boss is still built.
  if (const engine::anim::SkeletonData* data = skeleton.skeletonData())
    for (const engine::anim::SlotData& slot : data->slots) flash.slotNames.push_back(slot.name);
  // The pointer is used unchecked: the builder must have put Boss_Appear on the root first.
  boss.root.GetComponent<Boss_Appear>()->skelAnima = skeleton;
  return skeleton;
}

// Both big bosses share this one set of state names, so renaming a state for one of them affects
// the other as well.
void NameStates(Boss_TurnAnimation& animation, engine::anim::SkeletonAnimation& skeleton, Enemy_Destroy& destroy) {
  animation.bossLevel = Boss_TurnAnimation::BossLevel::ThreeAttackTurn;
  animation.skeAnim = skeleton;
  animation.stateAppear = "Appear";
  animation.stateRunAway = "RunAway";
  animation.stateDie = "Die";
  animation.stateAttack1 = "Attack1";
  animation.stateAttack2 = "Attack2";
  animation.stateAttack3 = "Attack3";
  animation.statePreAttack2 = "PreAttack2";
  animation.statePreAttack3 = "PreAttack3";
  // Captured by value in both events, so each does nothing if Enemy_Destroy is gone by the time it
  // runs.
  const engine::Ref<Enemy_Destroy> end(&destroy);
  animation.defeatEvent = [end] {
    if (end) end->OnDefeated();
  };
  animation.burstEvent = [end] {
    if (end) end->OnBusrtItems();
  };
}

void BuildBoss1(GameObject& root) {
  // Must come before AddSkeleton, which looks this component up on the root.
  root.AddComponent<Boss_Appear>();
  const BossFrame boss = AddBossFrame(root, 39001, "Boss_FirstGen1", 4.5f);
  auto& skeleton = AddSkeleton(boss, "Anim/Bosses/Boss1_Skeleton");
  auto& animation = root.AddComponent<Boss_1_Animation>();
  NameStates(animation, skeleton, boss.destroy);
  animation.hitCol = boss.bodyBox;
  auto& attack = root.AddComponent<Boss_1_Attack>();
  attack.bossAnimationScript = animation;
  // Two mirrored pairs, at x = 1.9 and x = 1.1 on either side. Later turns use fewer guns set
  // closer to the middle: two at 0.8, then one at 0.
  attack.listTurn1 = AddTurn(root, 1,
                             {{{-1.9f, -0.4f, 0}, 2600, 1, 600},
                              {{1.9f, -0.4f, 0}, 2600, 1, 600},
                              {{-1.1f, -1.0f, 0}, 2600, 1, 600},
                              {{1.1f, -1.0f, 0}, 2600, 1, 600}});
  attack.listTurn2 = AddTurn(root, 2, {{{-0.8f, -1.3f, 0}, 5200, 2, 600}, {{0.8f, -1.3f, 0}, 5200, 2, 600}});
  attack.listTurn3 = AddTurn(root, 3, {{{0, -1.5f, 0}, 9000, 3, 600}});
  attack.hidenGun2 = AddShown(root, "ShieldGlow", "Boss_Shield", {0, -1.3f, -0.1f});
  attack.hidenGun3 = AddShown(root, "CoreGlow", "Boss_Core", {0, -1.5f, -0.1f});
}

void BuildBoss2(GameObject& root) {
  root.AddComponent<Boss_Appear>();
  const BossFrame boss = AddBossFrame(root, 39002, "Boss_FirstGen2", 4.8f);
  auto& skeleton = AddSkeleton(boss, "Anim/Bosses/Boss2_Skeleton");
  auto& animation = root.AddComponent<Boss_Animation2>();
  NameStates(animation, skeleton, boss.destroy);
  // Effects hang on the body instead of the root, so they follow it if it moves by itself.
  animation.parentEffect = boss.body.transform();
  auto& attack = root.AddComponent<Boss_Attack2>();
  attack.bossAnimationScript = animation;
  attack.listTurn1 = AddTurn(
      root, 1, {{{-1.8f, -0.6f, 0}, 3000, 1, 600}, {{0, -1.2f, 0}, 3000, 1, 600}, {{1.8f, -0.6f, 0}, 3000, 1, 600}});
  attack.listTurn2 = AddTurn(
      root, 2, {{{-1.2f, -1.0f, 0}, 5600, 2, 600}, {{1.2f, -1.0f, 0}, 5600, 2, 600}, {{0, -1.6f, 0}, 5600, 1, 600}});
  attack.listTurn3 = AddTurn(root, 3, {{{-0.7f, -1.4f, 0}, 8000, 2, 600}, {{0.7f, -1.4f, 0}, 8000, 2, 600}});
  attack.hidenGun1 = AddShown(root, "WingGlow", "Boss_Wing", {0, 0.4f, -0.1f});
  attack.hidenGun2 = AddShown(root, "ArmourGlow", "Boss_Armour", {0, -1.0f, -0.1f});
  attack.rotateGun1 = AddShown(root, "Rotor1", "Boss_Rotor", {-2.2f, 0.2f, -0.1f});
  attack.rotateGun2 = AddShown(root, "Rotor2", "Boss_Rotor", {2.2f, 0.2f, -0.1f});
  attack.rotateGun3 = AddShown(root, "Rotor3", "Boss_Rotor", {0, 0.8f, -0.1f});
  // Left side first, at x = -1.6, then right at 1.6. Both lists grow in the same pass, so one
  // index means the same side in each.
  for (int i = 0; i < 2; ++i) {
    const float x = i == 0 ? -1.6f : 1.6f;
    attack.fireParticles.push_back(AddFlame(root, "Flame" + std::to_string(i), x, attack.flameParticles));
    attack.flameChargeEfx.push_back(AddShown(root, "Charge" + std::to_string(i), "Fx_Charge", {x, -1.6f, -0.2f}));
  }
}

// The default appearance step of a mini-boss; BuildFirstGenMiniBoss2 lets its caller supply
// another.
void AddBossAppear(GameObject& root) { root.AddComponent<Boss_Appear>(); }

// A mini-boss: two turns of guns on a body its animator moves; turn 1 is out from the start.
template <class Attack, class Animation>
void BuildMiniBoss(GameObject& root, int id, const char* sprite, AddAppearance addAppearance = AddBossAppear) {
  // Runs first, so whatever it adds is already on the root when the frame and the scripts follow.
  addAppearance(root);
  // At size 3.2 the hit box comes out as 1.92 by 1.28.
  const BossFrame boss = AddBossFrame(root, id, sprite, 3.2f);
  auto& animator = root.AddComponent<engine::anim::Animator>();
  animator.SetController("Anim/Bosses/MiniBoss");
  auto& animation = root.AddComponent<Animation>();
  animation.animator = animator;
  // The template parameters share no declared interface here: Attack must offer animationScript,
  // both turn lists and dieEvent, and Animation must offer animator.
  auto& attack = root.AddComponent<Attack>();
  attack.animationScript = animation;
  attack.listTurn1 = AddTurn(root, 1, {{{-1.1f, -0.6f, 0}, 2400, 1, 450}, {{1.1f, -0.6f, 0}, 2400, 1, 450}});
  // Only this list is switched on here; turn 2 stays as AddTurn left it.
  for (const auto& gun : attack.listTurn1) gun->SetActive(true);
  attack.listTurn2 = AddTurn(root, 2, {{{0, -1.1f, 0}, 4800, 3, 450}});
  const engine::Ref<Enemy_Destroy> end(&boss.destroy);
  // One event does both steps, items first and then the defeat, where the big bosses have a
  // separate event for each.
  attack.dieEvent = [end] {
    if (!end) return;
    end->OnBusrtItems();
    end->OnDefeated();
  };
}

// Takes a plain function pointer, so a lambda passed here cannot capture; that is why the
// mini-boss lambdas spell out their id.
void Register(int id, void (*build)(GameObject&)) { engine::Resources::RegisterTemplate(EnemyTemplatePath(id), build); }

}  // namespace

// Gives code outside this file a way to build a MiniBoss2 under its own id, sprite and appearance,
// without seeing the template.
void BuildFirstGenMiniBoss2(GameObject& root, int id, const char* sprite, AddAppearance addAppearance) {
  BuildMiniBoss<MiniBoss2_Attack, MiniBoss2_Animation>(root, id, sprite, addAppearance);
}

// Each id appears twice, once for the template path and once inside the builder for the boss
// itself, so the two must be changed together.
void RegisterBossTemplates() {
  Register(37001,
           [](GameObject& root) { BuildMiniBoss<MiniBoss1_Attack, MiniBoss1_Animation>(root, 37001, "Boss_Mini1"); });
  Register(37002,
           [](GameObject& root) { BuildMiniBoss<MiniBoss2_Attack, MiniBoss2_Animation>(root, 37002, "Boss_Mini2"); });
  Register(39001, BuildBoss1);
  Register(39002, BuildBoss2);
}
