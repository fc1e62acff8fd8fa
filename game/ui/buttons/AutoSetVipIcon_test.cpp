/*
 * Drives the badge component in a headless engine: points go in through GameDatas::SetVipPoints,
 * activating `root` triggers OnEnable, and the badges' active flags and the animator's speed are
 * read back. `root` starts inactive, so the points can be stored before the component reacts.
 */
#include "game/ui/buttons/AutoSetVipIcon.h"

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/runtime/EngineTestSupport.h"
#include "game/foundation/store/GameDatas.h"

namespace {

using engine::GameObject;

// Badges for VIP levels 1 to 3; the badge of level 2 has an animator on a child.
struct VipBadge : ::testing::Test {
  engine::testing::HeadlessEngine h;
  GameObject& root = Inactive("Vip");
  GameObject& badges = GameObject::Create("Badges", &root.transform());
  GameObject* badge[3] = {&GameObject::Create("Vip1", &badges.transform()),
                          &GameObject::Create("Vip2", &badges.transform()),
                          &GameObject::Create("Vip3", &badges.transform())};
  engine::anim::Animator& animator =
      GameObject::Create("Glow", &badge[1]->transform()).AddComponent<engine::anim::Animator>();

  VipBadge() {
    EXPECT_TRUE(animator.SetController("Anim/Vip/Vip_Badge"));
    root.AddComponent<AutoSetVipIcon>().parentVipPlayers = &badges.transform();
  }
  static GameObject& Inactive(const char* name) {
    GameObject& go = GameObject::Create(name);
    go.SetActive(false);
    return go;
  }
  std::vector<bool> Shown() const { return {badge[0]->activeSelf(), badge[1]->activeSelf(), badge[2]->activeSelf()}; }
};

TEST_F(VipBadge, ShowsTheBadgeOfThePlayersLevelAndStartsItsAnimationLater) {
  GameDatas::SetVipPoints(55);  // level 2
  root.SetActive(true);
  // Read before a frame runs: choosing the badge and stopping its animator both happen inside
  // SetActive(true).
  EXPECT_EQ(Shown(), (std::vector<bool>{false, true, false}));
  EXPECT_FLOAT_EQ(animator.speed(), 0);
  h.Frames(1);
  EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(0).name, "Action");
  h.Frames(10);
  EXPECT_FLOAT_EQ(animator.speed(), 0);
  // 13 frames have now run, about 0.217 s at 60 frames a second; the 11 before were about 0.183 s,
  // still inside the delay.
  h.Frames(2);  // 0.2 s of game time
  EXPECT_FLOAT_EQ(animator.speed(), 1);
}

TEST_F(VipBadge, LevelZeroChangesNothingAndALevelBeyondTheBadgesHidesThemAll) {
  struct Case {
    int points;
    std::vector<bool> shown;
  };
  // The order matters because both cases share the badges: at 0 points all three still stand
  // active as created, and 600 points then hides them. Neither case picks the second badge, so its
  // animator keeps speed 1.
  for (Case c : {Case{0, {true, true, true}}, Case{600, {false, false, false}}}) {
    SCOPED_TRACE(c.points);
    GameDatas::SetVipPoints(c.points);
    root.SetActive(true);
    EXPECT_EQ(Shown(), c.shown);
    EXPECT_FLOAT_EQ(animator.speed(), 1);
    root.SetActive(false);
  }
}

}  // namespace
