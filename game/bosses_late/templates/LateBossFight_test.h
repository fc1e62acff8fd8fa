#pragma once
// A late boss fight, headless: the pools of combat, enemies and late bosses, a ship that
// records its hits, the boss taken from the pool and put down as a spawner does, frames by
// seconds, the states its animator enters, and damage through its body hit box.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/runtime/EngineTestSupport.h"
#include "game/bosses_late/frame/LateBossDirector.h"
#include "game/bosses_late/templates/LateBossRoster.h"
#include "game/bosses_late/templates/LateBossTemplates.h"
#include "game/combat/bullets/Bullet_Object.h"
#include "game/combat/core/Damager.h"
#include "game/combat/core/Obj_Collider.h"
#include "game/combat/core/PhysicsLayers.h"
#include "game/combat/core/StandInTargets.h"
#include "game/combat/pooled/CombatTemplates.h"
#include "game/enemies/controller/Enemy_Sub.h"
#include "game/enemies/templates/EnemyTemplates.h"
#include "game/foundation/events/EventDispatcher.h"
#include "game/foundation/pool/ObjectPool.h"
#include "game/foundation/pool/PoolingManager.h"
#include "game/stage/datas/GP_Datas.h"

namespace late_boss_testing {

class Fight {
 public:
  Fight() {
    RegisterCombatTemplates();
    RegisterEnemyTemplates();
    RegisterLateBossTemplates();
    engine::GameObject& run = engine::GameObject::Create("GP_Datas");
    run.AddComponent<GP_Datas>().enemyLayer = PhysicsLayers::MaskOf(PhysicsLayers::enemyHitBoxes);
    engine::GameObject::Create("PoolingManager").AddComponent<PoolingManager>();
    for (EventID id : EventIDs{EventID::BusrtItems, EventID::OnEnemyDie})
      Observer::EventDispatcher::Instance().RegisterListener(
          id, Observer::EventCallback<>([this, id] { heard.push_back(id); }));
    engine::GameObject& ship = engine::GameObject::Create("Ship");
    ship.SetLayer(PhysicsLayers::shipHitBoxes);
    ship.transform().SetPosition({0, -6, 0});
    shipHits = &ship.AddComponent<combat_testing::RecordingTarget>(1e9f);
    auto& circle = ship.AddComponent<engine::CircleCollider2D>();
    circle.SetRadius(0.5f);
    circle.SetIsTrigger(true);
    ship.AddComponent<Obj_Collider>().rootTransform = ship.transform();
    GP_Datas::Instance().player = ship.transform();
  }

  // Boss `number` from the pool, put down at the top of the field.
  template <class Director>
  Director& Bring(int number) {
    engine::GameObject* object = PoolingManager::GetObject(LateBossPoolId(number));
    boss = object;
    object->GetComponent<Enemy_Sub>()->SetPosition(0, 6, 7);
    return *object->GetComponent<Director>();
  }

  // Steps `s` seconds of frames, noting each state the boss's animator enters (idle and rest
  // aside).
  void Seconds(float s) {
    const int frames = static_cast<int>(std::lround(s * 60));
    for (int i = 0; i < frames; ++i) {
      headless.Frames(1);
      NoteState();
    }
  }
  // Steps until `done` holds, at most `limit` seconds; false when it never did.
  template <class F>
  bool Until(F done, float limit = 30) {
    for (int i = 0; i < static_cast<int>(limit * 60); ++i) {
      if (done()) return true;
      Seconds(1.f / 60);
    }
    return done();
  }

  LateBossDirector& director() { return *boss->GetComponent<LateBossDirector>(); }
  engine::Collider2D& hitBox() {
    return *director().allObjColliders.front()->gameObject().GetComponent<engine::Collider2D>();
  }
  bool Hittable() { return hitBox().enabled(); }
  // Scripted damage through the body hit box, as a ship bullet deals it.
  bool Hit(float damage) {
    Damager shot(damage);
    return Obj_Collider::Damage(&director().allObjColliders.front()->gameObject(), shot);
  }
  // The part the body hit box points at.
  engine::GameObject* TargetPart() { return &director().allObjColliders.front()->GetRootTransform()->gameObject(); }
  // Waits until the boss is hittable, then destroys the part the hit box points at.
  bool BreakPart() {
    if (!Until([this] { return Hittable(); })) return false;
    return Hit(1e9f);
  }

  // The one-part way down, `since` seconds after the last part's death (the counts taken
  // then): the drops burst 2 s after it, the defeat is reported 2 s after that.
  void ExpectTheDelayedDefeat(const LateBossDirector& boss, int deaths, int bursts, float since = 0) {
    Seconds(1.9f - since);
    EXPECT_EQ(Heard(EventID::BusrtItems), bursts);
    Seconds(0.2f);
    EXPECT_EQ(Heard(EventID::BusrtItems), bursts + 1);
    EXPECT_EQ(Heard(EventID::OnEnemyDie), deaths);
    Seconds(2);
    EXPECT_EQ(Heard(EventID::OnEnemyDie), deaths + 1);
    EXPECT_TRUE(boss.defeated());
  }

  // The pooled objects of `id` out in the field.
  std::vector<engine::GameObject*> Active(int id) {
    std::vector<engine::GameObject*> found;
    for (ObjectPool* pooled : headless.world.FindObjectsOfType<ObjectPool>())
      if (pooled->id == id && pooled->gameObject().activeInHierarchy()) found.push_back(&pooled->gameObject());
    return found;
  }

  // What the bullets of `id` out in the field were launched with.
  std::vector<BulletInfo> Flying(int id) {
    std::vector<BulletInfo> launched;
    for (engine::GameObject* object : Active(id))
      if (const auto* bullet = object->GetComponent<Bullet_Object>()) launched.push_back(bullet->bulletInfo);
    return launched;
  }

  // Pooled objects of `id` that came out within `seconds`.
  int FiredDuring(int id, float seconds) {
    int fired = 0;
    std::vector<engine::GameObject*> before = Active(id);
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
      Seconds(1.f / 60);
      std::vector<engine::GameObject*> now = Active(id);
      for (engine::GameObject* object : now) fired += std::find(before.begin(), before.end(), object) == before.end();
      before = std::move(now);
    }
    return fired;
  }

  int Heard(EventID id) const { return static_cast<int>(std::count(heard.begin(), heard.end(), id)); }

  engine::testing::HeadlessEngine headless;
  engine::Ref<engine::GameObject> boss;
  combat_testing::RecordingTarget* shipHits = nullptr;
  std::vector<EventID> heard;
  std::vector<std::string> states;  // entered, in order

 private:
  void NoteState() {
    if (!boss) return;
    const auto* animator = boss->GetComponent<engine::anim::Animator>();
    const std::string state = animator->GetCurrentAnimatorStateInfo(0).name;
    if (state.empty() || kResting.count(state)) {
      lastState_.clear();
      return;
    }
    if (state != lastState_) states.push_back(state);
    lastState_ = state;
  }
  inline static const std::set<std::string> kResting{"Idle", "Rest"};
  std::string lastState_;
};

}  // namespace late_boss_testing
