#pragma once
// The campaign rankings' rules, shared by the rankings board, the background upload and the
// results board: the device keys, the paths under the ranking root, the weekly season, the
// progress brackets (seeds) and join prices, the points of a won stage, the reward classes and
// the membership and entry writers. The board itself is Board_RanksView.
//
//   std::string season = Board_Ranks::GetSeasonShortDate(utcNow);  // "2026-12-15-:-2026-12-22"
//   Board_Ranks::UploadUserDatas(uid, Board_Ranks::GetSeed(target), room, season, [](bool done) { ... });
#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "game/foundation/time/DateTime.h"
#include "game/rankings/rules/RankStruct.h"
#include "game/ui/boards/BoardID.h"

class Board_Ranks {
 public:
  using WriteAnswer = std::function<void(bool done)>;

  static constexpr int MaxUserCount = 20;
  static constexpr double dayOfWeekForEnd = 2.0;  // Tuesday, 00:00 UTC
  static constexpr std::array<const char*, 5> allNameSeeds = {"SeedS", "SeedA", "SeedB", "SeedC", "SeedD"};
  static constexpr std::array<int, 6> allClassRewards = {1, 2, 4, 7, 11, 16};
  static constexpr std::array<std::array<int, 6>, 5> allCoinsRewards = {{
      {450000, 360000, 270000, 180000, 90000, 0},
      {400000, 320000, 240000, 160000, 80000, 0},
      {350000, 280000, 210000, 140000, 70000, 0},
      {300000, 240000, 180000, 120000, 60000, 0},
      {250000, 200000, 150000, 100000, 50000, 0},
  }};

  // "Unlock_Rankings" is 1.
  static bool IsOpen();
  // "FIRST_OPEN_CAMPAIGN" is 1: the player has paid to join this week.
  static bool RequestAccess();
  static void SetRequestAccess(int value);
  // "AUTO_OPEN_CAMPAIGN": -1 not armed, 0 due, 1 done.
  static int AutoOpen();
  static void SetAutoOpen(int value);
  // After a won normal stage: arms the map's automatic opening for a player who has the
  // rankings unlocked, has not joined and has no opening armed.
  static void CheckAutoOpen();

  // The board the rankings board returns to, and the callback that closes it (the map sets both).
  static BoardID& backBoard();
  static std::function<void()>& exitEvent();

  // "rank-datas/rank-campaign-public", or its "-test" twin.
  static std::string pathRoot();
  static std::string IsOpenPath();
  static std::string UserDatasPath(std::string_view uid);
  static std::string SeasonSeedPath(std::string_view season, std::string_view seed);
  static std::string RoomPath(std::string_view season, std::string_view seed, std::string_view room);
  static std::string UserListPath(std::string_view season, std::string_view seed, std::string_view room);
  static std::string EntryPath(std::string_view season, std::string_view seed, std::string_view room,
                               std::string_view uid);

  // Coins to join, and the seed, by the highest unlocked stage.
  static int joinPrice();
  static int JoinPriceFor(int stageTarget);
  static std::string GetSeed(int stageTarget);

  // The text of the week (Tuesday 00:00 UTC to the next) that holds utcTime: "yyyy-MM-dd-:-yyyy-MM-dd".
  static std::string GetSeasonShortDate(DateTime utcTime);
  // The ranking is running, and takes points, at every time.
  static int GetTimeState(DateTime utcTime);
  static bool IsCanUploadPoint(DateTime utcTime);

  // Ranking points of a won stage; 0 or less uploads nothing.
  static int GetRankPoints(int addStar, int point, int stage, int mode, int level);

  // The six coin amounts of a seed's row; an unknown name gets the "SeedS" row.
  static std::array<int, 6> GetAllCoinRewards(std::string_view seed);
  // The reward class of a place (1 the best).
  static int GetClassOfPlace(int place);
  // A reward class's label: "2~3", ..., "16~20"; class 0 is "1", or nothing beside its icon.
  static std::string GetStringNumberRank(int classIndex, bool hasIcon);

  // Writers; each answers the database's word, false at once for an empty id.
  static void UploadUserRankDatas(const Rankings::RankStruct& entry, std::string_view seed, std::string_view room,
                                  std::string_view season, WriteAnswer answer);
  static void UploadUserDatas(std::string_view uid, std::string_view seed, std::string_view room,
                              std::string_view season, WriteAnswer answer);
  static void ResetUserDatas(std::string_view uid, WriteAnswer answer);
  static void SetUserClaimmed(std::string_view uid, CampaignRankStruct record, WriteAnswer answer);
};
