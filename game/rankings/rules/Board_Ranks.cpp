/*
 * Holds the rules of the campaign rankings: the player's local flags, the database paths, the
 * season and seed of a room, prices, points and rewards, and the writes of entries and
 * memberships. A stage target is turned into a bracket, which picks both the join price and the
 * seed; season, seed, room and user id then build up the path of an entry. Paths are made only by
 * the functions here, each extending the one before, so reads and writes meet at the same node.
 * Writes go through RankWrites::UploadFor together with the user id they belong to.
 */
#include "game/rankings/rules/Board_Ranks.h"

#include <string>

#include "game/foundation/debug/RunState.h"
#include "game/foundation/store/JsonParse.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/online/access/OnlinePaths.h"
#include "game/rankings/rules/RankWrites.h"
#include "game/rankings/rules/SeasonText.h"
#include "game/stage_content/tables/Stage_Datas.h"

bool Board_Ranks::IsOpen() { return PlayerPreferences::GetInt("Unlock_Rankings", 0) == 1; }
bool Board_Ranks::RequestAccess() { return PlayerPreferences::GetInt("FIRST_OPEN_CAMPAIGN", 0) == 1; }
void Board_Ranks::SetRequestAccess(int value) { PlayerPreferences::SetInt("FIRST_OPEN_CAMPAIGN", value); }
// -1 means that no value has been stored yet.
int Board_Ranks::AutoOpen() { return PlayerPreferences::GetInt("AUTO_OPEN_CAMPAIGN", -1); }
void Board_Ranks::SetAutoOpen(int value) { PlayerPreferences::SetInt("AUTO_OPEN_CAMPAIGN", value); }

// Acts only while the value is still -1, so a later state is not set back to 0 by another check.
void Board_Ranks::CheckAutoOpen() {
  if (IsOpen() && !RequestAccess() && AutoOpen() == -1) SetAutoOpen(0);
}

namespace {

struct RanksStatics {
  BoardID backBoard = BoardID::BoardMaps;
  std::function<void()> exitEvent;
};

RanksStatics& Statics() { return foundation::RunState<RanksStatics>(); }

}  // namespace

// Returned by reference, so callers set the board to go back to by assigning to it.
BoardID& Board_Ranks::backBoard() { return Statics().backBoard; }
std::function<void()>& Board_Ranks::exitEvent() { return Statics().exitEvent; }

std::string Board_Ranks::pathRoot() { return OnlinePaths::CampaignRankRoot(); }
std::string Board_Ranks::IsOpenPath() { return pathRoot() + "/is-open"; }

std::string Board_Ranks::UserDatasPath(std::string_view uid) { return pathRoot() + "/user-datas/" + std::string(uid); }

// A full entry path reads
// root/all-seasons/2026-12-15-:-2026-12-22/SeedD/roomList/room-000004/userList/u1. This function
// gives the part up to the seed, and the following ones add the rest.
std::string Board_Ranks::SeasonSeedPath(std::string_view season, std::string_view seed) {
  return pathRoot() + "/all-seasons/" + std::string(season) + "/" + std::string(seed);
}

std::string Board_Ranks::RoomPath(std::string_view season, std::string_view seed, std::string_view room) {
  return SeasonSeedPath(season, seed) + "/roomList/" + std::string(room);
}

std::string Board_Ranks::UserListPath(std::string_view season, std::string_view seed, std::string_view room) {
  return RoomPath(season, seed, room) + "/userList";
}

std::string Board_Ranks::EntryPath(std::string_view season, std::string_view seed, std::string_view room,
                                   std::string_view uid) {
  return UserListPath(season, seed, room) + "/" + std::string(uid);
}

namespace {

// The bracket of a stage target: 0 for the best ("SeedS", 150 and above) to 4 (below 50).
int BracketOf(int stageTarget) {
  // The limits are tested from the top down and each belongs to the better bracket: 110 gives 1,
  // 109 gives 2. Another order would let a lower limit catch the high targets.
  if (stageTarget >= 150) return 0;
  if (stageTarget >= 110) return 1;
  if (stageTarget >= 80) return 2;
  if (stageTarget >= 50) return 3;
  return 4;
}

}  // namespace

int Board_Ranks::joinPrice() { return JoinPriceFor(Stage_Datas::StageTarget()); }
// Each bracket below the best costs 500 less: a target of 150 gives 4000, one of 30 gives 4000 -
// 500 * 4 = 2000.
int Board_Ranks::JoinPriceFor(int stageTarget) { return 4000 - 500 * BracketOf(stageTarget); }
// The seed names must stand in bracket order, best first, as the bracket is used directly as their
// index.
std::string Board_Ranks::GetSeed(int stageTarget) { return allNameSeeds[BracketOf(stageTarget)]; }

