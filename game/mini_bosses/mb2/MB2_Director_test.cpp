/*
 * Drives the director's appearance in a headless engine, frame by frame, on the lesson stage and
 * on two others. It checks when the appearance callback runs and how many lessons were asked for,
 * using a probe that stands in for the real tutorials.
 */
#include "game/mini_bosses/mb2/MB2_Director.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/runtime/EngineTestSupport.h"
#include "game/stage/setup/GP_Setup.h"
#include "game/stage/tutorials/GP_Tutorials.h"
#include "game/stage_content/tables/Stage_Datas.h"

namespace {

using engine::GameObject;

// Counts the game-speed lessons asked for.
class LessonProbe : public Astrapod::Gameplay::GP_Tutorials {
 public:
  int speedLessons = 0;
  void GameStarted(StepCallback) override {}
  void StartTutChangeGameSpeedBoss() override { ++speedLessons; }
  void OnResumeGame() override {}
};

TEST(MB2DirectorTest, ItAppearsAfterAShortWarningAndAsksForTheSpeedLessonOnlyOnStage14) {
  struct Case {
    int stage;
    int lessons;
  } const cases[] = {{14, 1}, {4, 0}, {15, 0}};
  for (const Case& c : cases) {
    // A new engine for each case, so no objects or counts carry over from the stage before.
    engine::testing::HeadlessEngine headless;
    Stage_Datas::StageCurrent() = c.stage;
    GameObject::Create("GP_Setup").AddComponent<GP_Setup>();
    auto& lessons = GameObject::Create("GP_Tutorials").AddComponent<LessonProbe>();
    GameObject& boss = GameObject::Create("MiniBoss2");
    auto& director = boss.AddComponent<MB2_Director>();
    int appeared = 0;
    director.Appear([&] { ++appeared; });
    // The end of the frame, 1 s of warning, 0.5 s of silence.
    headless.Frames(88);
    EXPECT_EQ(appeared, 0) << c.stage;
    EXPECT_EQ(lessons.speedLessons, 0) << c.stage;
    // The two checks bracket the moment: nothing after 88 frames, everything by frame 92. At 60
    // frames a second the 1.5 s take 90.
    headless.Frames(4);
    EXPECT_EQ(appeared, 1) << c.stage;
    EXPECT_EQ(lessons.speedLessons, c.lessons) << c.stage;
  }
}

}  // namespace
