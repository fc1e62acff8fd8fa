/*
 * Checks the network clock against a scripted HTTP client, a forced reachability and a clock set
 * by hand, so no test in the fixture needs a network. A background request is followed in two
 * steps: JoinWorkers lets the worker thread finish, then one frame drains the main-thread queue
 * and runs the callback. The blocking reads are checked directly on their return values. The last
 * tests cover the engine's own HTTP client and Extension::InvokeUnscale, each in a fresh engine
 * without the fixture.
 */
#include "game/foundation/time/TimeOnline.h"

#include <gtest/gtest.h>

#include <optional>
#include <thread>

#include "engine/services/http/HttpClient.h"
#include "engine/services/http/NetworkReachability.h"
#include "game/foundation/time/Extension.h"
#include "game/foundation/time/Network.h"
#include "game/foundation/time/ScriptedHttp_test.h"
#include "game/foundation/time/TimeTestClock_test.h"

namespace {

using foundation::testing::Answer;
using foundation::testing::Failed;
using foundation::testing::ManualClockRun;
using foundation::testing::ScriptedHttp;
using foundation::testing::Utc;

// Starts from the finer count of WallTime, ten ticks to each, so it does not repeat the arithmetic
// on seconds that it checks.
std::int64_t TicksOf(engine::WallTime utc) { return utc.time_since_epoch().count() * 10 + DateTime::kUnixEpochTicks; }

// What one callback received; `calls` is a count and not a flag, so that a second delivery would
// show.
struct Reply {
  int calls = 0;
  DateTime time;
  bool success = false;
  std::thread::id thread;
};

class TimeOnlineTest : public ::testing::Test, protected ManualClockRun {
 protected:
  TimeOnlineTest() {
    auto scripted = std::make_unique<ScriptedHttp>(run.world.mainThread());
    // Taken before the move, because the services own the client from then on.
    http = scripted.get();
    run.world.services().Set<engine::HttpClient>(std::move(scripted));
    reach = &run.world.services().Set(std::make_unique<engine::NetworkReachability>());
    // Forced, so that the results do not hang on the network of the machine running the tests.
    reach->SetForced(engine::Reachability::ViaLocalArea);
    // Noon at +3 is 09:00 UTC, well away from the scripted 05:10, so the device's time cannot pass
    // for the server's.
    SetLocal(3, 2026, 12, 21, 12);
  }

  // The callback writes through a reference, so the Reply must live until the frame that delivers
  // the answer has run.
  TimeOnline::OnLoaded Into(Reply& reply) {
    return [&reply](DateTime time, bool success) {
      ++reply.calls;
      reply.time = time;
      reply.success = success;
      reply.thread = std::this_thread::get_id();
    };
  }

