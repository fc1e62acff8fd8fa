#pragma once
// The survival and obstacle rankings' rules, shared by the survival board and the results
// board: the roots by variant, the membership record, the week (Tuesday 02:00 UTC, after a
// two-hour summary), rooms of 100, the gems by place and the writers.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "game/foundation/time/DateTime.h"
#include "game/rankings/rules/RankStruct.h"
#include "game/rankings/rules/RankWrites.h"
#include "game/rankings/rules/RoomSeat.h"
#include "game/records/survival/Board_Survival.h"

// A player's place in a survival ranking: the week's season text and room. `reward` is never
// set, so it stays null.
struct EndlessRankStruct {
  std::optional<std::string> season;
  std::optional<std::string> room;
  std::optional<std::string> reward;

  static constexpr auto JsonFields() {
    return std::tuple{engine::JsonField{"season", &EndlessRankStruct::season},
                      engine::JsonField{"room", &EndlessRankStruct::room},
                      engine::JsonField{"reward", &EndlessRankStruct::reward}};
  }
};

namespace SurvivalRanks {

inline constexpr int MaxUserCount = 100;
inline constexpr int MinUserCount = 100;
inline constexpr double daySumary = 2.0;  // Tuesday
inline constexpr int timeSummary = 2;     // hours
inline constexpr int costEnergy = 15;
inline constexpr std::array<int, 6> allClassRewards = {1, 2, 6, 21, 51, 81};
inline constexpr std::array<int, 6> rewardGems = {1000, 800, 600, 300, 100, 10};

// "rank-datas/rank-endless-public" or "rank-datas/rank-obstacle-public", or their "-test" twins.
std::string pathRoot(EndlessType type);
std::string SeasonPath(EndlessType type, std::string_view season);
std::string UserListPath(EndlessType type, std::string_view season, std::string_view room);
std::string EntryPath(EndlessType type, std::string_view season, std::string_view room, std::string_view uid);
std::string UserDatasPath(EndlessType type, std::string_view uid);

// "MM-dd-yyyy-:-MM-dd-yyyy"; from Tuesday 00:00 to 02:00 the old week still holds.
std::string GetSeasonShortDate(DateTime utcTime);

// The class of a place (any place from 81 on is class 5), its gems and its label.
int GetClassOfPlace(int place);
int GemsOfPlace(int place);
std::string GetStringNumberRank(int classIndex);

// Where the room placement seats a survival entry of this variant.
RoomSeat::Rooms Rooms(EndlessType type);

void UploadUserRankDatas(EndlessType type, const Rankings::RankStruct& entry, std::string_view room,
                         std::string_view season, RankWrites::Answer answer);
void UploadUserDatas(EndlessType type, std::string_view uid, std::string_view room, std::string_view season,
                     RankWrites::Answer answer);
// Deletes the membership (once the season's reward is settled).
void ResetUserDatas(EndlessType type, std::string_view uid, RankWrites::Answer answer);

// After a ranked result: the signed-in backend user's id and name stored on the device, then
// the cloud save uploaded under it, never over a save another device made (the guarded
// backup). False at once when nobody is signed in.
void BackUpDatas(RankWrites::Answer answer = {});

}  // namespace SurvivalRanks
