#include "game/pvp/lobby_state/MatchReads.h"

#include "game/online/access/OnlinePaths.h"
#include "game/online/boards/Board_Profile.h"
#include "game/online/boards/ProfileView.h"
#include "game/pvp/match/PvpPaths.h"

namespace MatchReads {

std::optional<PVP::Player> FromProfile(const std::string& playerId, const std::optional<ProfileStruct>& profile) {
  if (!profile) return std::nullopt;
  const auto number = [&](const char* key) { return ProfileView::IntOf(profile->KeyInt, key); };
  return PVP::Player(playerId, ProfileView::TextOf(profile->KeyString, "PlayerName"), number("AvatarId"), 0, 0,
                     number("PlayerUsed0"), number("PlayerUsed1"), number("DroneUsed0"), number("DroneUsed1"));
}

engine::Routine ReadPlayer(std::string playerId, std::shared_ptr<AwaitAnswer::Answer<std::optional<PVP::Player>>> out) {
  // An id read from the database becomes a path only when it can be an account key.
  if (!OnlinePaths::IsAccountKey(playerId)) {
    out->done = true;
    co_return;
  }
  auto profile = std::make_shared<AwaitAnswer::Answer<std::optional<ProfileStruct>>>();
  Board_Profile::GetProfile(playerId, AwaitAnswer::Filling(profile));
  engine::WaitUntil answered{[profile] { return profile->done; }};
  co_await answered;
  out->value = FromProfile(playerId, profile->value);
  auto progress = std::make_shared<AwaitAnswer::Answer<std::optional<PVP::PlayerPvPDatas>>>();
  engine::Routine read = ReadRecord<PVP::PlayerPvPDatas>(PvpPaths::UserDatas(playerId), progress);
  co_await std::move(read);
  if (out->value && progress->value) {
    out->value->rank = progress->value->pvpRank;
    out->value->level = progress->value->pvpLevel;
  }
  out->done = true;
}

}  // namespace MatchReads
