/*
 * Decides at login where a player stands in the league, and later moves the player on to the next
 * season. CheckLogInRank reads the profile, advances the level's season if it is due, and then
 * enters, re-enters or ranks the player. In the profile's status, -1 is unplaced, 0 is placed in a
 * room and 1 or more is a final place. That place stands until ResetUserStatus turns it into a new
 * level and clears it.
 */
#include <memory>
#include <utility>

#include "game/arena/league/ArenaLeague.h"
#include "game/arena/league/LeagueDatabase.h"
#include "game/arena/records/ArenaPaths.h"
#include "game/arena/rules/LeagueRules.h"
#include "game/foundation/store/DataUser.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/JsonParse.h"
#include "game/rankings/rules/NetworkClock.h"
#include "game/records/arena/ArenaManager.h"
#include "game/records/ships/Player_Saved_Datas.h"
#include "game/stage_content/tables/Map_Get_Datas.h"

namespace ArenaManager {

namespace {

using engine::database::Json;

ArenaUserStruct EntryOf(const ArenaUserProfile& profile, const std::string& userName, int score) {
  return {profile.id,
          userName,
          DataUser::avatarId(),
          Player_Saved_Datas::GetPlayerUsed(0),
          Player_Saved_Datas::GetPlayerUsed(1),
          score};
}

// Advances the level's season at `now`; true when the advance committed.
engine::Routine ResetSeason(int level, DateTime now, std::shared_ptr<bool> reset) {
  *reset = false;
  const auto index = static_cast<std::size_t>(level);
  // Also stops a negative level, which the cast turns into a very large index.
  if (index >= SeasonTimes().size()) co_return;
  const int minutes = SeasonTimes()[index];
  const double summary = SeasonSummaryTime();
  // Drawn outside the handler, so repeated runs of the transaction use the same map.
  const int indexMap = Map_Get_Datas::GetListMapArenaRandom(level);
  auto transaction = std::make_shared<LeagueDatabase::Transaction>();
  // The decision is made on the setup as stored at that moment, not on the copy the caller read
  // earlier.
  engine::Routine advance = LeagueDatabase::Transact(
      ArenaPaths::RankConfig(level),
      [now, summary, minutes, indexMap](Json& setup) {
        return LeagueRules::AdvanceSeason(setup, now, summary, minutes, indexMap);
      },
      transaction);
  co_await std::move(advance);
  *reset = transaction->committed;
}

// Ranks the profile's room into `profile.status`, writes its summary (two places or more) and
// deletes the room; `count` the number of places, or -1 when the list was not to be had.
engine::Routine SummaryRank(std::shared_ptr<ArenaUserProfile> profile, std::shared_ptr<int> count) {
  auto list = std::make_shared<std::optional<std::vector<ArenaUserStruct>>>();
  engine::Routine read = GetRankList(*profile, [list](auto ranks) { *list = std::move(ranks); });
  co_await std::move(read);
  // GetRankList gives none for an empty room as well as a failed read. In both cases nothing is
  // summarised or deleted.
  if (!*list) {
    *count = -1;
    co_return;
  }
  SummaryStruct summary;
  for (std::size_t i = 0; i < (*list)->size(); ++i) {
    // Places start at 1, because a status of 0 means still unranked: the first of three players
    // gets 1 and the last gets 3.
    const int place = static_cast<int>(i) + 1;
    const std::string& uid = (**list)[i].userID;
    summary.listRanks[uid] = place;
    // If the player is not in the list, the status keeps the value it came with.
    if (uid == profile->id) profile->status = place;
  }
  summary.listCount = static_cast<int>((*list)->size());
  // A room of one gets no summary, as there is no other member to look up a place; the count is
  // still 1.
  if (summary.listCount >= 2) {
    // Written once: a summary another member of the room stored first stays.
    const std::string path = ArenaPaths::Summary(profile->season, profile->arenaRank, profile->roomIndex);
    const Json json = Json::parse(JsonParse::ToJson(summary));
    const auto writeOnce = [json](Json& node) {
      // Aborting leaves the stored ranks alone, so all members read the same places.
      if (!node.is_null()) return engine::database::TransactionOutcome::Abort;
      node = json;
      return engine::database::TransactionOutcome::Commit;
    };
    for (;;) {
      auto written = std::make_shared<LeagueDatabase::Transaction>();
      engine::Routine set = LeagueDatabase::Transact(path, writeOnce, written);
      co_await std::move(set);
      // Tests completion and not commit: an abort on an existing summary is a finished transaction
      // and must end the loop, while a time-out or fault is tried again.
      if (written->completed) break;
      co_await engine::WaitForSecondsRealtime{kSummaryRetrySeconds};
    }
  }
  auto deleted = std::make_shared<LeagueDatabase::Write>();
  // Deleted only after the summary step, since the other members find their places there once the
  // room has gone. The outcome of the deletion is not checked.
  engine::Routine remove = LeagueDatabase::Delete(ArenaPaths::Room(profile->arenaRank, profile->roomIndex), deleted);
  co_await std::move(remove);
  *count = summary.listCount;
}

// The place of a ranked room's player from its summary: -1 when absent.
engine::Routine PlaceFromSummary(const ArenaUserProfile& profile, std::shared_ptr<int> place,
                                 std::shared_ptr<int> count) {
  const std::string summary = ArenaPaths::Summary(profile.season, profile.arenaRank, profile.roomIndex);
  auto read = std::make_shared<LeagueDatabase::Read>();
  engine::Routine readCount = LeagueDatabase::Get(summary + "/listCount", read);
  co_await std::move(readCount);
  *count = read->node && read->node->Value().is_number() ? read->node->Value().get<int>() : 0;
  *place = -1;
  // No count means no usable summary, so the second read is skipped and the place stays -1.
  if (*count < 1) co_return;
  engine::Routine readPlace = LeagueDatabase::Get(summary + "/listRanks/" + profile.id, read);
  co_await std::move(readPlace);
  // A player missing from the summary keeps -1, although the count is still reported.
  if (read->node && read->node->Value().is_number()) *place = read->node->Value().get<int>();
}

}  // namespace

// The answer's first value is 1 when the standing was settled and -1 when it was not; the last is
// the number of places in a ranked room, or 0 where that does not apply.
engine::Routine CheckLogInRank(std::string userID, std::string userName, StatusAnswer answer) {
  auto stored = std::make_shared<std::pair<bool, std::optional<ArenaUserProfile>>>();
  engine::Routine readProfile = IECheckLogInRank(userID, [stored](bool read, std::optional<ArenaUserProfile> profile) {
    *stored = {read, std::move(profile)};
  });
  co_await std::move(readProfile);
  if (!stored->first) {
    answer(-1, std::nullopt, 0);
    co_return;
  }
  std::optional<ArenaUserProfile> profile = std::move(stored->second);
  // A player without a profile is checked against level 0, the entry level.
  const int level = profile ? profile->arenaRank : 0;

  // The season step: reset the level's season once it and its summary period are over.
  auto setup = std::make_shared<std::optional<ArenaRankSetup>>();
  bool seasonOver = false;
  // Each pass reads the setup and the clock again. If another player advanced the season first,
  // the reset here does not commit, but the next pass sees the new end time and leaves with
  // seasonOver false.
  for (;;) {
    co_await engine::WaitForEndOfFrame{};
    engine::Routine load =
        LoadRankSetups(level, [setup](std::optional<ArenaRankSetup> read) { *setup = std::move(read); });
    co_await std::move(load);
    const std::optional<DateTime> end = *setup ? (*setup)->SeasonEndTime() : std::nullopt;
    if (!end) {
      answer(-1, profile, 0);
      co_return;
    }
    auto now = std::make_shared<DateTime>();
    engine::Routine clock = NetworkClock::IEGetTimeOnline([now](DateTime time) { *now = time; });
    co_await std::move(clock);
    // The summary time is in minutes: with an end at 12:00 and a value of 5, the reset becomes due
    // at 12:05.
    if (*now < end->AddSeconds(SeasonSummaryTime() * 60.0)) {
      seasonOver = false;
      break;
    }
    seasonOver = true;
    auto reset = std::make_shared<bool>(false);
    engine::Routine resetSeason = ResetSeason(level, *now, reset);
    co_await std::move(resetSeason);
    if (*reset) {
      // This copy was read before the advance, so its count is raised by hand: 7 becomes 8.
      ++(*setup)->seasonCount;
      break;
    }
  }
  const int seasonCount = (*setup)->seasonCount;
  const int arenaPoints = GameDatas::ArenaPoints();
  const int lastArenaPoints = GameDatas::LastArenaPoints();

  // Not placed: enter with a score of at least 1.
  if (!profile || profile->status == -1) {
    const std::optional<int> score = LeagueRules::EntryScoreUnplaced(arenaPoints, lastArenaPoints);
    // With no score to enter, the login still succeeds, but nothing is uploaded.
    if (!score) {
      answer(1, profile, 0);
      co_return;
    }
    if (profile) {
      // A returning player keeps the level from the profile but joins its current season, and the
      // -1 makes SetUserRank look for a room.
      profile->season = seasonCount;
      profile->roomIndex = -1;
    } else {
      profile = ArenaUserProfile(userID, 100, 0, -1, seasonCount, 0);
    }
    auto uploaded = std::make_shared<std::optional<ArenaUserProfile>>();
    engine::Routine upload =
        TryToUploadRankDatas(*profile, EntryOf(*profile, userName, *score),
                             [uploaded](std::optional<ArenaUserProfile> done) { *uploaded = std::move(done); });
    co_await std::move(upload);
    if (*uploaded) {
      answer(1, *uploaded, 0);
    } else {
      answer(-1, profile, 0);
    }
    co_return;
  }
  // A place whose prize is still due.
  if (profile->status >= 1) {
    answer(1, profile, 0);
    co_return;
  }

  bool roomOpen = false;
  if (profile->roomIndex != -1) {
    // Catches a season advanced before this login: a profile of season 4 on a level now at 5 is
    // over, even if the loop above found the current season running.
    if (profile->season < seasonCount) seasonOver = true;
    auto read = std::make_shared<LeagueDatabase::Read>();
    engine::Routine readSeason =
        LeagueDatabase::Get(ArenaPaths::Room(profile->arenaRank, profile->roomIndex) + "/season", read);
    co_await std::move(readSeason);
    // The season must match, because a room with the same index may by now belong to another
    // season.
    roomOpen = read->node && read->node->Value().is_number() && read->node->Value().get<int>() == profile->season;
  }
  // The room still stands, so this login does the ranking for all its members. The new status is
  // only answered, not stored in the profile.
  if (seasonOver && roomOpen) {
    auto ranked = std::make_shared<ArenaUserProfile>(*profile);
    auto count = std::make_shared<int>(0);
    engine::Routine summarize = SummaryRank(ranked, count);
    co_await std::move(summarize);
    answer(*count < 0 ? -1 : 1, *ranked, std::max(*count, 0));
    co_return;
  }
  // The room has gone or changed season, so the place comes from the summary. If there is none,
  // the status becomes -1 and the check answers failure.
  if (seasonOver) {
    auto place = std::make_shared<int>(-1);
    auto count = std::make_shared<int>(0);
    engine::Routine read = PlaceFromSummary(*profile, place, count);
    co_await std::move(read);
    profile->status = *place;
    answer(*place == -1 ? -1 : 1, profile, *count);
    co_return;
  }

  // The season runs: a new best goes to the room; a player whose room has gone is placed anew.
  const int score = LeagueRules::EntryScorePlaced(arenaPoints, lastArenaPoints);
  if (!roomOpen) {
    profile->roomIndex = -1;
    profile->season = seasonCount;
  }
  // With an open room and no pending best there is nothing to write. With an open room and a
  // pending best, the kept room index sends the entry to the same room.
  if (lastArenaPoints >= 1 || !roomOpen) {
    auto uploaded = std::make_shared<std::optional<ArenaUserProfile>>();
    engine::Routine upload =
        TryToUploadRankDatas(*profile, EntryOf(*profile, userName, score),
                             [uploaded](std::optional<ArenaUserProfile> done) { *uploaded = std::move(done); });
    co_await std::move(upload);
    if (!*uploaded) {
      answer(-1, profile, 0);
      co_return;
    }
    profile = *uploaded;
  }
  answer(1, profile, 0);
}

// Asks for at most MaxRoomCount entries and sorts them by the league's own rule, since SummaryRank
// derives places from the position in this list.
engine::Routine GetRankList(ArenaUserProfile profile,
                            std::function<void(std::optional<std::vector<ArenaUserStruct>>)> answer) {
  auto read = std::make_shared<LeagueDatabase::Read>();
  engine::Routine query = LeagueDatabase::GetTopScores(
      ArenaPaths::Room(profile.arenaRank, profile.roomIndex) + "/userList", MaxRoomCount(), read);
  co_await std::move(query);
  std::vector<ArenaUserStruct> list =
      read->node ? ReadArenaEntries(read->node->Value()) : std::vector<ArenaUserStruct>{};
  // A failed read and an empty room end alike, so callers cannot tell them apart.
  if (list.empty()) {
    answer(std::nullopt);
    co_return;
  }
  LeagueRules::SortRankList(list);
  answer(std::move(list));
}

engine::Routine ResetUserStatus(ArenaUserProfile profile, int count,
                                std::function<void(ArenaUserProfile, bool)> answer) {
  auto setup = std::make_shared<std::optional<ArenaRankSetup>>();
  engine::Routine load =
      LoadRankSetups(profile.arenaRank, [setup](std::optional<ArenaRankSetup> read) { *setup = std::move(read); });
  co_await std::move(load);
  if (!*setup) {
    answer(profile, false);
    co_return;
  }
  // Must come before the status is cleared, because the new level is worked out from the place
  // held in it and the number of places.
  profile.arenaRank = LeagueRules::LevelAfter(profile.arenaRank, profile.status, count, MinUserCount(), RankUpIndexs(),
                                              RankDropIndexs());
  profile.status = -1;
  profile.roomIndex = -1;
  // This count belongs to the level just played; CheckLogInRank replaces it with the count of the
  // new level when the player enters.
  profile.season = (*setup)->seasonCount;
  auto write = std::make_shared<LeagueDatabase::Write>();
  engine::Routine set = LeagueDatabase::Set(ArenaPaths::UserProfile(profile.id), JsonParse::ToJson(profile), write);
  co_await std::move(set);
  // The write is tried once. The changed profile is answered even if it failed, so the caller has
  // to look at the flag.
  answer(profile, write->done);
}

}  // namespace ArenaManager
