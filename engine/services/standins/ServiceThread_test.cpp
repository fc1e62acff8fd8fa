/*
 * Checks when jobs run, on an answer clock and in real time. The clock tests move time by hand
 * with Advance and read the result right after it, which works because Advance waits for the due
 * jobs. Jobs run on worker threads, so they report through a locked Journal or an atomic flag.
 */
#include "engine/services/standins/ServiceThread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/services/standins/AnswerClock.h"

namespace engine {
namespace {

// What the jobs did, in order, from whichever thread ran them.
struct Journal {
  void Add(const std::string& entry) {
    std::lock_guard lock(mutex);
    entries.push_back(entry);
  }
  std::vector<std::string> Read() {
    std::lock_guard lock(mutex);
    // Returns a copy made under the lock, so the caller can compare it while jobs go on adding.
    return entries;
  }
  std::mutex mutex;
  std::vector<std::string> entries;
};

using Entries = std::vector<std::string>;

TEST(ServiceThreadOnAnAnswerClock, AJobAnswersWhenTheClockReachesItsLatencyAndBeforeTheStepReturns) {
  auto clock = std::make_shared<AnswerClock>();
  ServiceThread thread(0.5, clock);
  Journal journal;
  thread.Run([&] { journal.Add("answer"); });
  clock->Advance(0.25);
  clock->Advance(0.2);
  std::this_thread::sleep_for(std::chrono::milliseconds(20));  // real time counts for nothing
  EXPECT_EQ(journal.Read(), Entries{});
  // The steps now add up to 0.5, and a job is due when the clock reaches its time, not only once
  // it has passed.
  clock->Advance(0.05);
  EXPECT_EQ(journal.Read(), Entries{"answer"});
}

TEST(ServiceThreadOnAnAnswerClock, EachJobWaitsFromWhenItIsGivenOrWhenTheOneBeforeItIsDone) {
  struct Step {
    double advance;
    Entries after;
  };
  auto clock = std::make_shared<AnswerClock>();
  ServiceThread thread(1, clock);
  Journal journal;
  thread.Run([&] { journal.Add("first"); });
  thread.Run([&] { journal.Add("second"); });
  // The clock stands at 0.5, 1, 1.5 and 2. The first job is done at 1, so the second, though given
  // at 0, is due at 2.
  const Step steps[] = {{0.5, {}}, {0.5, {"first"}}, {0.5, {"first"}}, {0.5, {"first", "second"}}};
  for (const Step& step : steps) {
    clock->Advance(step.advance);
    EXPECT_EQ(journal.Read(), step.after) << "at " << clock->now();
  }
  clock->Advance(3);  // idle for a while: the next job waits from when it is given
  // Given at 5, long after the last job was done at 2, so it is due at 6: still waiting at 5.9 and
  // run by the next step.
  thread.Run([&] { journal.Add("third"); });
  clock->Advance(0.9);
  EXPECT_EQ(journal.Read().size(), 2u);
  clock->Advance(0.1);
  EXPECT_EQ(journal.Read().back(), "third");
}

TEST(ServiceThreadOnAnAnswerClock, WorkHandedToAnotherServiceWithNoWaitRunsInTheSameStep) {
  auto clock = std::make_shared<AnswerClock>();
  // approvals joins the clock first, so the step has already visited it when the store's job hands
  // it work. Advance goes round again after a pass that ran something, and so waits for that work
  // too.
  ServiceThread approvals(0, clock), store(0.5, clock);
  Journal journal;
  store.Run([&] {
    journal.Add("purchase");
    approvals.Run([&] { journal.Add("approved"); });
  });
  clock->Advance(0.5);
  EXPECT_EQ(journal.Read(), (Entries{"purchase", "approved"}));
}

TEST(ServiceThreadOnAnAnswerClock, AJobGivenAtZeroLatencyWaitsForTheNextStep) {
  auto clock = std::make_shared<AnswerClock>();
  ServiceThread thread(0, clock);
  std::atomic<bool> ran = false;
  thread.Run([&] { ran = true; });
  // Gives the worker time to run the job too early, if it would. No step has come yet, so
  // releasedUpTo_ is still -1 and a job due at 0 is held; Advance(0) raises it to 0.
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_FALSE(ran) << "answers come at a step, never between two";
  clock->Advance(0);
  EXPECT_TRUE(ran);
}

TEST(ServiceThreadOnAnAnswerClock, StoppingCancelsWhatStillWaits) {
  auto clock = std::make_shared<AnswerClock>();
  // Declared outside the block, because the cancel part writes to it while the thread is being
  // destroyed.
  Journal journal;
  {
    ServiceThread thread(1, clock);
    thread.Run([&] { journal.Add("ran"); }, [&] { journal.Add("cancelled"); });
    clock->Advance(0.5);
  }
  // The clock reaches 1.5, past the job's due time of 1, yet only the cancel part has run.
  clock->Advance(1);  // the stopped thread has left the clock
  EXPECT_EQ(journal.Read(), Entries{"cancelled"});
}

TEST(ServiceThreadInRealTime, AJobAnswersAfterItsLatencyWithoutAnyClockStep) {
  ServiceThread thread(0.01);
  std::atomic<bool> ran = false;
  // Taken before Run, so the measured time covers the whole latency. The 2 second limit ends the
  // loop if the job never runs.
  const auto start = std::chrono::steady_clock::now();
  thread.Run([&] { ran = true; });
  while (!ran && std::chrono::steady_clock::now() - start < std::chrono::seconds(2))
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  EXPECT_TRUE(ran);
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(10));
}

}  // namespace
}  // namespace engine
