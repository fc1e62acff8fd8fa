/*
 * Builds mini-boss 8 and, as a separate pooled object, the sweep of its side cycle. The boss gets
 * its frame and path from shared helpers, then its guns, muzzles and side barrels, each handed to
 * the director as it is made. The sweep runs by itself: a timer limits its life and a trigger box
 * hurts the ship, and the two builders are tied together by the id in the director's class.
 */
#include "game/mini_bosses/templates/MiniBoss8Template.h"

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/combat/core/PhysicsLayers.h"
#include "game/combat/guns/Gun_RandomAngle_Attack.h"
#include "game/enemies/aim/Enemy_LookAtPlayer.h"
#include "game/enemies/controller/Enemy_Controller.h"
#include "game/foundation/helpers/SceneParts.h"
#include "game/foundation/pool/ObjectPool.h"
#include "game/mini_bosses/frame/ContactHit.h"
#include "game/mini_bosses/mb8/MB8_Animations.h"
#include "game/mini_bosses/mb8/MB8_Director.h"
#include "game/mini_bosses/templates/MiniBossParts.h"
#include "game/stage/effects/Effect_Timer.h"
#include "game/stage/effects/Sub_Effect.h"

using engine::GameObject;

namespace {

constexpr int kNumber = 8;
// Each pair is a barrel's local x and its angle. As 180 points straight down, the barrels fan
// outward, 15 and 30 degrees to either side.
constexpr std::pair<float, float> kSideBarrels[] = {{-1.8f, 150}, {-1.2f, 165}, {1.2f, 195}, {1.8f, 210}};
constexpr engine::Vector2 kSweepSize{12, 0.5f};
constexpr float kSweepSeconds = 1.2f;

}  // namespace

void BuildMiniBoss8(GameObject& root) {
  auto& director = root.AddComponent<MB8_Director>();
  GameObject& body = AddPathFrame<MB8_Animations>(root, director, kNumber, {3.6f, 3}, 1.2f, {0, 0.3f, -0.1f});
  director.path = UpperLoop(3, 1.5f, 5.5f);  // |x| <= 3, y 4 to 7
  director.allGunAttacks1 = AddGunBank(
      body, root, "BankGun", {{-1.5f, -1.1f, -0.2f}, {-0.8f, -1.1f, -0.2f}, {0.8f, -1.1f, -0.2f}, {1.5f, -1.1f, -0.2f}},
      {.barrels = 3, .spread = 12, .damage = 350, .bullet = 80104, .speed = 6});
  Gun_Attack& big = AddBigGun(body, root, "BigGun", {0, -1.3f, -0.2f}, {.damage = 600, .bullet = 80021, .speed = 8});
  // The big gun turns by itself: its aim rotates the gun's own transform, so the body and the bank
  // keep their direction.
  big.gameObject().AddComponent<Enemy_LookAtPlayer>().parentRotate = big.transform();
  director.gunBigCenter = big;

  GameObject& spray = SceneParts::Child("RandomGun", body, {0, -1.5f, -0.2f});
  SceneParts::Child("Muzzle", spray);
  director.gunRandomBigCenter = spray.AddComponent<Gun_RandomAngle_Attack>();
  auto& fakeAim = spray.AddComponent<Enemy_LookAtPlayer>();
  fakeAim.parentRotate = spray.transform();
  // This is lookAtPlayer with a capital A, the aim on the random gun. The director's lookatPlayer
  // is another member, so mixing up the two would compile and switch the wrong aim.
  director.lookAtPlayer = fakeAim;

  for (const auto& [x, angle] : kSideBarrels) {
    // The name takes its number from the list's size before this barrel is added, giving
    // SideBarrel0 to SideBarrel3.
    GameObject& barrel =
        SceneParts::Child("SideBarrel" + std::to_string(director.bltPoints.size()), body, {x, -0.8f, -0.2f});
    barrel.transform().SetLocalEulerAngles({0, 0, angle});
    director.bltPoints.emplace_back(&barrel.transform());
  }
  director.targetLayer = PhysicsLayers::MaskOf(PhysicsLayers::shipHitBoxes);
  root.AddComponent<Enemy_Controller>();
}

void BuildMiniBoss8Sweep(GameObject& root) {
  root.AddComponent<ObjectPool>().id = MB8_Director::kSweepId;
  root.AddComponent<Astrapod::Effect::Sub_Effect>();
  root.AddComponent<Astrapod::Effect::Effect_Timer>().lifeTime = kSweepSeconds;
  // The sprite and the box share kSweepSize, so the band hurts exactly where it is drawn; change
  // the size in the constant to keep them equal.
  SceneParts::Sprite(root, "Fx_Mini08_Sweep", kSweepSize, 20);
  root.SetLayer(PhysicsLayers::enemyHitBoxes);
  auto& box = root.AddComponent<engine::BoxCollider2D>();
  box.SetSize(kSweepSize);
  // As a trigger the box reports the overlap without pushing the ship, and the mask below limits
  // the hit to the ship's hit boxes.
  box.SetIsTrigger(true);
  auto& hurt = root.AddComponent<ContactHit>();
  hurt.layerMask = PhysicsLayers::MaskOf(PhysicsLayers::shipHitBoxes);
  hurt.damage = MB8_Director::kDamage;
}
