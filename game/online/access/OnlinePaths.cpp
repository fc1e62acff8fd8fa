/*
 * Picks the ranking and arena roots by build kind and checks that ids and codes may become part of
 * a path.
 */
#include "game/online/access/OnlinePaths.h"

#include <algorithm>
#include <cctype>

#include "engine/core/World.h"

namespace OnlinePaths {

bool IsTestBuild() { return engine::World::Current().app().companyName == "Test"; }

std::string CampaignRankRoot() {
  return IsTestBuild() ? "rank-datas/rank-campaign-test" : "rank-datas/rank-campaign-public";
}
std::string EndlessRankRoot() {
  return IsTestBuild() ? "rank-datas/rank-endless-test" : "rank-datas/rank-endless-public";
}
std::string ObstacleRankRoot() {
  return IsTestBuild() ? "rank-datas/rank-obstacle-test" : "rank-datas/rank-obstacle-public";
}
std::string ArenaRoot() { return IsTestBuild() ? "arena-test-datas" : "arena---datas"; }

// A slash or dot is refused, so "bob/../GameConfig" cannot reach another node. The unsigned char
// matters: std::isalnum is undefined for negative values other than EOF.
bool IsAccountKey(const std::string& id) {
  return !id.empty() && id.size() <= 128 &&
         std::all_of(id.begin(), id.end(), [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-'; });
}

// 0 is outside the set: ABCD1234 passes, ABCD1230 does not.
bool IsGiftCode(const std::string& code) {
  return code.size() == 8 &&
         std::all_of(code.begin(), code.end(), [](char c) { return (c >= '1' && c <= '9') || (c >= 'A' && c <= 'Z'); });
}

}  // namespace OnlinePaths
