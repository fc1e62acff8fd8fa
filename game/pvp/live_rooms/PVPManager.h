#pragma once
// Live rooms: a room record under "Rank/PVP/Rooms/" + its 8-digit number, shared by up to
// `max` players, with one player, score and chat entry each, watched by listeners that hand
// room, score and chat changes to the callbacks the user of the service sets. No board of the
// game uses it yet; the solo duels keep their rooms under the match root.
//
//   PVP::PVPManager::onRoomChanged() = [](std::optional<PVP::Room> room) { ... };
//   PVP::PVPManager::JoinRoom("04718263", [](std::optional<PVP::Room> room) { ... });
//
// The player is the signed-in account (its id keys the entries it writes). A room may be
// entered when it holds the player, or when it is neither full nor started; joining is one
// transaction on the room, so two players racing for the last place never both get it.
// Every answer comes once, on the main thread.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/services/database/Snapshot.h"
#include "engine/services/json/OrderedTable.h"
#include "game/records/match/PvpRecords.h"

namespace PVP {

class PVPManager {
 public:
  static constexpr const char* path = "Rank/PVP/";
  static constexpr const char* pathRooms = "Rank/PVP/Rooms/";

  using RoomAnswer = std::function<void(std::optional<Room>)>;
  using Scores = engine::OrderedTable<PlayerScore>;

  // The signed-in account's id and the stored player name (else the games-service name).
  static std::string idMine();
  static std::string myName();

  static std::optional<Room>& currentRoom();
  static std::function<void(std::optional<Room>)>& onRoomChanged();
  static std::function<void(std::optional<Scores>)>& onScoreChanged();
  static std::function<void(std::optional<PlayerChat>)>& onMessageChanged();

  // A room `me` may enter: it has a player map, and holds `me` or is neither full nor started.
  static bool IsEnterable(const Room& room, const std::string& me);

  // A new room of 8 random digits.
  static void CreateRandomRoom(int max, RoomAnswer onCreaterRoom);
  // Never overwrites a stored room: a number in use answers none.
  static void CreateRoom(const std::string& roomId, int max, RoomAnswer onCreaterRoom);
  // The room when it may be entered, else none.
  static void GetRoom(const std::string& roomId, RoomAnswer onGetRoom);
  // Enters the room: the first player of an empty room becomes its master; the own entries
  // are added when missing and the start flag is cleared.
  static void JoinRoom(const std::string& roomId, RoomAnswer onJoinRoom);
  // Leaves the current room: the listeners go, the own entries are deleted, the room stays.
  static void LeaveRoom(std::function<void()> onLeaveRoom);
  static void UpdateRoom(std::function<void(bool)> onSuccess);
  static void UpdateRoom(const Room& room, std::function<void(bool)> onSuccess);
  // Writes the own score entry (its life set to 1).
  static void UpdateCurrentState(int score, bool isLife, std::function<void(bool)> onComplete);
  // Writes the start flag when it differs from the current room's.
  static void UpdateStartRoom(bool active);
  static void UpdateMessage(const std::string& message);
  static void GetRooms(std::function<void(std::optional<std::vector<Room>>)> onGetRooms);

  // The listeners' handlers.
  static void QueryRoom_ValueChanged(const engine::database::Snapshot& snapshot);
  static void QueryScore_ValueChanged(const engine::database::Snapshot& snapshot);
  static void QueryMessage_ValueChanged(const engine::database::Snapshot& snapshot);
};

}  // namespace PVP
