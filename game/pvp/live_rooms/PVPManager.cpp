/*
 * Keeps one live room for the signed-in player. Creating and joining run as database transactions
 * whose completion sets the current room and attaches listeners for the room, its scores and its
 * chats. The current room is a local copy: the listeners' handlers pass parsed changes on to the
 * callbacks and do not write them back into it. Score and chat updates change the copy's own entry
 * and upload only that entry, so players do not write over each other. Leaving drops the copy and
 * the listeners before it deletes the player's entries.
 */
#include "game/pvp/live_rooms/PVPManager.h"

#include <memory>
#include <utility>

#include "engine/core/Random.h"
#include "game/foundation/debug/RunState.h"
#include "game/foundation/store/DataUser.h"
#include "game/foundation/store/JsonParse.h"
#include "game/foundation/time/DateText.h"
#include "game/online/access/FirebaseDatabaseManager.h"
#include "game/online/signin/ServiceManager.h"
#include "game/records/match/PvpPaths.h"

namespace PVP {

namespace {

using engine::database::Json;
using engine::database::ListenerId;
using engine::database::Snapshot;
using engine::database::TransactionOutcome;

// The callbacks sit beside the listener ids but are independent of them: attaching and detaching
// touch only the ids, so a callback may be set before a room is entered and stays set from room to
// room.
struct LiveRooms {
  std::optional<Room> currentRoom;
  std::optional<ListenerId> queryRoom, queryScore, queryMessage;
  std::function<void(std::optional<Room>)> onRoomChanged;
  std::function<void(std::optional<PVPManager::Scores>)> onScoreChanged;
  std::function<void(std::optional<PlayerChat>)> onMessageChanged;
};
LiveRooms& State() { return foundation::RunState<LiveRooms>(); }

FirebaseDatabaseManager& Database() { return *FirebaseDatabaseManager::Instance(); }

std::string RoomPath(const std::string& roomId) { return PVPManager::pathRooms + roomId; }

// A record that cannot be parsed becomes none, so callers handle bad data exactly like missing
// data.
template <class Record>
std::optional<Record> Parse(const std::string& json) {
  engine::JsonResult<Record> parsed = JsonParse::FromJson<Record>(json);
  if (!parsed) return std::nullopt;
  return std::move(*parsed.value);
}

// A failed read, an absent node and an unreadable record all give none; the caller cannot tell
// them apart.
std::optional<Room> RoomOf(const std::optional<Snapshot>& node) {
  if (!node || !node->Exists()) return std::nullopt;
  return Parse<Room>(node->RawJson());
}

// The own player, score and chat entries of a new member.
void AddMine(Room& room) {
  const std::string me = PVPManager::idMine(), name = PVPManager::myName();
  // Entries are keyed by account id, so this replaces an existing entry with a zeroed one.
  // JoinRoom therefore calls it only for a player the room does not hold yet.
  room.players[me] = Player(me, name, 0, 0, 0, 1, 0, 0, 0);
  room.playerScores[me] = PlayerScore(me, name, 0);
  room.playerChats[me] = PlayerChat(me, name, std::nullopt);
}

// Clearing the id makes a second call harmless: a listener is removed at most once.
void Detach(std::optional<ListenerId>& listener) {
  if (listener) Database().RemoveListener(*listener);
  listener.reset();
}

// Drops the previous listeners first, so going from one room straight to another does not leave
// the old room reporting into the same callbacks.
void Attach(const std::string& roomId) {
  LiveRooms& state = State();
  Detach(state.queryRoom);
  Detach(state.queryScore);
  Detach(state.queryMessage);
  const std::string room = RoomPath(roomId);
  if (auto ref = Database().Query(room)) state.queryRoom = ref->OnValue(&PVPManager::QueryRoom_ValueChanged);
  if (auto ref = Database().Query(room + "/playerScores"))
    state.queryScore = ref->OnValue(&PVPManager::QueryScore_ValueChanged);
  // Watches single entries: the handler receives the one chat that changed, while the score
  // handler receives the whole table.
  if (auto ref = Database().Query(room + "/playerChats"))
    state.queryMessage = ref->OnChildChanged(&PVPManager::QueryMessage_ValueChanged);
}

void WriteEntry(const std::string& entryPath, const std::string& json, std::function<void(bool)> done = {}) {
  Database().UploadDatabase(entryPath, json, std::move(done));
}

}  // namespace

// Empty when no account id is stored. The id becomes a key in the room record, which is why
// creating and joining refuse an empty one.
std::string PVPManager::idMine() { return DataUser::userID().value_or(""); }

std::string PVPManager::myName() {
  const std::string stored = DataUser::userName().value_or("");
  return stored.empty() ? ServiceManager::GetUser().name : stored;
}

std::optional<Room>& PVPManager::currentRoom() { return State().currentRoom; }
std::function<void(std::optional<Room>)>& PVPManager::onRoomChanged() { return State().onRoomChanged; }
std::function<void(std::optional<PVPManager::Scores>)>& PVPManager::onScoreChanged() { return State().onScoreChanged; }
std::function<void(std::optional<PlayerChat>)>& PVPManager::onMessageChanged() { return State().onMessageChanged; }

// Membership is tested first, so a full or started room still takes back its own players. With max
// 2 and ann and bob inside, cid is refused and ann may return.
bool PVPManager::IsEnterable(const Room& room, const std::string& me) {
  return room.players.Contains(me) || (!room.IsFull() && !room.start);
}

void PVPManager::CreateRandomRoom(int max, RoomAnswer onCreaterRoom) {
  std::string roomId;
  // Built as text, digit by digit, so leading zeros survive and the number keeps its 8 characters.
  // A number already in use is not drawn again; the answer is then none.
  for (int i = 0; i < 8; ++i) roomId += static_cast<char>('0' + engine::Random::Global().Range(0, 10));
  CreateRoom(roomId, max, std::move(onCreaterRoom));
}

void PVPManager::CreateRoom(const std::string& roomId, int max, RoomAnswer onCreaterRoom) {
  // Refused before the database is touched, so the answer arrives before this call returns.
  if (!PvpPaths::IsRoomNumber(roomId) || idMine().empty()) {
    State().currentRoom.reset();
    return onCreaterRoom(std::nullopt);
  }
  Room made;
  made.roomId = roomId;
  made.master = idMine();
  made.max = max;
  AddMine(made);
  // Created only where nothing is stored, in one transaction: a number in use is never overwritten.
  auto created = std::make_shared<std::optional<Room>>();
  // The shared pointer carries the room from the update step to the completion step, which is told
  // only whether the transaction succeeded.
  Database().TransactDatabase(
      RoomPath(roomId),
      [made, created](Json& value) {
        if (!value.is_null()) return TransactionOutcome::Abort;
        value = Json::parse(JsonParse::ToJson(made));
        *created = made;
        return TransactionOutcome::Commit;
      },
      [roomId, created, onCreaterRoom = std::move(onCreaterRoom)](bool done) {
        State().currentRoom = done ? *created : std::nullopt;
        Attach(roomId);
        onCreaterRoom(State().currentRoom);
      });
}

// Only looks: it neither joins nor changes the current room or the listeners. The room may fill up
// after the answer, so JoinRoom tests entry again inside its transaction.
void PVPManager::GetRoom(const std::string& roomId, RoomAnswer onGetRoom) {
  if (!PvpPaths::IsRoomNumber(roomId)) return onGetRoom(std::nullopt);
  Database().DownloadDatabase(RoomPath(roomId), [onGetRoom = std::move(onGetRoom)](std::optional<Snapshot> node) {
    std::optional<Room> room = RoomOf(node);
    if (room && !IsEnterable(*room, idMine())) room.reset();
    onGetRoom(std::move(room));
  });
}

// Reads, checks, edits and writes the room within one transaction, so the entry test and the added
// player rest on the same stored value.
void PVPManager::JoinRoom(const std::string& roomId, RoomAnswer onJoinRoom) {
  if (!PvpPaths::IsRoomNumber(roomId) || idMine().empty()) {
    State().currentRoom.reset();
    return onJoinRoom(std::nullopt);
  }
  auto joined = std::make_shared<std::optional<Room>>();
  Database().TransactDatabase(
      RoomPath(roomId),
      [joined](Json& value) {
        // A Firebase transaction may run its update again on a newer value, so the result of an
        // earlier attempt is dropped first.
        joined->reset();
        if (value.is_null()) return TransactionOutcome::Abort;
        std::optional<Room> room = Parse<Room>(value.dump());
        if (!room || !IsEnterable(*room, idMine())) return TransactionOutcome::Abort;
        // LeaveRoom deletes a player's three entries separately, so scores or chats may outlast
        // the last player; all three tables are emptied before the new master moves in.
        if (room->IsEmpty()) {
          room->players = {};
          room->playerScores = {};
          room->playerChats = {};
          room->master = idMine();
        }
        // A returning member keeps the stored score and chat; only a newcomer gets fresh entries.
        if (!room->players.Contains(idMine())) AddMine(*room);
        room->start = false;
        value = Json::parse(JsonParse::ToJson(*room));
        *joined = std::move(room);
        return TransactionOutcome::Commit;
      },
      [roomId, joined, onJoinRoom = std::move(onJoinRoom)](bool done) {
        State().currentRoom = done ? *joined : std::nullopt;
        // Attached before the answer is given, so the caller's callback already runs with the
        // listeners in place.
        if (done) Attach(roomId);
        onJoinRoom(State().currentRoom);
      });
}

void PVPManager::LeaveRoom(std::function<void()> onLeaveRoom) {
  LiveRooms& state = State();
  if (!state.currentRoom || !state.currentRoom->roomId) return;
  // The path and the id are copied out first, because the reset below destroys the record they
  // come from.
  const std::string room = RoomPath(*state.currentRoom->roomId), me = idMine();
  state.currentRoom.reset();
  // The listeners go before the deletions, so the player's own departure is not reported back to
  // the callbacks.
  Detach(state.queryRoom);
  Detach(state.queryScore);
  Detach(state.queryMessage);
  // onLeaveRoom follows the deletion of the player entry only; the chat and score deletions below
  // may still be under way when it runs.
  Database().DeleteDatabase(room + "/players/" + me, [onLeaveRoom = std::move(onLeaveRoom)](bool) {
    if (onLeaveRoom) onLeaveRoom();
  });
  Database().DeleteDatabase(room + "/playerChats/" + me);
  Database().DeleteDatabase(room + "/playerScores/" + me);
}

void PVPManager::UpdateRoom(std::function<void(bool)> onSuccess) {
  if (!State().currentRoom) return;
  UpdateRoom(*State().currentRoom, std::move(onSuccess));
}

// Uploads the record as a whole, the entries of other players included, unlike the score and
// message updates, which write a single entry.
void PVPManager::UpdateRoom(const Room& room, std::function<void(bool)> onSuccess) {
  if (!room.roomId || !PvpPaths::IsRoomNumber(*room.roomId)) {
    if (onSuccess) onSuccess(false);
    return;
  }
  WriteEntry(RoomPath(*room.roomId), JsonParse::ToJson(room), std::move(onSuccess));
}

void PVPManager::UpdateCurrentState(int score, bool /*isLife*/, std::function<void(bool)> onComplete) {
  LiveRooms& state = State();
  if (!state.currentRoom || !state.currentRoom->roomId) return;
  // Edits the entry in the local copy and uploads that, so the name and the other fields go along
  // with the new score.
  PlayerScore& mine = state.currentRoom->playerScores[idMine()];
  mine.scores = score;
  mine.life = 1;
  WriteEntry(RoomPath(*state.currentRoom->roomId) + "/playerScores/" + idMine(), JsonParse::ToJson(mine),
             std::move(onComplete));
}

void PVPManager::UpdateStartRoom(bool active) {
  const std::optional<Room>& room = State().currentRoom;
  if (!room || !room->roomId || room->start == active) return;
  Database().UploadDatabaseObj(RoomPath(*room->roomId) + "/start", active);
}

void PVPManager::UpdateMessage(const std::string& message) {
  LiveRooms& state = State();
  if (!state.currentRoom || !state.currentRoom->roomId) return;
  // A player has one chat entry, so each message replaces the one before; its id is the sending
  // time as text.
  PlayerChat& mine = state.currentRoom->playerChats[idMine()];
  mine.message = message;
  mine.idMessage = ToDateText(DateTime::Now());
  WriteEntry(RoomPath(*state.currentRoom->roomId) + "/playerChats/" + idMine(), JsonParse::ToJson(mine));
}

// The table is parsed as a whole: if that fails, the answer is none rather than a partial list.
// The list is not filtered, so full and started rooms are in it too.
void PVPManager::GetRooms(std::function<void(std::optional<std::vector<Room>>)> onGetRooms) {
  Database().DownloadDatabase(pathRooms, [onGetRooms = std::move(onGetRooms)](std::optional<Snapshot> node) {
    if (!node || !node->Exists()) return onGetRooms(std::nullopt);
    std::optional<engine::OrderedTable<Room>> rooms = Parse<engine::OrderedTable<Room>>(node->RawJson());
    if (!rooms) return onGetRooms(std::nullopt);
    std::vector<Room> list;
    for (const auto& [id, room] : *rooms) list.push_back(room);
    onGetRooms(std::move(list));
  });
}

// A deleted room reaches the callback as none, and so does an unreadable one. Without a callback
// the change is dropped.
void PVPManager::QueryRoom_ValueChanged(const Snapshot& snapshot) {
  if (auto& call = State().onRoomChanged) call(snapshot.Exists() ? Parse<Room>(snapshot.RawJson()) : std::nullopt);
}

void PVPManager::QueryScore_ValueChanged(const Snapshot& snapshot) {
  if (auto& call = State().onScoreChanged) call(snapshot.Exists() ? Parse<Scores>(snapshot.RawJson()) : std::nullopt);
}

void PVPManager::QueryMessage_ValueChanged(const Snapshot& snapshot) {
  if (auto& call = State().onMessageChanged)
    call(snapshot.Exists() ? Parse<PlayerChat>(snapshot.RawJson()) : std::nullopt);
}

}  // namespace PVP
