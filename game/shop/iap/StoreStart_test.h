#pragma once
// For tests: a headless start whose platform store answers every purchase with one outcome at
// once, over the game's product table. `beforeStart` sets up what must be in place when the
// store starts (the product grants, which get what it still owes).
//
//   shop_testing::StoreStart start(data, "pending", [] { PackStoreGrants::Install(); });
//   EXPECT_FALSE(start.Buy(12).has_value());  // pending: the offer hears nothing
#include <fstream>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/TempDirectory.h"
#include "engine/runtime/EngineTestSupport.h"
#include "engine/services/platform/PlatformServices.h"
#include "engine/services/purchases/InAppStore.h"
#include "game/shop/iap/IAP_Manager.h"

namespace shop_testing {

class StoreStart {
 public:
  StoreStart(const engine::TempDirectory& data, const char* outcome, const std::function<void()>& beforeStart = {})
      : engine_(Options(data, outcome)) {
    if (beforeStart) beforeStart();
    bool started = false;
    IAP_Manager::Initialize([&](bool ready) { started = ready; });
    Pump([&] { return started; });
  }

  // The offer's answer to a purchase, none for a pending one. The store answers in the order
  // asked, so once a restore asked after the purchase has answered, the purchase's answer is in
  // (or, pending, will not come).
  std::optional<bool> Buy(int index) {
    std::optional<bool> answer;
    bool answeredInOrder = false;
    IAP_Manager::BuyConsumable(index, [&](const engine::PurchaseResult* bought) { answer = bought != nullptr; });
    engine_.world().services().Find<engine::PlatformServices>()->store().Restore(
        [&](const std::vector<engine::PurchaseResult>&) { answeredInOrder = true; });
    Pump([&] { return answeredInOrder; });
    return answer;
  }

  // Frames until done: the store answers from its own thread.
  void Pump(const std::function<bool()>& done) { engine::testing::FramesUntil(engine_, done); }

 private:
  static engine::EngineOptions Options(const engine::TempDirectory& data, const char* outcome) {
    std::ofstream(data.path() / engine::StandInSettings::kFileName)
        << R"({"store": {"latencySeconds": 0, "outcome": ")" << outcome << R"("}})";
    return engine::testing::HeadlessOptions(data.path());
  }

  engine::Engine engine_;
};

}  // namespace shop_testing
