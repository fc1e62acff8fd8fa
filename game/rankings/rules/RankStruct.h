#pragma once
// The records of the ranking rooms: one player's entry in a room, and a player's membership of
// the campaign rankings' current week. Written as JSON in member order; a missing text is null.
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <utility>

#include "engine/services/json/JsonField.h"

namespace Rankings {

struct RankStruct {
  std::optional<std::string> userID;    // the account id, also the entry's key in its room
  std::optional<std::string> userName;  // display name
  std::int32_t avatar = 0;
  std::int32_t shipUsed1 = -1;  // ship ids start at 10001; -1 none
  std::int32_t shipUsed2 = -1;
  std::int32_t score = 0;  // the week's ranking points, or the survival result

  RankStruct() = default;
  RankStruct(std::optional<std::string> id, std::optional<std::string> name, std::int32_t points,
             std::int32_t avatarIndex, std::int32_t ship1, std::int32_t ship2)
      : userID(std::move(id)),
        userName(std::move(name)),
        avatar(avatarIndex),
        shipUsed1(ship1),
        shipUsed2(ship2),
        score(points) {}

  static constexpr auto JsonFields() {
    return std::tuple{
        engine::JsonField{"userID", &RankStruct::userID},       engine::JsonField{"userName", &RankStruct::userName},
        engine::JsonField{"avatar", &RankStruct::avatar},       engine::JsonField{"shipUsed1", &RankStruct::shipUsed1},
        engine::JsonField{"shipUsed2", &RankStruct::shipUsed2}, engine::JsonField{"score", &RankStruct::score}};
  }
};

}  // namespace Rankings

// A player's place in the campaign rankings: the week's season text, room and seed, and
// "Done" once last week's reward is paid. A cleared membership has all four null.
struct CampaignRankStruct {
  std::optional<std::string> season;
  std::optional<std::string> room;
  std::optional<std::string> seed;
  std::optional<std::string> reward;

  static constexpr auto JsonFields() {
    return std::tuple{
        engine::JsonField{"season", &CampaignRankStruct::season}, engine::JsonField{"room", &CampaignRankStruct::room},
        engine::JsonField{"seed", &CampaignRankStruct::seed}, engine::JsonField{"reward", &CampaignRankStruct::reward}};
  }
};
