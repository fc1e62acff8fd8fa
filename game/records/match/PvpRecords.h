#pragma once
// The match records, as stored in the online database (one JSON object each, members in the
// order below, unset texts null, tables keyed by player id) and as held once loaded.
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/services/json/JsonField.h"
#include "engine/services/json/OrderedTable.h"

namespace PVP {

using Text = std::optional<std::string>;

// The player's match progress: rank 0 to 9, level within it, points 0 to 100, stars, tallies.
struct PlayerPvPDatas {
  std::int32_t pvpRank = 0;
  std::int32_t pvpLevel = 0;
  std::int32_t pvpPoints = 0;
  std::int32_t pvpStars = 0;
  std::int32_t countWin = 0;
  std::int32_t countLose = 0;
  std::int32_t chainWin = 0;
  std::int32_t chainLose = 0;

  friend bool operator==(const PlayerPvPDatas&, const PlayerPvPDatas&) = default;

  static constexpr auto JsonFields() {
    return std::tuple{engine::JsonField{"pvpRank", &PlayerPvPDatas::pvpRank},
                      engine::JsonField{"pvpLevel", &PlayerPvPDatas::pvpLevel},
                      engine::JsonField{"pvpPoints", &PlayerPvPDatas::pvpPoints},
                      engine::JsonField{"pvpStars", &PlayerPvPDatas::pvpStars},
                      engine::JsonField{"countWin", &PlayerPvPDatas::countWin},
                      engine::JsonField{"countLose", &PlayerPvPDatas::countLose},
                      engine::JsonField{"chainWin", &PlayerPvPDatas::chainWin},
                      engine::JsonField{"chainLose", &PlayerPvPDatas::chainLose}};
  }
};

// One stored match record: who flew it and the score series.
struct PlayerPlayDatas {
  Text playerId;
  Text datas;

  PlayerPlayDatas() = default;
  PlayerPlayDatas(Text id, Text record) : playerId(std::move(id)), datas(std::move(record)) {}

  static constexpr auto JsonFields() {
    return std::tuple{engine::JsonField{"playerId", &PlayerPlayDatas::playerId},
                      engine::JsonField{"datas", &PlayerPlayDatas::datas}};
  }
};

// A match record once loaded; never stored.
struct PVPPlayDatas {
  std::string playerId;
  std::string datas;
  bool isBot = false;
};

// A match participant as the boards show it and a room stores it.
struct Player {
  Text playerId;
  Text playerName;
  std::int32_t rank = 0;
  std::int32_t level = 0;
  std::int32_t shipIdL = 1;
  std::int32_t shipIdR = 0;
  std::int32_t droneIdL = 0;
  std::int32_t droneIdR = 0;
  std::int32_t avatar = 0;
  bool isReady = false;

  Player() = default;
  Player(Text id, Text name, std::int32_t avatarId, std::int32_t pvpRank, std::int32_t pvpLevel, std::int32_t shipL,
         std::int32_t shipR, std::int32_t droneL, std::int32_t droneR)
      : playerId(std::move(id)),
        playerName(std::move(name)),
        rank(pvpRank),
        level(pvpLevel),
        shipIdL(shipL),
        shipIdR(shipR),
        droneIdL(droneL),
        droneIdR(droneR),
        avatar(avatarId) {}

  static constexpr auto JsonFields() {
    return std::tuple{
        engine::JsonField{"playerId", &Player::playerId}, engine::JsonField{"playerName", &Player::playerName},
        engine::JsonField{"rank", &Player::rank},         engine::JsonField{"level", &Player::level},
        engine::JsonField{"shipIdL", &Player::shipIdL},   engine::JsonField{"shipIdR", &Player::shipIdR},
        engine::JsonField{"droneIdL", &Player::droneIdL}, engine::JsonField{"droneIdR", &Player::droneIdR},
        engine::JsonField{"avatar", &Player::avatar},     engine::JsonField{"isReady", &Player::isReady}};
  }
};

// A participant's live score in a room, and a row of the results.
struct PlayerScore {
  Text playerId;
  Text playerName;
  std::int32_t scores = 0;
  std::int32_t life = 0;
  bool disconected = false;  // the record ended early
  std::int32_t dataLength = 0;

