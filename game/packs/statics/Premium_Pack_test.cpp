// The premium offer's least form: an opener hears "not bought" before its exit step runs.
#include "game/packs/statics/Premium_Pack.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(PremiumPackTest, AnswersNotBoughtThenRunsTheExit) {
  std::string heard;
  Premium_Pack::SetPopup([&](bool bought) { heard += bought ? "bought " : "not bought "; }, true,
                         [&](engine::Transform* offer) { heard += offer ? "exit with offer" : "exit"; });
  EXPECT_EQ(heard, "not bought exit");
  Premium_Pack::SetPopup({}, false, {});  // nothing to call: nothing happens
}

}  // namespace
