/*
 * Replaces the gun's firing with a recorder and calls the component directly, so the order of the
 * groups can be checked without bullets or frames.
 */
#include "game/enemies/attacks/Enemy_Passive_Attack.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/runtime/EngineTestSupport.h"
#include "game/combat/guns/Gun_Attack.h"

namespace {

using engine::GameObject;

// A gun that notes which barrel each shot leaves from instead of firing.
class CountingGun : public Gun_Attack {
 public:
  std::vector<engine::Transform*> shots;

 protected:
  void Shoot(engine::Transform* barrel) override { shots.push_back(barrel); }
};

TEST(EnemyPassiveAttackTest, EachShootFiresTheNextGroupAndEndShootStartsOver) {
  engine::testing::HeadlessEngine headless;
  GameObject& enemy = GameObject::Create("Enemy");
  auto& gun = enemy.AddComponent<CountingGun>();
  auto& passive = enemy.AddComponent<Enemy_Passive_Attack>();
  passive.attackScript = engine::Ref<Gun_Attack>(&gun);
  std::vector<engine::Transform*> firstBarrel;
  for (int g = 0; g < 3; ++g) {
    GameObject& group = GameObject::Create("Group", &enemy.transform());
    for (int b = 0; b < 2; ++b) GameObject::Create("Barrel", &group.transform());
    passive.allBarrels.emplace_back(&group.transform());
    // The first barrel identifies its group when the shots are read back.
    firstBarrel.push_back(group.transform().GetChild(0));
  }
  // A Shoot records two shots, one per barrel, so every second entry names a group. The list is
  // then emptied, so that the next check sees later shots only.
  const auto firedGroups = [&] {
    std::vector<int> groups;
    for (std::size_t i = 0; i < gun.shots.size(); i += 2)
      for (int g = 0; g < 3; ++g)
        if (gun.shots[i] == firstBarrel[g]) groups.push_back(g);
    gun.shots.clear();
    return groups;
  };
  // Five calls over three groups pass the end once.
  for (int i = 0; i < 5; ++i) passive.Shoot();
  EXPECT_EQ(firedGroups(), (std::vector<int>{0, 1, 2, 0, 1}));
  // The next group would have been 2, so a shot from group 0 proves the reset.
  passive.EndShoot();
  passive.Shoot();
  EXPECT_EQ(firedGroups(), std::vector<int>{0});
}

}  // namespace
