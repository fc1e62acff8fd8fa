#include "game/enemies/attacks/Laser_Gun_Attack.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/EngineTestSupport.h"
#include "game/combat/core/Obj_Collider.h"
#include "game/combat/core/StandInTargets.h"
#include "game/records/enemies/Enemy_Get_Datas.h"

namespace {

using combat_testing::DamageProbe;
using engine::GameObject;

constexpr int kShipLayer = 11;
constexpr float kOut = -1, kFlicker = -2;

// A laser turret at the origin whose beam points up (a plasma point at angle 0), and a ship
// that never dies, standing where the case puts it.
struct LaserRange {
  engine::testing::HeadlessEngine headless;
  DamageProbe* ship = nullptr;
  Laser_Gun_Attack* gun = nullptr;
  GameObject* turret = nullptr;

  explicit LaserRange(engine::Vector2 shipAt, float plasmaScaleY = 1) {
    GameObject& shipObject = GameObject::Create("Ship");
    shipObject.SetLayer(kShipLayer);
    shipObject.transform().SetPosition({shipAt.x, shipAt.y, 0});
    ship = &shipObject.AddComponent<DamageProbe>(1e9f);
    shipObject.AddComponent<engine::CircleCollider2D>().SetRadius(0.3f);
    shipObject.AddComponent<Obj_Collider>().rootTransform = shipObject.transform();

    turret = &GameObject::Create("LaserTurret");
    turret->SetActive(false);
    gun = &turret->AddComponent<Laser_Gun_Attack>();
    gun->laser = GameObject::Create("Beam", &turret->transform()).transform();
    gun->laser->SetLocalScale({1, 0, 1});  // the template's beam starts drawn in
    gun->lightRenderer =
        GameObject::Create("Light", &turret->transform()).AddComponent<engine::SpriteRenderer>("Fx_Glow");
    GameObject& plasma = GameObject::Create("PlasmaPoint", &turret->transform());
    plasma.transform().SetLocalScale({1, plasmaScaleY, 1});
    gun->plasmaPoint = plasma.transform();
    gun->damage = 100;
    gun->targetLayer = engine::LayerMask{1} << kShipLayer;
  }
  void Seconds(float s) { headless.Frames(static_cast<int>(s * 60.f + 0.5f)); }
};

TEST(LaserGunAttackTest, ACycleFlickersGrowsHoldsShrinksAndAimsAndTheBeamHurtsEveryFrameItIsOut) {
  // With the defaults: 1 s wait, 0.625 s of flicker, 0.875 s of growth to 8, 0.5 s held,
  // 1 s of shrinking (still live), 2 s of aiming; the next cycle fires from 6.625 s.
  LaserRange range({0, 5});
  range.turret->SetActive(true);
  struct Sample {
    float at;  // seconds since the turret came out
    bool live;
    float beamScale;  // the beam's y scale; kOut: out but not at full length; kFlicker: unchecked
  } const samples[] = {{0.5f, false, 0}, {1.5f, false, kFlicker}, {2.6f, true, 8},   {3.5f, true, kOut},
                       {4.2f, false, 0}, {6.4f, false, kFlicker}, {7.0f, true, kOut}};
  float now = 0;
  for (const Sample& s : samples) {
    range.Seconds(s.at - now);
    now = s.at;
    EXPECT_EQ(range.gun->laserActived, s.live) << s.at;
    EXPECT_EQ(range.gun->lightRenderer->enabled(), s.live) << s.at;
    const float scale = range.gun->laser->localScale().y;
    if (s.beamScale == kOut) {
      EXPECT_GT(scale, 0) << s.at;
      EXPECT_LT(scale, 8) << s.at;
    } else if (s.beamScale != kFlicker) {
      EXPECT_FLOAT_EQ(scale, s.beamScale) << s.at;
    }
  }
  ASSERT_FALSE(range.ship->hits.empty());
  EXPECT_FLOAT_EQ(range.ship->hits.front(), Enemy_Get_Datas::GetDamagePowered(100));
}

TEST(LaserGunAttackTest, ALiveBeamHitsOncePerFrameOnTheSideItsPlasmaPointFaces) {
  struct Case {
    const char* what;
    float plasmaScaleY;
    float shipY;
    bool hit;
  } const cases[] = {{"upright, ship ahead", 1, 5, true},
                     {"upright, ship behind", 1, -5, false},
                     {"mirrored, ship behind its origin", -1, -5, true},
                     {"mirrored, ship ahead of its origin", -1, 5, false},
                     {"upright, ship beyond the beam's length", 1, 21, false}};
  for (const Case& c : cases) {
    LaserRange range({0, c.shipY}, c.plasmaScaleY);
    range.gun->timedelay = 100;  // the cycle never starts: the beam is switched on by hand
    range.turret->SetActive(true);
    range.gun->laserActived = true;
    range.headless.Frames(30);
    EXPECT_EQ(range.ship->hits.size(), c.hit ? 30u : 0u) << c.what;
    EXPECT_EQ(range.gun->resuftColliders != nullptr, c.hit) << c.what;
  }
}

}  // namespace
