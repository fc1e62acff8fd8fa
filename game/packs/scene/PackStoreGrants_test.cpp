// The store grants of the packs' real-money products.
#include "game/packs/scene/PackStoreGrants.h"

#include <gtest/gtest.h>

#include "engine/runtime/EngineTestSupport.h"
#include "game/shop/iap/IAP_Manager.h"

namespace {

TEST(PackStoreGrants, EachPackProductHasAGrantAndNoOtherDoes) {
  engine::testing::HeadlessEngine run;
  PackStoreGrants::Install();
  struct Case {
    const char* pack;
    int product;
  };
  const Case cases[] = {
      {"defeat-boss pack", 11}, {"unlock-zone pack", 12}, {"beginner pack", 13}, {"beginner second offer", 27},
      {"weekly bundle 0", 14},  {"weekly bundle 4", 18},  {"daily pack 1", 19},  {"daily pack 2", 20},
      {"supply buffet", 48},
  };
  for (const Case& c : cases) EXPECT_TRUE(IAP_Manager::HasProductGrant(IAP_Manager::ConsumableProductId(c.product))) << c.pack;
  for (const int other : {10, 21, 26, 28})
    EXPECT_FALSE(IAP_Manager::HasProductGrant(IAP_Manager::ConsumableProductId(other))) << "product " << other << " is no pack's";
}

}  // namespace