  ScriptedHttp* http = nullptr;
  engine::NetworkReachability* reach = nullptr;
};

TEST_F(TimeOnlineTest, AnswerReachesTheCallbackOnTheMainThreadInTheNextFrame) {
  http->answer = Answer(200, "Mon, 21 Dec 2026 05:10:00 GMT");
  Reply reply;
  TimeOnline::GetValueUTC(Into(reply));
  http->JoinWorkers();  // the worker has answered; nothing may have reached the game yet
  EXPECT_EQ(reply.calls, 0);

  run.Frames(1);
  ASSERT_EQ(reply.calls, 1);
  EXPECT_TRUE(reply.success);
  EXPECT_EQ(reply.thread, std::this_thread::get_id());
  EXPECT_EQ(reply.time.kind(), DateTimeKind::Utc);
  EXPECT_EQ(reply.time.WallTicks(), TicksOf(Utc(2026, 12, 21, 5, 10)));

  ASSERT_EQ(http->asked.size(), 1u);
  EXPECT_EQ(http->asked[0].url, TimeOnline::endpoint);
  EXPECT_EQ(http->asked[0].timeout, std::chrono::milliseconds(5000));
}

TEST_F(TimeOnlineTest, LocalFormShowsTheServerInstantInTheDeviceZone) {
  http->answer = Answer(200, "Mon, 21 Dec 2026 05:10:00 GMT");
  Reply reply;
  TimeOnline::GetValue(Into(reply), false);
  http->JoinWorkers();
  run.Frames(1);
  ASSERT_TRUE(reply.success);
  EXPECT_EQ(reply.time.kind(), DateTimeKind::Local);
  EXPECT_EQ(reply.time.utcTicks(), TicksOf(Utc(2026, 12, 21, 5, 10)));
  // 05:10 UTC is 08:10 at +3.
  EXPECT_EQ(reply.time.Hour(), 8);
}

TEST_F(TimeOnlineTest, FailuresReportTheDeviceClock) {
  struct Case {
    const char* name;
    engine::HttpResult answer;
  };
  // The 503 row carries a good date, so only its status can refuse it. In the last row the form is
  // right but 21 December 2026 is a Monday, so the day name must be checked too.
  const Case cases[] = {
      {"time-out", Failed(engine::HttpFailure::TimedOut)},
      {"refused", Failed(engine::HttpFailure::CouldNotConnect)},
      {"error answer", Answer(503, "Mon, 21 Dec 2026 05:10:00 GMT")},
      {"no date header", Answer(200, std::nullopt)},
      {"malformed date", Answer(200, "21 Dec 2026 05:10:00")},
      {"wrong day name", Answer(200, "Tue, 21 Dec 2026 05:10:00 GMT")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    http->answer = c.answer;
    Reply utc, local;
    TimeOnline::GetValue(Into(utc), true);
    TimeOnline::GetValue(Into(local), false);
    http->JoinWorkers();
    run.Frames(1);
    ASSERT_EQ(utc.calls, 1);
    EXPECT_FALSE(utc.success);
    // On failure the time is still usable: the device's, in the form that was asked for.
    EXPECT_EQ(utc.time, DateTime::UtcNow());
    EXPECT_EQ(utc.time.kind(), DateTimeKind::Utc);
    ASSERT_EQ(local.calls, 1);
    EXPECT_FALSE(local.success);
    EXPECT_EQ(local.time.kind(), DateTimeKind::Local);
    EXPECT_EQ(TimeOnline::UTCValue(), DateTime::UtcNow());
  }
}

TEST_F(TimeOnlineTest, AnEmptyCallbackIsFine) {
  http->answer = Answer(200, "Mon, 21 Dec 2026 05:10:00 GMT");
  TimeOnline::GetValueUTC({});
  http->JoinWorkers();
  run.Frames(1);
  // The request goes out even though nobody listens for the answer.
  EXPECT_EQ(http->asked.size(), 1u);
}

TEST_F(TimeOnlineTest, BlockingReadsAskWithABoundedTimeOut) {
  http->answer = Answer(200, "Mon, 21 Dec 2026 05:10:00 GMT");
  const DateTime utc = TimeOnline::UTCValue();
  EXPECT_EQ(utc.kind(), DateTimeKind::Utc);
  EXPECT_EQ(utc.WallTicks(), TicksOf(Utc(2026, 12, 21, 5, 10)));
  const DateTime local = TimeOnline::Value();
  EXPECT_EQ(local.kind(), DateTimeKind::Local);
  EXPECT_EQ(local.Hour(), 8);
  ASSERT_EQ(http->asked.size(), 2u);
  for (const engine::HttpRequest& request : http->asked) EXPECT_EQ(request.timeout, std::chrono::milliseconds(5000));
}

TEST_F(TimeOnlineTest, WithoutConnectionBlockingReadsUseTheDeviceClockAtOnce) {
  reach->SetForced(engine::Reachability::NotReachable);
  EXPECT_FALSE(Network::InternetAccess());
  EXPECT_FALSE(MyOnline::CheckInternetConnection());
  EXPECT_EQ(TimeOnline::UTCValue(), DateTime::UtcNow());
  EXPECT_EQ(TimeOnline::UTCValue().kind(), DateTimeKind::Utc);
  EXPECT_EQ(TimeOnline::Value().kind(), DateTimeKind::Local);
  // The four reads above returned before reaching the client, so none of them could stall.
  EXPECT_TRUE(http->asked.empty());

  // The background form still asks, and reports the failure.
  http->answer = Failed(engine::HttpFailure::CouldNotConnect);
  Reply reply;
  TimeOnline::GetValueUTC(Into(reply));
  http->JoinWorkers();
  run.Frames(1);
  EXPECT_EQ(http->asked.size(), 1u);
  EXPECT_EQ(reply.calls, 1);
  EXPECT_FALSE(reply.success);
}

TEST_F(TimeOnlineTest, ReachabilityKinds) {
  for (auto [kind, online] :
       {std::pair{engine::Reachability::ViaCarrierData, true}, std::pair{engine::Reachability::ViaLocalArea, true},
        std::pair{engine::Reachability::NotReachable, false}}) {
    reach->SetForced(kind);
    EXPECT_EQ(Network::InternetAccess(), online);
  }
}

TEST_F(TimeOnlineTest, WithoutAClientTheFailureStillComesInTheNextFrame) {
  // `http` pointed to the client taken out here, so the rest of this test leaves it alone.
  run.world.services().Remove<engine::HttpClient>();
  Reply reply;
  TimeOnline::GetValueUTC(Into(reply));
  // The failure is known at once, yet the callback must not run inside GetValueUTC; callers can
  // rely on the same order as with a real answer.
  EXPECT_EQ(reply.calls, 0);
  run.Frames(1);
  EXPECT_EQ(reply.calls, 1);
  EXPECT_FALSE(reply.success);
}

TEST(TimeOnlineWiring, TheEngineProvidesTheHttpClient) {
  // The fixture puts its scripted client in place of the registered one, so only a fresh engine
  // shows what is there by default.
  engine::testing::HeadlessEngine run;
  EXPECT_NE(run.world.services().Find<engine::HttpClient>(), nullptr);
}

TEST(InvokeUnscale, RunsAfterRealSecondsEvenWhenTimeStands) {
  engine::testing::HeadlessEngine run;
  engine::GameObject& host = engine::GameObject::Create("Host");
  engine::Component& behaviour = host.AddComponent<engine::Component>();
  // Scaled time now stands still, so a delay counted in it would never end.
  run.world.time().SetTimeScale(0);
  int calls = 0;
  Extension::InvokeUnscale(
      behaviour, [&calls] { ++calls; }, 2);
  Extension::InvokeUnscale(behaviour, {}, 1);  // nothing to call: just ends
  // Two seconds at about 60 frames each end near frame 120; stopping at 118 and looking again at
  // 121 leaves room for rounding.
  run.Frames(118);
  EXPECT_EQ(calls, 0);
  run.Frames(3);
  EXPECT_EQ(calls, 1);
  // Another two seconds pass without a second call: the delay runs once and does not repeat.
  run.Frames(120);
  EXPECT_EQ(calls, 1);
}

TEST(InvokeUnscale, EndsUnrunWithItsObject) {
  engine::testing::HeadlessEngine run;
  engine::GameObject& host = engine::GameObject::Create("Host");
  engine::Component& behaviour = host.AddComponent<engine::Component>();
  int calls = 0;
  Extension::InvokeUnscale(
      behaviour, [&calls] { ++calls; }, 0.5f);
  // Deactivated before the half second is up, the object takes the pending call with it, though 60
  // more frames run.
  host.SetActive(false);
  run.Frames(60);
  EXPECT_EQ(calls, 0);
}

}  // namespace
