#include "engine/services/http/NetworkReachability.h"

#include <gtest/gtest.h>

#include "engine/services/http/NetworkLinks.h"

namespace engine {
namespace {

TEST(NetworkReachability, SettingPinsTheAnswerUntilCleared) {
  NetworkReachability reachability;
  for (Reachability forced : {Reachability::NotReachable, Reachability::ViaCarrierData, Reachability::ViaLocalArea}) {
    reachability.SetForced(forced);
    EXPECT_EQ(reachability.Current(), forced);
  }
  reachability.SetForced(std::nullopt);
  EXPECT_EQ(reachability.Current(), CheckDeviceReachability());
}

}  // namespace
}  // namespace engine