  PlayerScore() = default;
  PlayerScore(Text id, Text name, std::int32_t score)
      : playerId(std::move(id)), playerName(std::move(name)), scores(score) {}

  static constexpr auto JsonFields() {
    return std::tuple{engine::JsonField{"playerId", &PlayerScore::playerId},
                      engine::JsonField{"playerName", &PlayerScore::playerName},
                      engine::JsonField{"scores", &PlayerScore::scores},
                      engine::JsonField{"life", &PlayerScore::life},
                      engine::JsonField{"disconected", &PlayerScore::disconected},
                      engine::JsonField{"dataLength", &PlayerScore::dataLength}};
  }
};

// A participant's last chat message in a room.
struct PlayerChat {
  Text playerId;
  Text playerName;
  Text message;
  Text idMessage;

  PlayerChat() = default;
  PlayerChat(Text id, Text name, Text text)
      : playerId(std::move(id)), playerName(std::move(name)), message(std::move(text)) {}

  static constexpr auto JsonFields() {
    return std::tuple{
        engine::JsonField{"playerId", &PlayerChat::playerId}, engine::JsonField{"playerName", &PlayerChat::playerName},
        engine::JsonField{"message", &PlayerChat::message}, engine::JsonField{"idMessage", &PlayerChat::idMessage}};
  }
};

// A two-player bet room of the solo mode. `winner` is the member id that settled the duel,
// null until then; written once.
struct Room {
  Text roomId;
  Text master;
  std::int32_t coins = 0;
  std::int32_t gems = 0;
  std::int32_t medals = 0;
  std::int32_t max = 0;
  bool start = false;
  engine::OrderedTable<Player> players;
  engine::OrderedTable<PlayerChat> playerChats;
  engine::OrderedTable<PlayerScore> playerScores;
  Text winner;

  bool IsFull() const { return static_cast<std::int32_t>(players.size()) >= max; }
  bool IsEmpty() const { return players.empty(); }

  static constexpr auto JsonFields() {
    return std::tuple{engine::JsonField{"roomId", &Room::roomId},
                      engine::JsonField{"master", &Room::master},
                      engine::JsonField{"coins", &Room::coins},
                      engine::JsonField{"gems", &Room::gems},
                      engine::JsonField{"medals", &Room::medals},
                      engine::JsonField{"max", &Room::max},
                      engine::JsonField{"start", &Room::start},
                      engine::JsonField{"players", &Room::players},
                      engine::JsonField{"playerChats", &Room::playerChats},
                      engine::JsonField{"playerScores", &Room::playerScores},
                      engine::JsonField{"winner", &Room::winner}};
  }
};

// The trace of a match left unfinished; a negative mode means none.
struct PlayerCache {
  std::int32_t pvpMode = -1;
  std::int32_t pvpRoom = 0;
  std::int32_t pvpMap = 0;
  Text lastTime;
  std::vector<std::string> listIdOpponents;

  PlayerCache() = default;
  PlayerCache(std::int32_t mode, std::int32_t room, std::int32_t map, Text time, std::vector<std::string> opponents)
      : pvpMode(mode), pvpRoom(room), pvpMap(map), lastTime(std::move(time)), listIdOpponents(std::move(opponents)) {}

  static constexpr auto JsonFields() {
    return std::tuple{
        engine::JsonField{"pvpMode", &PlayerCache::pvpMode}, engine::JsonField{"pvpRoom", &PlayerCache::pvpRoom},
        engine::JsonField{"pvpMap", &PlayerCache::pvpMap}, engine::JsonField{"lastTime", &PlayerCache::lastTime},
        engine::JsonField{"listIdOpponents", &PlayerCache::listIdOpponents}};
  }
};

}  // namespace PVP
