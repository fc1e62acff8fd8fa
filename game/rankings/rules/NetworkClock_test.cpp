// The network clock asks again every second until its server answers, and a board waiting on it
// can tell when it is out of reach: the last three answers failed, all since the board began to
// wait; one good answer starts the count anew.
#include "game/rankings/rules/NetworkClock.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "engine/core/Component.h"
#include "game/foundation/time/ScriptedHttp_test.h"
#include "game/online/access/OnlineTestWorld_test.h"

namespace {

using foundation::testing::Answer;
using foundation::testing::Failed;

class NetworkClockTest : public ::testing::Test, public OnlineTestWorld {
 protected:
  NetworkClockTest() {
    auto scripted = std::make_unique<foundation::testing::ScriptedHttp>(world.mainThread());
    http = scripted.get();
    http->answer = Failed(engine::HttpFailure::UnknownHost);
    world.services().Set<engine::HttpClient>(std::move(scripted));
    host = &world.CreateGameObject("clock").AddComponent<engine::Component>();
  }
  double Now() const { return world.time().realtimeSinceStartup(); }
  // Asks the clock once; the time it answers lands in `time`.
  void Ask() { NetworkClock::On(*host)([this](DateTime answer) { time = answer; }); }
  // Frames until `count` requests in all have gone out and been answered.
  void Answered(std::size_t count) {
    RunUntil([&] { return http->asked.size() >= count; });
    http->JoinWorkers();
    engine.Frames(2);
  }

  foundation::testing::ScriptedHttp* http = nullptr;
  engine::Component* host = nullptr;
  std::optional<DateTime> time;
};

TEST_F(NetworkClockTest, ThreeFailuresInARowSinceTheWaitBeganPutItOutOfReach) {
  const double start = Now();
  Ask();
  Answered(2);
  EXPECT_FALSE(NetworkClock::OutOfReachSince(start)) << "two failures";
  Answered(3);
  EXPECT_TRUE(NetworkClock::OutOfReachSince(start)) << "three failures";
  EXPECT_FALSE(NetworkClock::OutOfReachSince(Now())) << "none of them since a wait that begins now";
  EXPECT_FALSE(time) << "no time yet";

  // The server answers again: the count starts anew, and the asker has its time.
  http->answer = Answer(200, "Sun, 01 Mar 2026 12:00:00 GMT");
  Answered(4);
  EXPECT_TRUE(time) << "the clock kept asking until it had a time";
  EXPECT_FALSE(NetworkClock::OutOfReachSince(start)) << "a good answer";

  http->answer = Failed(engine::HttpFailure::Transfer);
  Ask();
  Answered(6);
  EXPECT_FALSE(NetworkClock::OutOfReachSince(start)) << "two failures since the good answer";
  Answered(7);
  EXPECT_TRUE(NetworkClock::OutOfReachSince(start));
}

}  // namespace