// 18 December 2026 gives "2026-12-15-:-2026-12-22". The text is part of the database paths and is
// stored in memberships, so another format would no longer find the existing seasons.
std::string Board_Ranks::GetSeasonShortDate(DateTime utcTime) {
  const RankWeek week = WeekOf(utcTime, static_cast<int>(dayOfWeekForEnd), TimeSpan::zero());
  return DateText(week.start, DateOrder::YearFirst) + "-:-" + DateText(week.end, DateOrder::YearFirst);
}

int Board_Ranks::GetTimeState(DateTime) { return 1; }
bool Board_Ranks::IsCanUploadPoint(DateTime utcTime) { return GetTimeState(utcTime) == 1; }

// One to three stars multiply `point`: 2 points in mode 1 give 220. Four stars, and five or more,
// give fixed amounts that ignore `point`. Without new stars a smaller sum is built from mode,
// stage and level.
int Board_Ranks::GetRankPoints(int addStar, int point, int stage, int mode, int level) {
  // Modes other than 0 and 1 share the last column, so the index stays within the three values.
  const int column = mode == 0 ? 0 : mode == 1 ? 1 : 2;
  if (addStar >= 1 && addStar <= 3) return point * std::array{100, 110, 125}[column];
  if (addStar == 4) return std::array{320, 350, 400}[column];
  if (addStar >= 5) return std::array{335, 380, 450}[column];
  // Summed in single precision and truncated, so the half of an odd stage + 1 drops.
  const bool everyFifth = (stage + 1) % 5 == 0;
  // Stage 4 in mode 0 starts with 3 + 2.5 = 5.5 and counts as a fifth stage. At level 1 it gets 10
  // + 15 more, 30.5, and returns 30. At level 0 with 2 points it gets 6 + 8 more, 19.5, and
  // returns 19.
  float sum = static_cast<float>(std::array{3, 5, 8}[column]) + static_cast<float>(stage + 1) * 0.5f;
  if (level == 1 || level == 2) {
    sum += static_cast<float>(std::array{10, 20, 30}[column]) + (everyFifth ? 15.0f : 0.0f);
  } else {
    sum += static_cast<float>(point * std::array{3, 5, 6}[column]) + (everyFifth ? 8.0f : 0.0f);
  }
  return static_cast<int>(sum);
}

// Names and rewards are matched by index, so both tables must keep the same order. An unknown seed
// gets the rewards of the first one.
std::array<int, 6> Board_Ranks::GetAllCoinRewards(std::string_view seed) {
  for (std::size_t i = 0; i < allNameSeeds.size(); ++i) {
    if (seed == allNameSeeds[i]) return allCoinsRewards[i];
  }
  return allCoinsRewards[0];
}

namespace {

// Refers to the reward table by address and size, so the classes follow the table when rows are
// added or removed.
constexpr RankWrites::RewardClasses kClasses{Board_Ranks::allClassRewards.data(),
                                             static_cast<int>(Board_Ranks::allClassRewards.size()),
                                             Board_Ranks::MaxUserCount};

}  // namespace

int Board_Ranks::GetClassOfPlace(int place) { return kClasses.ClassOf(place); }

// Only the first class loses its text, and only when an icon is shown with it.
std::string Board_Ranks::GetStringNumberRank(int classIndex, bool hasIcon) {
  if (classIndex == 0 && hasIcon) return "";
  return kClasses.Label(classIndex);
}

// The id inside the entry also forms the end of the path, so an entry is filed under the user it
// names.
void Board_Ranks::UploadUserRankDatas(const Rankings::RankStruct& entry, std::string_view seed, std::string_view room,
                                      std::string_view season, WriteAnswer answer) {
  const std::string id = entry.userID.value_or("");
  RankWrites::UploadFor(id, EntryPath(season, seed, room, id), JsonParse::ToJson(entry), answer);
}

// The parameters come as seed, room, season, but the record is filled as season, room, seed. All
// are plain text, so a swap would compile and store a membership that points to the wrong place.
void Board_Ranks::UploadUserDatas(std::string_view uid, std::string_view seed, std::string_view room,
                                  std::string_view season, WriteAnswer answer) {
  const CampaignRankStruct record{std::string(season), std::string(room), std::string(seed), std::nullopt};
  RankWrites::UploadFor(uid, UserDatasPath(uid), JsonParse::ToJson(record), answer);
}

// Overwrites the membership with default values. RankUpload::Run seats a player anew when season,
// seed or room is empty.
void Board_Ranks::ResetUserDatas(std::string_view uid, WriteAnswer answer) {
  RankWrites::UploadFor(uid, UserDatasPath(uid), JsonParse::ToJson(CampaignRankStruct{}), answer);
}

// The whole record is written back, so the caller must pass the membership as it was read; fields
// left empty would lose the player's room. The record is a copy, so the caller's own stays
// unmarked.
void Board_Ranks::SetUserClaimmed(std::string_view uid, CampaignRankStruct record, WriteAnswer answer) {
  record.reward = "Done";
  RankWrites::UploadFor(uid, UserDatasPath(uid), JsonParse::ToJson(record), answer);
}
