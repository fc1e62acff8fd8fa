/*
 * Turns one table row into a bullet template in two steps. The first puts the shared parts on the
 * root: pool id, layer, scale, trigger circle and sprite. The second switches on the row's kind,
 * adds the matching components and copies in the settings that kind uses. The order matters,
 * because the second step hands the components pointers to the circle, renderer and body made by
 * the first.
 */
#include "game/combat/pooled/BulletBuilders.h"

#include <type_traits>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/combat/bullets/Bullet_AreaDestroy.h"
#include "game/combat/bullets/Bullet_Ball.h"
#include "game/combat/bullets/Bullet_Curve.h"
#include "game/combat/bullets/Bullet_Drop.h"
#include "game/combat/bullets/Bullet_DropDown.h"
#include "game/combat/bullets/Bullet_Linearly.h"
#include "game/combat/bullets/Bullet_Plasma.h"
#include "game/combat/bullets/Bullet_SlowDown.h"
#include "game/combat/bullets/Bullet_SpeedUp.h"
#include "game/combat/bullets/Bullet_Static.h"
#include "game/combat/bullets/Bullet_Sword.h"
#include "game/combat/bullets/Bullet_Transform.h"
#include "game/combat/bullets/Bullet_Transforms.h"
#include "game/combat/core/PhysicsLayers.h"
#include "game/combat/guns/AutoDropBullets.h"
#include "game/combat/missiles/Bullet_Rocket.h"
#include "game/combat/missiles/Homing_Missile.h"
#include "game/combat/missiles/Rocket_No_Attack.h"
#include "game/combat/shipbullets/Bullet_MoveToTarget.h"
#include "game/combat/shipbullets/Bullet_Player3.h"
#include "game/combat/shipbullets/Bullet_Player7.h"
#include "game/combat/trajectories/Bullet_Jump.h"
#include "game/combat/trajectories/Bullet_JumpCheckAuto.h"
#include "game/combat/trajectories/Bullet_MissileSine.h"
#include "game/combat/trajectories/Bullet_Reflex.h"
#include "game/combat/trajectories/Bullet_Reflex1.h"
#include "game/combat/trajectories/Bullet_Sine.h"
#include "game/combat/trajectories/Bullet_SineWave.h"
#include "game/combat/trajectories/Bullet_Wind.h"
#include "game/foundation/pool/ObjectPool.h"

