// The content check over every late boss: its template comes from the pool under its id with
// what its director looks up; its controller has a state for each trigger the director sets,
// each such clip ends with the ended event, every event a clip raises is callable by name,
// each stream's start and stop sit in one clip, and every event the director fills is raised
// by a clip it plays.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/MethodRegistry.h"
#include "game/bosses_late/frame/LateBossDirector.h"
#include "game/bosses_late/templates/LateBossFight_test.h"
#include "game/foundation/pool/ObjectPool.h"

namespace {

// One row holds what is expected of one boss as plain strings and ids, kept apart from the
// director and the clips, so a name changed on one side alone makes the test fail. A name that is
// not listed here is not looked for.
struct BossContent {
  int number;
  // Each string is looked up twice, as an animator parameter and as a state of the same name.
  std::vector<std::string> triggers;                         // every trigger the director sets
  std::vector<std::string> filledEvents;                     // clip events whose callback it fills
  // The order inside a pair matters: the first name opens the stream and the second closes it.
  std::vector<std::pair<std::string, std::string>> streams;  // start and stop events
  std::vector<int> fightObjects;                             // pool ids it takes by itself
};

// Bosses 12 and 13 fight the same fight with the same clips.
BossContent WukongContent(int number) {
  // The two rows differ in the number alone, so pool ids 39012 and 39013 are each checked in full,
  // and an edit to these lists changes what is expected of both bosses.
  return {
      number,
      {"Appear", "Idle1", "Attack1", "Attack2", "Attack3", "Mix2", "Idle2", "Attack4", "Mix3", "Idle3", "Attack6",
       "Attack7", "Attack8", "Attack9", "Attack10", "Die"},
      {"OnAnimationEndedEvent", "OnDie", "Attack1HandLeft", "Attack2HandRight", "Attack3TwoHands",
       "Attack1StartCheckShoot", "Attack2StartCheckShoot", "Attack12Shoot", "OnCallAttack4Event", "OnCallAttack6Event",
       "OnCallAttack9StartEvent", "OnCallAttack9EndEvent"},
      {{"OnCallAttack9StartEvent", "OnCallAttack9EndEvent"}},
      {90005, 91003, 91006, 80134, 80034, 80035, 80036, 80141, 80146, 80147, 80148, 90047, 90048, 90049, 90050, 90051}};
}

// The numbers are those of kLateBossesBuilt, but nothing compares the two lists: a boss added to
// the roster goes unchecked until it gets a row here.
const BossContent kBosses[] = {
    {10,
     {"Appear", "Mix1", "Attack1", "Attack2", "Attack3", "Attack4", "Attack5", "Attack6", "Attack7", "Attack8",
      "Attack9", "Attack10", "Attack11.1", "Transform2", "Transform3", "Die"},
     {"OnAnimationEndedEvent", "OnDie", "On2HandStartAttack", "On2HandStopAttack", "AttackHandLeft", "AttackHandRight",
      "AttackHand1Left", "AttackHand1Right", "AttackHand5Left", "AttackHand5Right", "StartAttack8", "StopAttack8",
      "StartAttack9", "StopAttack9", "KnifeLeft", "KnifeRight", "AttackCircle"},
     {{"On2HandStartAttack", "On2HandStopAttack"}, {"StartAttack8", "StopAttack8"}, {"StartAttack9", "StopAttack9"}},
     {90005, 90044, 91006, 80125, 80126, 80127, 80128, 80129, 80130}},
    {11,
     {"Appear", "Idle", "Attack1", "Attack2", "Attack3", "Attack5", "Attack6", "Attack7", "Attack4.0", "Attack4.1",
      "Attack4.2", "Attack4.MixToIdle", "Die", "DieEnd"},
     {"OnAnimationEndedEvent", "Attack1HandLeft", "Attack1HandRight", "OnCallAttack3Event", "OnCallAttack5Event",
      "OnCallAttack4StartEvent", "OnCallAttack4EndEvent", "OnCallAttack41StartEvent", "OnCallAttack41EndEvent",
      "OnCallAttack78StartEvent", "OnCallAttack78EndEvent"},
     {{"OnCallAttack4StartEvent", "OnCallAttack4EndEvent"},
      {"OnCallAttack41StartEvent", "OnCallAttack41EndEvent"},
      {"OnCallAttack78StartEvent", "OnCallAttack78EndEvent"}},
     {90005, 91006, 90045, 90046, 80134, 80135, 80137, 80138, 80139, 80140}},
    WukongContent(12),
    WukongContent(13),
    {15,
     {"Appear",     "Idle",    "Attack1",  "Attack2",  "Attack3",  "Attack4",   "Attack5",  "Transform2",
      "Idle2",      "Attack6", "Attack7",  "Attack8",  "Attack9",  "Attack9.2", "Attack10", "Attack11",
      "Transform3", "Idle3",   "Attack12", "Attack13", "Attack14", "Attack15",  "Attack16", "Die"},
     {"OnAnimationEndedEvent",
      "OnDie",
      "Attack1HandLeft",
      "Attack1HandRight",
      "Attack1TwoHands",
      "StartAttack2",
      "EndAttack2",
      "Attack3HandLeft",
      "Attack3HandRight",
      "Attack3TwoHands",
      "StartAttack6",
      "EndAttack6",
      "StartAttack10",
      "EndAttack10",
      "OnGetPower",
      "OnDestroyLantern",
      "OnCallAttack9Event",
      "OnCallAttack92Event",
      "Attack12HandRight",
      "Attack15HandLeft",
      "Attack16TwoHand"},
     {{"StartAttack2", "EndAttack2"}, {"StartAttack6", "EndAttack6"}, {"StartAttack10", "EndAttack10"}},
     {90005, 91006, 90060, 90061, 80215, 80188, 80196, 80100, 80197, 80199, 80201, 80079, 80202}},
    {16,
     {"Attack1", "Attack2", "Attack3", "Attack4", "Attack5", "Attack6", "Attack7", "Attack8", "Die"},
     {"OnAnimationEndedEvent", "EventSoundWaveStart", "EventSoundWaveEnded", "EventDropEgg", "EventAttackHandL",
      "EventAttackHandR", "EventAttack2Hands"},
     {{"EventSoundWaveStart", "EventSoundWaveEnded"}},
     {90005, 91006, 91002, 90054, 90055, 80197, 80198, 80200, 80203, 80204}},
    {17,
     {"Transform1", "Attack1", "Mix2", "Attack2", "Attack3", "Transform2", "Idle3", "Hunt", "CancelHunt", "Die"},
     {"OnAnimationEndedEvent", "OnSpawnChilds", "Attack1HandLeft", "Attack2HandRight", "Attack3TwoHands",
      "AttackBigBullet"},
     {},
     {90005, 80181, 80182, 80183, 80184}},
    {18,
     {"Appear", "Idle", "Attack1", "Attack2", "Attack3", "Attack4", "Attack5", "Attack6", "Attack7", "Attack8",
      "Attack9", "Die"},
     {"OnAnimationEndedEvent", "OnDie", "Attack1HandLeft", "Attack2HandRight", "Attack3TwoHands", "AttackBigBullet",
      "OnTargetPlayer", "OnAttackReflexBullet", "OnAttackBomb", "OnCallAttack7StartEvent", "OnCallAttack7EndEvent",
      "OnCallAttack9StartEvent", "OnCallAttack9EndEvent"},
     {{"OnCallAttack7StartEvent", "OnCallAttack7EndEvent"}, {"OnCallAttack9StartEvent", "OnCallAttack9EndEvent"}},
     {90005, 91006, 80185, 80186, 80188, 80189, 80190, 80191, 80192, 80193, 80194, 90056, 90057, 90058, 90059}},
    {22,
     {"Appear", "Attack1", "Attack2", "Attack3", "Attack4"},
     {"OnAnimationEndedEvent", "EventBigGunStart", "EventBigGunEnded", "EventMainGunStart", "EventMainGunEnded",
      "EventGunCircleStart", "EventGunCircleEnded", "EventRocketStart", "EventRocketEnded", "EventAttackHand",
      "EventLaserStart", "EventLaserEnded"},
     {{"EventBigGunStart", "EventBigGunEnded"},
      {"EventMainGunStart", "EventMainGunEnded"},
      {"EventGunCircleStart", "EventGunCircleEnded"},
      {"EventRocketStart", "EventRocketEnded"}},
     {90005, 91006, 80021, 80182, 80185, 80195}},
};

constexpr char kEnded[] = "OnAnimationEndedEvent";

// gtest makes a new fixture for each boss, and Fight's constructor registers the templates and
// creates the PoolingManager, so the pool is ready before the test body starts.
class LateBossContentTest : public ::testing::TestWithParam<BossContent>, protected late_boss_testing::Fight {};

// The boss is taken straight from the pool, not through Bring, and no frame is stepped, so this
// looks at the objects as built and not at the fight. ASSERT lines end the test for this boss,
// since later lines use what they check; EXPECT lines record a failure and go on.
TEST_P(LateBossContentTest, ClipsAndPoolIdsHoldWhatTheDirectorNeeds) {
  const BossContent& boss = GetParam();
  engine::GameObject* object = PoolingManager::GetObject(LateBossPoolId(boss.number));
  ASSERT_NE(object, nullptr);
  // A non-null object is not enough: the id it carries must be the one asked for, 39010 for boss
  // 10.
  EXPECT_EQ(object->GetComponent<ObjectPool>()->id, LateBossPoolId(boss.number));
  const LateBossDirector* director = object->GetComponent<LateBossDirector>();
  ASSERT_NE(director, nullptr);
  EXPECT_TRUE(director->animatorParent && director->parentDestroy);
  // Fight's hitBox, Hit and TargetPart use the front of this list, so an empty one would leave a
  // scripted fight nothing to hit.
  EXPECT_FALSE(director->allObjColliders.empty());
  // A boss with no listed parts passes here; a listed part must be set and carry an IAlive.
  for (const auto& part : director->allHpParents) EXPECT_TRUE(part && part->GetComponent<IAlive>());
  for (int id : boss.fightObjects) {
    engine::GameObject* taken = PoolingManager::GetObject(id);
    ASSERT_NE(taken, nullptr) << id;
    EXPECT_EQ(taken->GetComponent<ObjectPool>()->id, id);
  }

  const engine::anim::AnimatorController* controller = director->animatorParent->controller();
  ASSERT_NE(controller, nullptr);
  // The search covers the first layer alone, the same layer 0 whose state Fight's NoteState reads.
  const engine::anim::AnimatorLayer& layer = controller->layers.front();
  // Gathered over all the triggers and compared after the loop, because an event may be raised by
  // just one of the boss's clips.
  std::set<std::string> raised;
  for (const std::string& trigger : boss.triggers) {
    SCOPED_TRACE(trigger);
    EXPECT_GE(controller->FindParameter(trigger), 0);
    const int state = layer.FindState(trigger);
    // The index is used as a subscript next, so a negative one has to end the test here.
    ASSERT_GE(state, 0);
    const engine::anim::AnimationClip* clip = layer.states[state].clip.get();
    ASSERT_NE(clip, nullptr);
    // Calling back() on an empty vector is undefined, so this must come before the two checks of
    // the last event.
    ASSERT_FALSE(clip->events.empty());
    // Looks at the last event in the list: an ended event with another one listed after it fails.
    EXPECT_EQ(clip->events.back().function, kEnded);
    EXPECT_FLOAT_EQ(clip->events.back().time, clip->length);
    for (const auto& event : clip->events) {
      // Covers every event of the clip, including those that filledEvents does not name.
      EXPECT_TRUE(engine::MethodRegistry::IsRegistered(event.function)) << event.function;
      raised.insert(event.function);
    }
    for (const auto& [start, stop] : boss.streams) {
      // Counts the streams open at this point of the clip. Start, stop, start, stop gives 1, 0, 1,
      // 0 and passes; a clip with neither event stays at 0 and passes too.
      int open = 0;
      for (const auto& event : clip->events) {
        if (event.function == start) {
          EXPECT_EQ(open++, 0) << start << " twice before its stop";
        }
        if (event.function == stop) {
          // The value before the decrement must be 1. A stop that comes first sees 0, fails, and
          // leaves -1, so the check after the loop fails as well.
          EXPECT_EQ(open--, 1) << stop << " without its start";
        }
      }
      EXPECT_EQ(open, 0) << start << " left running at the clip's end";
    }
  }
  // One clip raising the event is enough. A failure can also mean that the trigger whose clip
  // raises it is missing from the row.
  for (const std::string& event : boss.filledEvents) EXPECT_TRUE(raised.count(event)) << event << " never raised";
}

// The number makes the test names unique, which gtest requires: Boss12 and Boss13 share all their
// other content.
INSTANTIATE_TEST_SUITE_P(Bosses, LateBossContentTest, ::testing::ValuesIn(kBosses),
                         [](const auto& info) { return "Boss" + std::to_string(info.param.number); });

}  // namespace
