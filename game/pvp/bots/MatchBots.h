#pragma once
// The stored opponents of the match maps: five bots on every map of every rank, each with a
// public snapshot, a match progress and a record drawn as a player of that rank might fly it.
// The operators' tool uploads them; tests seed them the same way.
//
//   std::mt19937 random(seed);
//   for (const MatchBots::Bot& bot : MatchBots::All(random)) ... MatchBots::Nodes(bot) ...
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "game/records/match/PvpRecords.h"

namespace MatchBots {

inline constexpr int kBotsPerMap = 5;

struct Bot {
  int rank = 0, map = 0, number = 0;
  std::string id;    // "PVP_Machine_{rank}_{map}_{number}"
  std::string name;  // "user#{rank}{map}{number}"
  PVP::PlayerPvPDatas progress;
  std::string record;
};

// A record: 100 to 199 points a step, a life lost with a tenth's chance (and the score's
// penalty), ending at the step whose life is the last.
std::string Series(std::mt19937& random);
Bot Make(int rank, int map, int number, std::mt19937& random);
// Every bot of every rank's match maps, rank by rank, map by map.
std::vector<Bot> All(std::mt19937& random);

// The nodes a bot is stored as, path and JSON text: its snapshot (made from the current
// world's device store, which the caller keeps a scratch one, under the bot's id and name),
// its progress in the snapshot's profile, its record on its map.
std::vector<std::pair<std::string, std::string>> Nodes(const Bot& bot);

}  // namespace MatchBots