namespace {

using engine::GameObject;
using K = PooledBulletKind;
using namespace Astrapod::Bullet;

constexpr int kBulletOrder = 20;

// What every bullet template has: its id, its side's layer, its scale, a trigger circle and a
// drawn body. The kinds whose body changes apart from the bullet (looks swapped, an animated
// "Body") draw it on a child; the others draw on the bullet itself, which then is one object.
struct Parts {
  // Parts holds references and a bare pointer and owns nothing, so it is good only while the root
  // and the row live. BuildPooledBullet keeps it for a single build.
  GameObject& root;
  GameObject* body;  // the child drawn, or nullptr when the root draws
  engine::SpriteRenderer& look;
  const PooledBullet& row;
};

engine::SpriteRenderer& AddLook(GameObject& object, std::string_view sprite, engine::Color tint) {
  auto& renderer = object.AddComponent<engine::SpriteRenderer>(sprite);
  renderer.SetColor(tint);
  renderer.SetSortingOrder(kBulletOrder);
  return renderer;
}

// As a child of the root, the look's own scale multiplies with the row's: a look scaled 1.5 on a
// root scaled 2 is drawn at 3.
GameObject& AddLookChild(GameObject& root, std::string_view name, std::string_view sprite, engine::Color tint) {
  GameObject& child = GameObject::Create(std::string(name), &root.transform());
  AddLook(child, sprite, tint);
  return child;
}

// Has to agree with AddKind: a kind that hands parts.body to its component must be listed here, or
// it would hand over nullptr.
bool DrawsOnChild(K kind) { return kind == K::Boosted || kind == K::Transform || kind == K::Sword; }

Parts BuildParts(GameObject& root, const PooledBullet& row, int id) {
  root.AddComponent<ObjectPool>().id = id;
  root.SetLayer(PhysicsLayers::BulletsOf(row.side));
  root.transform().SetLocalScale({row.scale, row.scale, 1});
  auto& circle = root.AddComponent<engine::CircleCollider2D>();
  circle.SetRadius(row.radius);
  circle.SetIsTrigger(true);
  if (!DrawsOnChild(row.kind)) return {root, nullptr, AddLook(root, row.sprite, row.tint), row};
  GameObject& body = AddLookChild(root, "Body", row.sprite, row.tint);
  // The renderer is there to dereference because AddLookChild has just added it.
  return {root, &body, *body.GetComponent<engine::SpriteRenderer>(), row};
}

// Adds the kind's component; straight kinds also get their one check point, the bullet's own
// centre (so no point objects of their own), and the body to hide while they wait for the pool.
template <class B>
B& Add(Parts& parts) {
  auto& bullet = parts.root.AddComponent<B>();
  // Has to be if constexpr: with a plain if, the lines inside would have to compile for kinds that
  // lack these members too.
  if constexpr (std::is_base_of_v<Bullet_Linearly, B>) {
    bullet.parentPoints = &parts.root.transform();
    // The check radius is multiplied by the scale here, while the circle collider takes the row's
    // radius as it is. A radius of 0.2 at scale 1.5 gives a check radius of 0.3.
    bullet.checkPoints = {{&parts.root.transform(), parts.row.radius * parts.row.scale}};
    // Just one of the two is set. A child body can be switched off as an object, but when the root
    // draws, only its renderer may be hidden, since switching off the root would stop the bullet
    // itself.
    if (parts.body) bullet.bodyOffNow = parts.body;
    else bullet.bodyLook = &parts.look;
  }
  return bullet;
}

// Each kind needs its own case. There is no default, so a kind without one would leave the
// template with its shared parts but no bullet component.
void AddKind(Parts& parts) {
  const PooledBulletSettings& s = parts.row.settings;
  switch (parts.row.kind) {
    case K::Linear: Add<Bullet_Linearly>(parts); return;
    case K::SpeedUp: {
      auto& b = Add<Bullet_SpeedUp>(parts);
      b.delta = s.acceleration;
      b.maxSpeed = s.topSpeed;
      return;
    }
    case K::SlowDown: Add<Bullet_SlowDown>(parts); return;
    case K::Ball: Add<Bullet_Ball>(parts); return;
    case K::Curve: Add<Bullet_Curve>(parts); return;
    case K::Drop: Add<Bullet_Drop>(parts); return;
    case K::DropDown: Add<Bullet_DropDown>(parts); return;
    case K::Static: Add<Bullet_Static>(parts); return;
    case K::Plasma: {
      auto& b = Add<Bullet_Plasma>(parts);
      // The row's acceleration feeds a differently named field here than in SpeedUp, so the two
      // kinds' numbers need not mean the same rate.
      b.addSpeedPerFrame = s.acceleration;
      b.maxSpeed = s.topSpeed;
      b.delay = s.delay;
      return;
    }
    case K::Sword: {
      auto& b = Add<Bullet_Sword>(parts);
      auto& animator = parts.root.AddComponent<engine::anim::Animator>();
      animator.SetController(kSwordController);
      b.animator = &animator;
      // Found because BuildParts has already put the circle on the root.
      b.col2d = parts.root.GetComponent<engine::CircleCollider2D>();
      return;
    }
    case K::Boosted: {
      Add<Bullet_Linearly>(parts);
      auto& looks = parts.root.AddComponent<Bullet_Transforms>();
      // The second look's sprite name is derived: a row with sprite "Orb" needs one called
      // "Orb_Boosted".
      GameObject& boosted =
          AddLookChild(parts.root, "Boosted", std::string(parts.row.sprite) + "_Boosted", parts.row.tint);
      boosted.transform().SetLocalScale({1.5f, 1.5f, 1});
      // Starts switched off, so a fresh bullet shows only its normal body.
      boosted.SetActive(false);
      // The order counts: the normal body is entry 0 and the boosted one entry 1.
      looks.mainObjects = {parts.body, &boosted};
      return;
    }
    case K::Transform: {
      Add<Bullet_Linearly>(parts);
      auto& looks = parts.root.AddComponent<Bullet_Transform>();
      GameObject& grown = AddLookChild(parts.root, "Grown", std::string(parts.row.sprite) + "_Grown", parts.row.tint);
      grown.transform().SetLocalScale({2, 2, 1});
      grown.SetActive(false);
      looks.bulletType = {parts.body, &grown};
      return;
    }
    case K::AreaDestroy:
      Add<Bullet_Linearly>(parts);
      parts.root.AddComponent<Bullet_AreaDestroy>();
      return;
    case K::AutoDrop:
      Add<Bullet_Linearly>(parts);
      parts.root.AddComponent<AutoDropBullets>();
      return;
    case K::Sine: Add<Bullet_Sine>(parts); return;
    case K::MissileSine: Add<Bullet_MissileSine>(parts); return;
    case K::SineWave: Add<Bullet_SineWave>(parts); return;
    case K::Wind: {
      auto& b = Add<Bullet_Wind>(parts);
      b.targetMaxCount = s.count;
      // Wind draws on the root, so this is the root's own renderer.
      b.bltRenderer = &parts.look;
      return;
    }
    case K::Jump: Add<Bullet_Jump>(parts); return;
    case K::JumpCheckAuto: Add<Bullet_JumpCheckAuto>(parts); return;
    case K::Reflex: Add<Bullet_Reflex>(parts).maxCountReflex = s.count; return;
    case K::Reflex1: Add<Bullet_Reflex1>(parts).maxReflexCount = s.count; return;
    case K::Player3: Add<Bullet_Player3>(parts); return;
    case K::Player7: Add<Bullet_Player7>(parts); return;
    case K::MoveToTarget: Add<Bullet_MoveToTarget>(parts); return;
    case K::Rocket: {
      auto& b = Add<Bullet_Rocket>(parts);
      // The row's delay and drop replace the component's defaults even when the row holds zero or
      // false.
      b.timeDelayLaunch = s.delay;
      b.drop = s.drop;
      return;
    }
    case K::RocketNoAttack: Add<Rocket_No_Attack>(parts); return;
    case K::Homing: Add<Homing_Missile>(parts); return;
  }
}

}  // namespace

// The id comes separately because one row can serve a whole range of ids.
void BuildPooledBullet(GameObject& root, const PooledBullet& row, int id) {
  Parts parts = BuildParts(root, row, id);
  AddKind(parts);
}
