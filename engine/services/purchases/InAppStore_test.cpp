#include "engine/services/purchases/InAppStore.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/core/TempDirectory.h"
#include "engine/services/standins/StandInTesting_test.h"

namespace engine {
namespace {

using engine::testing::PumpUntil;

constexpr const char* kTable = R"({"products": [
  {"id": "zentrel.gems.reborn2", "type": "consumable", "price": "$0.99", "priceValue": 0.99, "currency": "USD"},
  {"id": "zentrel.pro.forever", "type": "nonConsumable", "price": "$9.99", "priceValue": 9.99, "currency": "USD"},
  {"type": "consumable"}]})";

// pendingSeconds: when pending purchases complete in the run (below 0: at the next start).
StandInSettings Outcome(const char* outcome, double pendingSeconds) {
  StandInSettings settings;
  settings.Set("store", "latencySeconds", 0);
  settings.Set("store", "outcome", outcome);
  if (pendingSeconds >= 0) settings.Set("store", "pendingSeconds", pendingSeconds);
  return settings;
}

// One run of the game: a store over the data directory, started.
struct GameRun {
  GameRun(const TempDirectory& data, const char* outcome, double pendingSeconds = -1)
      : store(data.path(), Outcome(outcome, pendingSeconds), kTable, mainThread) {
    store.SetUnfinishedListener([this](const PurchaseResult& owed) { unfinished.push_back(owed); });
    bool started = false;
    store.Initialize([&](bool) { started = true; });
    EXPECT_TRUE(PumpUntil(mainThread, [&] { return started; }));
  }
  PurchaseResult Buy(const std::string& product) {
    std::optional<PurchaseResult> answer;
    store.Purchase(product, [&](const PurchaseResult& result) { answer = result; });
    EXPECT_TRUE(PumpUntil(mainThread, [&] { return answer.has_value(); }));
    return answer.value_or(PurchaseResult{});
  }
  MainThreadQueue mainThread;
  InAppStore store;
  std::vector<PurchaseResult> unfinished;
};

TEST(InAppStore, TheTableGivesProductsAndTheSettingsTheOutcome) {
  TempDirectory data;
  struct Case {
    const char* outcome;
    const char* product;
    PurchaseOutcome expected;
  };
  for (const Case& test : {Case{"success", "zentrel.gems.reborn2", PurchaseOutcome::Success},
                           Case{"cancel", "zentrel.gems.reborn2", PurchaseOutcome::Cancelled},
                           Case{"fail", "zentrel.gems.reborn2", PurchaseOutcome::Failed},
                           Case{"pending", "zentrel.gems.reborn2", PurchaseOutcome::Pending},
                           Case{"success", "zentrel.unknown", PurchaseOutcome::Failed}}) {
    GameRun run(data, test.outcome);
    EXPECT_EQ(run.store.products().size(), 2u);  // the entry without an id is left out
    EXPECT_EQ(run.store.FindProduct("zentrel.pro.forever")->priceText, "$9.99");
    EXPECT_EQ(run.Buy(test.product).outcome, test.expected) << test.outcome << " " << test.product;
  }
}

TEST(InAppStore, APurchaseKilledBeforeItWasGrantedComesBackUntilConfirmed) {
  TempDirectory data;
  std::string transaction;
  {
    GameRun killed(data, "success");
    killed.store.Purchase("zentrel.gems.reborn2", [](const PurchaseResult&) { FAIL() << "the run was killed first"; });
    // The store records the purchase and posts its answer; the game is killed before it runs.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);  // a loaded machine
    while (killed.mainThread.Empty() && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_FALSE(killed.mainThread.Empty());
  }
  {
    GameRun next(data, "success");
    ASSERT_EQ(next.unfinished.size(), 1u);
    EXPECT_EQ(next.unfinished[0].productId, "zentrel.gems.reborn2");
    transaction = next.unfinished[0].transactionId;
    next.store.Confirm(transaction);
  }
  GameRun after(data, "success");
  EXPECT_TRUE(after.unfinished.empty());
}

TEST(InAppStore, PendingPurchasesCompleteAtTheNextStartAndRestoreGivesNonConsumables) {
  TempDirectory data;
  {
    GameRun first(data, "pending");
    EXPECT_EQ(first.Buy("zentrel.pro.forever").outcome, PurchaseOutcome::Pending);
    EXPECT_TRUE(first.unfinished.empty());
  }
  GameRun second(data, "success");
  ASSERT_EQ(second.unfinished.size(), 1u);
  EXPECT_EQ(second.unfinished[0].outcome, PurchaseOutcome::Success);
  second.Buy("zentrel.gems.reborn2");
  std::optional<std::vector<PurchaseResult>> restored;
  second.store.Restore([&](const std::vector<PurchaseResult>& owned) { restored = owned; });
  ASSERT_TRUE(PumpUntil(second.mainThread, [&] { return restored.has_value(); }));
  ASSERT_EQ(restored->size(), 1u);
  EXPECT_EQ((*restored)[0].productId, "zentrel.pro.forever");
}

TEST(InAppStore, APendingPurchaseCompletesInTheRunWhenTheSettingsSaySo) {
  TempDirectory data;
  {
    GameRun run(data, "pending", 0);
    const PurchaseResult answer = run.Buy("zentrel.gems.reborn2");
    EXPECT_EQ(answer.outcome, PurchaseOutcome::Pending);
    ASSERT_TRUE(PumpUntil(run.mainThread, [&] { return !run.unfinished.empty(); }));
    EXPECT_EQ(run.unfinished[0].outcome, PurchaseOutcome::Success);
    EXPECT_EQ(run.unfinished[0].transactionId, answer.transactionId);
  }
  {
    GameRun next(data, "success");
    ASSERT_EQ(next.unfinished.size(), 1u) << "completed but not confirmed: owed again";
    next.store.Confirm(next.unfinished[0].transactionId);
  }
  GameRun after(data, "pending", 0);
  EXPECT_TRUE(after.unfinished.empty());
}

}  // namespace
}  // namespace engine
