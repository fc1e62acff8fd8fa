// The premium offer's hook: without an installed offer an opener hears "not bought" before its
// exit step runs; with one, the opener gets every argument.
#include "game/records/packs/Premium_Pack.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/runtime/EngineTestSupport.h"

namespace {

TEST(PremiumPackTest, WithoutAnOfferAnswersNotBoughtThenRunsTheExit) {
  engine::testing::HeadlessEngine run;
  std::string heard;
  Premium_Pack::SetPopup([&](bool bought) { heard += bought ? "bought " : "not bought "; }, true,
                         [&](engine::Transform* offer) { heard += offer ? "exit with offer" : "exit"; });
  EXPECT_EQ(heard, "not bought exit");
  Premium_Pack::SetPopup({}, false, {});  // nothing to call: nothing happens
}

TEST(PremiumPackTest, AnInstalledOfferGetsTheArguments) {
  engine::testing::HeadlessEngine run;
  bool autoExit = true, heardCallback = false;
  Premium_Pack::opener() = [&](const Premium_Pack::Callback& callback, bool exit, const Premium_Pack::ExitCallback&) {
    autoExit = exit;
    if (callback) callback(true);
  };
  Premium_Pack::SetPopup([&](bool bought) { heardCallback = bought; }, false, {});
  EXPECT_FALSE(autoExit);
  EXPECT_TRUE(heardCallback);
}

}  // namespace
