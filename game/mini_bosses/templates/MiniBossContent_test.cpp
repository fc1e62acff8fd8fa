// The content check over every mini-boss: its template comes from the pool under its id with
// its director; the controller of its body has a state for each trigger the director sets,
// every clip the director waits on ends with the event it waits for, and every event a clip
// raises is callable by name; the effects it takes from the pool are there.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/MethodRegistry.h"
#include "engine/runtime/EngineTestSupport.h"
#include "game/combat/pooled/CombatTemplates.h"
#include "game/enemies/templates/EnemyTemplates.h"
#include "game/foundation/pool/ObjectPool.h"
#include "game/foundation/pool/PoolingManager.h"
#include "game/mini_bosses/frame/MiniBossDirector.h"
#include "game/mini_bosses/frame/MiniBossPathDirector.h"
#include "game/mini_bosses/mb1/MiniBoss1_Director.h"
#include "game/mini_bosses/mb12/MB12_Director.h"
#include "game/mini_bosses/mb4/MB4_Director.h"
#include "game/mini_bosses/mb9/MB9_Director.h"
#include "game/mini_bosses/templates/MiniBossRoster.h"
#include "game/mini_bosses/templates/MiniBossTemplates.h"

namespace {

struct MiniBossContent {
  int number;
  std::vector<std::string> triggers;  // every trigger the director sets
  std::vector<std::string> waited;    // the triggers whose clip's end it waits for
  std::string endedEvent;             // the event that ends a waited clip
};

const MiniBossContent kMiniBosses[] = {
    {1,
     {"Appear", "Attack1.2", "Attack2", "Attack2.0", "Attack2.1", "Attack2.2", "Attack2.3"},
     {"Attack2", "Attack2.0", "Attack2.1", "Attack2.2", "Attack2.3"},
     "OnAttack2Ended"},
    {2, {}, {}, ""},
    {3, {}, {}, ""},
    {4, {"Appear", "Attack1", "IdleAttack1", "IdleAttack2", "DrawBack"}, {}, ""},
    {5, {}, {}, ""},
    {6, {}, {}, ""},
    {7, {"Appear", "Attack1", "Attack2"}, {"Appear", "Attack1", "Attack2"}, "OnAnimationEndedEvent"},
    {8, {"Appear"}, {"Appear"}, "OnAnimationEndedEvent"},
    {9, {"Appear"}, {"Appear"}, "OnAnimationEndedEvent"},
    {10, {"Appear"}, {"Appear"}, "OnAnimationEndedEvent"},
    {11, {"Appear", "Transform1", "Transform2"}, {"Appear"}, "OnAnimationEndedEvent"},
    {13, {"Appear"}, {"Appear"}, "OnAnimationEndedEvent"},
    {14, {"Appear"}, {"Appear"}, "OnAnimationEndedEvent"},
    {15, {"Appear", "Attack"}, {"Appear"}, "OnAnimationEndedEvent"},
    {12,
     {"Appear", "Transform", "ThrowL", "ThrowR", "Punch", "SlideL", "SlideR"},
     {"Transform", "ThrowL", "ThrowR", "Punch", "SlideL", "SlideR"},
     "OnAnimationEndedEvent"},
};

void PrintTo(const MiniBossContent& boss, std::ostream* os) { *os << "mini-boss " << boss.number; }

// The body animator whose clips the director plays, if it plays any.
const engine::anim::Animator* DirectedAnimator(const engine::GameObject& boss) {
  if (const auto* mb1 = boss.GetComponent<MiniBoss1_Director>()) return mb1->bossAnimator.get();
  if (const auto* mb4 = boss.GetComponent<MB4_Director>()) return mb4->anim.get();
  if (const auto* path = boss.GetComponent<MiniBossPathDirector>()) return path->animatorParent.get();
  if (const auto* mb9 = boss.GetComponent<MB9_Director>()) return mb9->animatorParent.get();
  if (const auto* mb12 = boss.GetComponent<MB12_Director>()) return mb12->animatorParent.get();
  return nullptr;
}

class MiniBossContentTest : public ::testing::TestWithParam<MiniBossContent> {
 protected:
  MiniBossContentTest() {
    RegisterCombatTemplates();
    RegisterEnemyTemplates();
    RegisterMiniBossTemplates();
    engine::GameObject::Create("PoolingManager").AddComponent<PoolingManager>();
  }
  engine::testing::HeadlessEngine headless;
};

TEST_P(MiniBossContentTest, ClipsAndPoolIdsHoldWhatTheDirectorNeeds) {
  const MiniBossContent& boss = GetParam();
  engine::GameObject* object = PoolingManager::GetObject(MiniBossPoolId(boss.number));
  ASSERT_NE(object, nullptr);
  EXPECT_EQ(object->GetComponent<ObjectPool>()->id, MiniBossPoolId(boss.number));
  EXPECT_NE(object->GetComponent<MiniBossDirector>(), nullptr);
  for (int id : {90005, 91006}) EXPECT_NE(PoolingManager::GetObject(id), nullptr) << id;
  if (boss.triggers.empty()) return;

  const engine::anim::Animator* animator = DirectedAnimator(*object);
  ASSERT_NE(animator, nullptr);
  const engine::anim::AnimatorController* controller = animator->controller();
  ASSERT_NE(controller, nullptr);
  const engine::anim::AnimatorLayer& layer = controller->layers.front();
  for (const std::string& trigger : boss.triggers) {
    SCOPED_TRACE(trigger);
    EXPECT_GE(controller->FindParameter(trigger), 0);
    const int state = layer.FindState(trigger);
    ASSERT_GE(state, 0);
    const engine::anim::AnimationClip* clip = layer.states[state].clip.get();
    ASSERT_NE(clip, nullptr);
    for (const auto& event : clip->events)
      EXPECT_TRUE(engine::MethodRegistry::IsRegistered(event.function)) << event.function;
    if (std::find(boss.waited.begin(), boss.waited.end(), trigger) == boss.waited.end()) continue;
    ASSERT_FALSE(clip->events.empty());
    EXPECT_EQ(clip->events.back().function, boss.endedEvent);
    EXPECT_FLOAT_EQ(clip->events.back().time, clip->length);
  }
}

INSTANTIATE_TEST_SUITE_P(MiniBosses, MiniBossContentTest, ::testing::ValuesIn(kMiniBosses),
                         [](const auto& info) { return "MiniBoss" + std::to_string(info.param.number); });

}  // namespace
