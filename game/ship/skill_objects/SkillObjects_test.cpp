// The drone-skill objects: the laser part's box and the sliding laser.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/combat/area/AreaTesting_test.h"
#include "game/combat/bullets/BulletTesting_test.h"
#include "game/ship/drones/Drone_Get_Datas.h"
#include "game/ship/skill_objects/Drone10_Lasers.h"
#include "game/ship/skill_objects/Drone_Laser.h"
#include "game/ship/skill_objects/Drone_Skill2_Lv1.h"

namespace {

using area_testing::HitEnemy;
using area_testing::MakeEnemy;
// Only the enemy layer's bit is set, so a collider on another layer fails the mask test.
constexpr engine::LayerMask kEnemyMask = 1u << area_testing::kEnemyLayer;
// The same pool id that drone 20009's row lists for all three tiers.
constexpr int kSideLaser = 99012;

class SkillObjectsTest : public ::testing::Test {
 protected:
  // Steps the engine by frames or seconds; googletest builds a new fixture, and so a new run, for
  // each test.
  bullet_testing::BulletRun run;
};

// The box runs 20 units along the part's up direction, or down when the part is flipped.
TEST_F(SkillObjectsTest, ALaserPartHurtsWhatIsInItsBoxEveryFrameAboveItOrBelowWhenFlipped) {
  struct Case {
    float scaleY;
    bool hitsAbove;
  };
  for (const Case c : {Case{1, true}, Case{-1, false}}) {
    // The box is 0.3 wide and 20 long, so the enemies at y 6 and -6 lie on its axis on opposite
    // sides of the part, while the one at x = 3 is outside it in both cases.
    HitEnemy& above = MakeEnemy({0, 6});
    HitEnemy& below = MakeEnemy({0, -6});
    HitEnemy& aside = MakeEnemy({3, 6});
    auto& part = engine::GameObject::Create("Laser");
    // Kept inactive until the scale and the mask are set, so that OnEnable and the first Update
    // see the finished part.
    part.SetActive(false);
    part.transform().SetLocalScale({1, c.scaleY, 1});
    auto& laser = part.AddComponent<Drone_Laser>();
    laser.targetLayer = kEnemyMask;
    part.SetActive(true);
    run.Frames(3);
    const float damage = Drone_Get_Datas::GetDroneSkillDamage(20007);
    HitEnemy& hit = c.hitsAbove ? above : below;
    HitEnemy& spared = c.hitsAbove ? below : above;
    // Three frames give three hits: the laser has no pause between hits on the same target.
    EXPECT_EQ(hit.hits.size(), 3u) << "once a frame, scale " << c.scaleY;
    if (!hit.hits.empty()) {
      EXPECT_FLOAT_EQ(hit.hits[0], damage);
    }
    EXPECT_TRUE(spared.hits.empty()) << "scale " << c.scaleY;
    EXPECT_TRUE(aside.hits.empty());
    // These enemies and this laser must be gone before the next case, or its queries and counts
    // would mix with theirs.
    for (HitEnemy* e : {&above, &below, &aside}) e->gameObject().SetActive(false);
    part.SetActive(false);
  }
}

TEST_F(SkillObjectsTest, ASideLaserSlidesFasterAndFasterToItsEndHurtingWhatItCrossesThenGoesBackToThePool) {
  // The laser slides from x = 6 towards x = 0, so an enemy at x = 3 is on its way.
  HitEnemy& crossed = MakeEnemy({3, 0});
  engine::GameObject* object = &engine::GameObject::Create("SideLaser");
  object->AddComponent<ObjectPool>().id = kSideLaser;
  auto& laser = object->AddComponent<Drone10_Lasers>();
  laser.layerMask = kEnemyMask;
  laser.laser = &engine::GameObject::Create("Body", &object->transform()).AddComponent<engine::SpriteRenderer>();
  auto& box = object->AddComponent<engine::BoxCollider2D>();
  box.SetIsTrigger(true);
  laser.box = &box;
  object->transform().SetPosition({6, -9.6f, 3});
  laser.SetLaser({6, -9.6f, 3}, {0, 0, 0}, -1);
  EXPECT_FLOAT_EQ(laser.box->size().y, 19.2f) << "from the bottom edge to the top";

  // From 3 units a second, gaining 3 each second, the laser covers about 4.5 of its 6 units in the
  // first second and is still active. After 1.5 seconds it could have covered about 7.9, so by
  // then it must have arrived.
  run.Seconds(1);
  EXPECT_GT(laser.speed, 5.9f) << "3 units a second, 3 more each second";
  EXPECT_TRUE(object->activeSelf());
  run.Seconds(0.5f);
  EXPECT_FALSE(object->activeSelf()) << "back in the pool near x = 0";
  EXPECT_LT(std::abs(object->transform().position().x), 0.2f + 0.2f);
  EXPECT_FALSE(crossed.hits.empty()) << "the enemy it crossed was hurt";
}

TEST_F(SkillObjectsTest, TheDrone2ShieldDealsA25thOfTheSkillDamageButNeverMoreThanTheTargetsStartHealth) {
  const float share = Drone_Get_Datas::GetDroneSkillDamage(20002) / 25;
  auto& shield = engine::GameObject::Create("Shield").AddComponent<Drone_Skill2_Lv1>();
  shield.layerMask = kEnemyMask;
  // One start health lies below the share and one above it, so each side of the minimum decides
  // once.
  for (float startHealth : {share / 2, share * 4}) {
    HitEnemy& enemy = MakeEnemy({0, 0});
    enemy.startHealth = startHealth;
    // The handler is called directly to get exactly one hit; stepped physics would repeat it for
    // as long as the two touch.
    shield.OnTriggerStay2D(*area_testing::HitBoxOf(enemy).GetComponent<engine::Collider2D>());
    EXPECT_EQ(enemy.hits, std::vector<float>{std::min(startHealth, share)});
  }
  HitEnemy& elsewhere = MakeEnemy({0, 0});
  // One layer higher is a bit the shield's mask lacks, so the same contact must now do nothing.
  area_testing::HitBoxOf(elsewhere).SetLayer(area_testing::kEnemyLayer + 1);
  shield.OnTriggerStay2D(*area_testing::HitBoxOf(elsewhere).GetComponent<engine::Collider2D>());
  EXPECT_TRUE(elsewhere.hits.empty()) << "only its layers count";
}

}  // namespace
