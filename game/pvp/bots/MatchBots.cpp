/*
 * Generates the stored opponents and turns them into database nodes. All walks the table of ranks
 * and maps and calls Make for each bot number; Make draws the progress and then the record through
 * Series. The randomness comes from the caller's generator alone, so the order of the draws
 * decides which bots a seed gives. Nodes works on a finished bot and draws nothing.
 */
#include "game/pvp/bots/MatchBots.h"

#include <algorithm>

#include "engine/services/json/Json.h"
#include "game/foundation/store/DataStruct.h"
#include "game/foundation/store/DataUser.h"
#include "game/foundation/store/JsonParse.h"
#include "game/pvp/rules/MatchRecord.h"
#include "game/records/match/PVP_Manager.h"
#include "game/records/match/PvpPaths.h"
#include "game/stage_content/tables/Map_Get_Datas.h"

namespace MatchBots {
namespace {

// Both bounds are included: Draw(random, 0, 99) has 100 outcomes, of which 0 to 9 cost a life in
// Series.
int Draw(std::mt19937& random, int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }

}  // namespace

std::string Series(std::mt19937& random) {
  std::string record = MatchRecord::Start();
  int score = 0;
  int lives = PVP_Manager::pvpMaxLife;
  for (int t = PVP_Manager::timeStep; t < PVP_Manager::timePlay && lives > 0; t += PVP_Manager::timeStep) {
    score += Draw(random, 100, 199);
    if (Draw(random, 0, 99) <= 9) {
      --lives;
      // The penalty cannot push the score below zero.
      score = std::max(0, score - PVP_Manager::pointReduceDie);
    }
    // Appended after the loss, so the sample with zero lives is still written before the loop
    // condition ends the record.
    MatchRecord::AppendSample(record, score, lives);
  }
  return record;
}

Bot Make(int rank, int map, int number, std::mt19937& random) {
  Bot bot{rank,
          map,
          number,
          PvpPaths::BotId(rank, map, number),
          "user#" + std::to_string(rank) + std::to_string(map) + std::to_string(number),
          {},
          {}};
  bot.progress.pvpRank = rank;
  // Adding or moving a draw here changes this bot's later values and the bots made after it from
  // the same generator.
  bot.progress.pvpLevel = Draw(random, 0, 2);
  bot.progress.pvpPoints = Draw(random, 0, 98);
  bot.progress.pvpStars = Draw(random, 0, 2);
  bot.progress.countWin = Draw(random, 10, 49);
  bot.progress.countLose = Draw(random, 10, 49);
  bot.progress.chainWin = Draw(random, 0, 2);
  bot.record = Series(random);
  return bot;
}

std::vector<Bot> All(std::mt19937& random) {
  std::vector<Bot> bots;
  const auto& ranks = Map_Get_Datas::tables().AllPvPStartMaps;
  for (int rank = 0; rank < static_cast<int>(ranks.size()); ++rank) {
    for (int map = 0; map < static_cast<int>(ranks[static_cast<std::size_t>(rank)].size()); ++map) {
      for (int number = 0; number < kBotsPerMap; ++number) bots.push_back(Make(rank, map, number, random));
    }
  }
  return bots;
}

std::vector<std::pair<std::string, std::string>> Nodes(const Bot& bot) {
  // The id and name must be in the store before GetDatas fills the snapshot. They stay there on
  // return.
  DataUser::SetUserID(bot.id);
  DataUser::SetUserName(bot.name);
  DataStruct snapshot;
  snapshot.GetDatas();
  return {{PvpPaths::BotSnapshot(bot.id), JsonParse::ToJson(snapshot)},
          {PvpPaths::BotPvpDatas(bot.id), engine::ToJson(bot.progress)},
          {PvpPaths::TournamentMachine(bot.rank, bot.map, bot.id),
           engine::ToJson(PVP::PlayerPlayDatas(bot.id, bot.record))}};
}

}  // namespace MatchBots
