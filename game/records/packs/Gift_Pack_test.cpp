// The results scene's records of the special packs it has offered, under their stored keys.
#include "game/records/packs/Gift_Pack.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/runtime/EngineTestSupport.h"
#include "game/foundation/store/PlayerPreferences.h"

namespace {

TEST(GiftPackStatics, TheOfferedPacksAreStoredUnderTheirKeys) {
  engine::testing::HeadlessEngine run;
  EXPECT_FALSE(Gift_Pack::FirstShowBeginnerEndgame());
  Gift_Pack::SetFirstShowBeginnerEndgame(1);
  EXPECT_EQ(PlayerPreferences::GetInt("FirstShowBeginnerEndgame", 0), 1);
  EXPECT_TRUE(Gift_Pack::FirstShowBeginnerEndgame());
  for (int i = 0; i < 3; ++i) {
    EXPECT_FALSE(Gift_Pack::IsPopPack(i));
    Gift_Pack::SetIsPopPack(i, 1);
    EXPECT_EQ(PlayerPreferences::GetInt("PopPack" + std::to_string(i), 0), 1);
    EXPECT_TRUE(Gift_Pack::IsPopPack(i));
  }
}

}  // namespace
