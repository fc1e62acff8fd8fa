/*
 * Checks mini-boss 9, a chain of segments that laps a loop. EachFrame records each switch of the
 * guns with the place of the segment that should have caused it, which the lap test compares with
 * points on the path. The other tests cover the turning formula on its own and the end of the
 * fight, where each segment must stop and explode.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/render/ParticleSystem.h"
#include "game/foundation/pool/ObjectPool.h"
#include "game/mini_bosses/mb9/MB9_Director.h"
#include "game/mini_bosses/templates/MiniBossFight_test.h"

namespace {

using engine::Vector2;
using engine::Vector3;

// Drops z, since the path is flat while the segments are staggered in depth.
Vector2 Flat(Vector3 v) { return {v.x, v.y}; }

class MiniBoss9Fight : public mini_boss_testing::Fight {
 protected:
  void EachFrame() override {
    if (!director || !boss->activeSelf()) return;
    const bool on = director->goGun.front()->activeSelf();
    // Records changes only, not each frame. Segment 1 is noted when the guns come on and segment 4
    // when they go off, as those are the ones whose distance decides.
    if (on != gunsOn) switches.push_back({on, Flat(director->listChilds[on ? 1 : 4]->transform().position())});
    gunsOn = on;
  }
  struct Switch {
    bool on;
    Vector2 at;  // where the switching segment was
  };

  MB9_Director* director = nullptr;
  bool gunsOn = false;
  std::vector<Switch> switches;
};

TEST_F(MiniBoss9Fight, ASegmentTurnsItsLocalDownAlongItsMotion) {
  const struct { Vector2 from, to; } moves[] = {{{0, 1}, {0, 0}}, {{0, 0}, {1, 0}}, {{0, 0}, {0, 1}}, {{2, 2}, {1, 3}}};
  for (const auto& move : moves) {
    float angle = 0;
    ASSERT_TRUE(MB9_Director::TurnAngle(move.from, move.to, angle));
    const float a = angle * static_cast<float>(M_PI) / 180;
    // For a move to the right the angle is 90, and (sin 90, -cos 90) is (1, 0), the motion itself.
    const Vector2 down{std::sin(a), -std::cos(a)};  // (0, -1) turned by the angle
    const Vector2 motion = (move.to - move.from) * (1 / Vector2::Distance(move.to, move.from));
    EXPECT_NEAR(down.x, motion.x, 1e-4f);
    EXPECT_NEAR(down.y, motion.y, 1e-4f);
  }
  // 7 is just a mark: it must still be there after TurnAngle returns false.
  float unchanged = 7;
  EXPECT_FALSE(MB9_Director::TurnAngle({1, 1}, {1, 1}, unchanged));
  EXPECT_EQ(unchanged, 7) << "a segment that did not move keeps its rotation";
}

TEST_F(MiniBoss9Fight, ItsFlamesBurnAtOnceAndItsSegmentsLapTheLoopAtTheirSpacingSwitchingTheGuns) {
  director = &Bring<MB9_Director>(9, {0, 12});
  EXPECT_TRUE(director->flameParticle->isPlaying()) << "through the warning too";
  Seconds(30);
  const auto& segments = director->listChilds;
  for (std::size_t i = 1; i < segments.size(); ++i) {
    const float gap =
        Vector2::Distance(Flat(segments[i]->transform().position()), Flat(segments[i - 1]->transform().position()));
    // listDst[i - 1] is the gap between segments i - 1 and i. It is measured here in a straight
    // line while the segments follow a curve, so the tolerance has to cover the bend.
    EXPECT_NEAR(gap, director->listDst[i - 1], 0.15f) << i;
    EXPECT_NEAR(segments[i]->transform().position().z - segments[i - 1]->transform().position().z,
                MB9_Director::kDepthStep, 1e-4f);
  }
  // No segment follows the last one, so its entry is 0.
  EXPECT_EQ(director->listDst.back(), 0);
  // Segment 1 switches them on at the start distances of each lap, segment 4 off at the end ones.
  ASSERT_GE(switches.size(), 4u);
  // k / 2 picks the pair of events and k % 2 the kind: on at 2, off at 7, on at 11, off at 16.
  const std::size_t laps[] = {0, 1};
  for (std::size_t k = 0; k < 4; ++k) {
    const Switch& s = switches[k];
    EXPECT_EQ(s.on, k % 2 == 0) << k;
    const float distance =
        s.on ? director->dstPointStartEvents[laps[k / 2]] : director->dstPointEndedEvents[laps[k / 2]];
    const Vector2 expected = director->pathCreator.GetPointAtDistance(distance, EndOfPathInstruction::Loop);
    // The switch is seen on a frame, not at the exact distance, so the segment may already be a
    // little past the point.
    EXPECT_LT(Vector2::Distance(s.at, expected), 0.2f) << k;
  }
}

TEST_F(MiniBoss9Fight, ItsEndStopsEverySegmentWhereItIsWithAnExplosionOnEach) {
  director = &Bring<MB9_Director>(9, {0, 12});
  Seconds(12);
  // The places are copied before the break, so the blasts are compared with where the segments
  // stood while the boss was alive.
  std::vector<Vector3> at;
  for (const auto& segment : director->listChilds) at.push_back(segment->transform().position());
  // The head has no health of its own; breaking it must bring down the whole boss through the
  // root.
  Break(*director->listChilds.front());
  EXPECT_FALSE(director->flameParticle->isPlaying());
  int blasts = 0;
  for (ObjectPool* pooled : headless.world.FindObjectsOfType<ObjectPool>())
    if (pooled->id == MB9_Director::kSegmentBlast && pooled->gameObject().activeInHierarchy()) {
      const Vector3 p = pooled->transform().position();
      // Adds one for each segment within 0.2 of this blast. Neighbours are far more than 0.4
      // apart, so one blast cannot count for two segments.
      for (const Vector3& segment : at) blasts += Vector3::Distance(p, segment) < 0.2f;
    }
  EXPECT_EQ(blasts, static_cast<int>(at.size()));
  EXPECT_EQ(HeardSince(0), (std::vector<EventID>{EventID::BusrtItems, EventID::OnEnemyDie}));
  EXPECT_FALSE(boss->activeSelf());
}

}  // namespace
