/*
 * Checks the road from hit box to owner in a headless engine: what the adapter finds, how long it
 * keeps it, and what it answers without an owner or after the owner is destroyed. MakeOwner builds
 * a target with a pool id, and MakeHitBox attaches an adapter to it or leaves it unowned. The
 * tests then call the getters and Obj_Collider::Damage as an attacker would.
 */
#include "game/combat/core/Obj_Collider.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/runtime/EngineTestSupport.h"
#include "game/combat/core/Damager.h"
#include "game/combat/core/StandInTargets.h"
#include "game/foundation/pool/ObjectPool.h"

namespace {

// A target that loses health per hit and calls the kill event on the hit that empties it;
// hits after that are ignored.
class Target : public combat_testing::RecordingTarget, public IBurn {
 public:
  void TakeDamage(Damager& damager, bool ignoreInvincible) override {
    // Checked before recording, so hits stays free of blows to a dead target; the second check
    // below then sees only the hit that emptied the health.
    if (!IsAlive()) return;
    RecordingTarget::TakeDamage(damager, ignoreInvincible);
    if (!IsAlive() && damager.killEvent) damager.killEvent(gameObject());
  }
  // Does nothing: the class implements IBurn so that GetIBurn has something to find, while IStun
  // and IInvisible are left out to test the empty answers.
  void Burn(Damager&, float, float) override {}
};

engine::GameObject& MakeOwner(int id) {
  auto& owner = engine::GameObject::Create("Owner");
  // Init reads this id through the owner's IPooling.
  owner.AddComponent<ObjectPool>().id = id;
  owner.AddComponent<Target>();
  return owner;
}

// With a null owner the box has neither a parent nor a rootTransform, so the adapter has nowhere
// to look.
Obj_Collider& MakeHitBox(engine::GameObject* owner) {
  auto& box = engine::GameObject::Create("HitBox", owner ? &owner->transform() : nullptr);
  auto& adapter = box.AddComponent<Obj_Collider>();
  if (owner) adapter.rootTransform = &owner->transform();
  return adapter;
}

class ObjColliderTest : public ::testing::Test {
 protected:
  engine::testing::HeadlessEngine run;
};

TEST_F(ObjColliderTest, LeadsFromTheHitBoxToTheOwnersInterfacesAndPoolId) {
  auto& owner = MakeOwner(30010);
  Obj_Collider& adapter = MakeHitBox(&owner);
  auto* target = owner.GetComponent<Target>();
  EXPECT_EQ(adapter.GetIDamageable(), target);
  EXPECT_EQ(adapter.GetIHealth(), target);
  EXPECT_EQ(adapter.GetIAlive(), target);
  EXPECT_EQ(adapter.GetIBurn(), target);
  EXPECT_EQ(adapter.GetIStun(), nullptr);  // the owner lacks it
  EXPECT_EQ(adapter.GetIInvisible(), nullptr);
  EXPECT_EQ(adapter.GetId(), 30010);
  EXPECT_EQ(adapter.GetRootTransform(), &owner.transform());
}

TEST_F(ObjColliderTest, WithoutOwnerEveryRequestIsEmptyAndAHitDamagesNothing) {
  Obj_Collider& adapter = MakeHitBox(nullptr);
  EXPECT_EQ(adapter.GetIDamageable(), nullptr);
  EXPECT_EQ(adapter.GetIHealth(), nullptr);
  EXPECT_EQ(adapter.GetIAlive(), nullptr);
  EXPECT_EQ(adapter.GetId(), 0);
  Damager hit(10);
  // Three ways to miss follow: an adapter without an owner, an object without an adapter, and no
  // object at all.
  EXPECT_FALSE(Obj_Collider::Damage(&adapter.gameObject(), hit));
  auto& bare = engine::GameObject::Create("NoAdapter");
  EXPECT_FALSE(Obj_Collider::Damage(&bare, hit));
  EXPECT_FALSE(Obj_Collider::Damage(nullptr, hit));
}

TEST_F(ObjColliderTest, KeepsTheOldOwnerUntilForcedToLookAgain) {
  auto& first = MakeOwner(39001);
  auto& second = MakeOwner(39002);
  Obj_Collider& adapter = MakeHitBox(&first);
  // This first request fills the cache, which the re-pointing below must leave untouched.
  EXPECT_EQ(adapter.GetId(), 39001);

  adapter.rootTransform = &second.transform();
  EXPECT_EQ(adapter.GetIDamageable(), first.GetComponent<Target>());
  EXPECT_EQ(adapter.GetId(), 39001);
  // An unforced call on a filled cache changes nothing, so the id is still 39001; only Init(true)
  // moves it to 39002.
  adapter.Init(false);
  EXPECT_EQ(adapter.GetId(), 39001);

  adapter.Init(true);
  EXPECT_EQ(adapter.GetIDamageable(), second.GetComponent<Target>());
  EXPECT_EQ(adapter.GetId(), 39002);
}

TEST_F(ObjColliderTest, AReusedDamagerDeliversTheSameDamageAndKillsOnce) {
  auto& owner = MakeOwner(30001);
  Obj_Collider& adapter = MakeHitBox(&owner);
  int kills = 0;
  engine::GameObject* victim = nullptr;
  Damager hit(40, [&](engine::GameObject& dying) {
    ++kills;
    victim = &dying;
  });
  // All four calls return true, though the last does no damage: the target is still found, and it
  // is the target that ignores the hit.
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(Obj_Collider::Damage(&adapter.gameObject(), hit));
  auto* target = owner.GetComponent<Target>();
  EXPECT_EQ(target->hits, (std::vector<float>{40, 40, 40}));  // the fourth finds it dead
  EXPECT_EQ(kills, 1);
  EXPECT_EQ(victim, &owner);
}

TEST_F(ObjColliderTest, AnOwnerThatIsGoneYieldsEmptyInterfaces) {
  auto& owner = MakeOwner(30002);
  Obj_Collider& adapter = MakeHitBox(nullptr);
  // Set before any getter has run, so the first request finds this owner without a forced Init.
  adapter.rootTransform = &owner.transform();
  // Fills the cache while the owner exists, so the empty answers below show that cached references
  // notice the destruction.
  ASSERT_NE(adapter.GetIDamageable(), nullptr);
  engine::Destroy(owner);
  run.Frames(1);
  EXPECT_EQ(adapter.GetIDamageable(), nullptr);
  EXPECT_EQ(adapter.GetIHealth(), nullptr);
}

}  // namespace
