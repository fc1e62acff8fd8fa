/*
 * Runs the wait before a match as a set of routines that the match mode picks when the board is
 * enabled. The offline modes race a countdown against the drawing and filling of cards, while an
 * online duel opens a room by transaction and then follows the room's changes through a relay. The
 * paths meet in ShowPlayer, whose flag lets one start through, takes a duel's stakes and sends the
 * ship in. Opponents, the current room and its queries live in shared statics, so order matters
 * wherever a list or room from earlier could be taken for a new one.
 */
#include "game/pvp/room_board/Board_RoomPVP.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Show.h"
#include "engine/core/World.h"
#include "engine/services/json/Json.h"
#include "game/combat/core/GameLayer.h"
#include "game/foundation/debug/Debug.h"
#include "game/foundation/events/EventDispatcherExtension.h"
#include "game/foundation/scenes/ScenesManager.h"
#include "game/foundation/store/DataUser.h"
#include "game/foundation/store/ProfileStruct.h"
#include "game/online/access/FirebaseDatabaseManager.h"
#include "game/online/boards/AwaitAnswer.h"
#include "game/online/boards/Board_Profile.h"
#include "game/online/signin/FirebaseAuthManager.h"
#include "game/online/signin/ServiceManager.h"
#include "game/pvp/lobby_state/Board_PVP.h"
#include "game/pvp/lobby_state/MatchReads.h"
#include "game/pvp/recorder/GP_PVP_Manager.h"
#include "game/pvp/rules/SoloBets.h"
#include "game/pvp/rules/SoloRoom.h"
#include "game/records/match/PVP_Manager.h"
#include "game/records/match/PvpPaths.h"
#include "game/stage/datas/RunShip.h"
#include "game/stage/datas/ShipIntro.h"
#include "game/stage/state/GameMode.h"
#include "game/stage_content/tables/Map_Get_Datas.h"

namespace PVP {
namespace {

namespace ShipIntro = Astrapod::Gameplay::ShipIntro;
using engine::database::Json;
using engine::database::Snapshot;
using Morvix::Utility::Debug;

constexpr float kFlyInShare = 0.2f;  // of the way left, each frame
constexpr float kFlyInArrived = 0.01f;
constexpr float kSingleFillMax = 5;
constexpr float kFillStartMin = 1, kFillStartMax = 5;
constexpr float kFillStepMin = 0.2f, kFillStepMax = 3;
constexpr int kRoomNumberDigits = 8;

std::string MyId() { return DataUser::userID().value_or(""); }
std::string MyName() { return DataUser::userName().value_or(""); }

// The number is kept as text because leading zeros count: 00000042 is a valid result with eight
// digits.
std::string RandomRoomNumber() {
  std::string number;
  for (int d = 0; d < kRoomNumberDigits; ++d) number += static_cast<char>('0' + engine::Random::Global().Range(0, 10));
  return number;
}

// Gives none for a read without an answer, for a missing node and for JSON that does not parse as
// T, so callers cannot tell these three apart.
template <class T>
std::optional<T> Parsed(const std::optional<Snapshot>& node) {
  if (!node || !node->Exists()) return std::nullopt;
  engine::JsonResult<T> read = engine::FromJson<T>(node->RawJson());
  return read ? std::move(read.value) : std::nullopt;
}

// Waits for one database read; its answer lands in `answer`.
struct Download {
  // Flag and answer are held by shared pointers that the callback copies, so an answer arriving
  // after this object is gone still has somewhere to land. The callback stores the answer before
  // it raises the flag; a waiter that sees the flag can therefore read the answer.
  std::shared_ptr<bool> done = std::make_shared<bool>(false);
  std::shared_ptr<std::optional<Snapshot>> answer = std::make_shared<std::optional<Snapshot>>();
  explicit Download(const std::string& path) {
    FirebaseDatabaseManager::Instance()->DownloadDatabase(path,
                                                          [done = done, answer = answer](std::optional<Snapshot> node) {
                                                            *answer = std::move(node);
                                                            *done = true;
                                                          });
  }
  bool Done() const { return *done; }
};

}  // namespace

void Board_RoomPVP::OnEnable() {
  // A ship assigned beforehand is kept; the running stage's ship is looked up only when none is
  // set.
  if (!player) {
    if (engine::GameObject* ship = Astrapod::Gameplay::RunShip::Root()) player = ship->transform();
  }
  if (player) player->SetPosition({0, ShipIntro::kStartY, GameLayer::layerPlayer});
  if (anim) anim->SetTrigger("Action");
  // Clearing both flags here lets a board that is enabled again go through a start again.
  isStarted = false;
  isShowingPlayer = false;
  if (textTimer) textTimer->gameObject().SetActive(false);
  engine::Show(btnCancel, false);
  // Only these modes can run out of time: an online duel waits for its room and a hunter duel has
  // a fixed delay. The handle is kept so that the first start to come can stop the countdown.
  const PVPMode mode = GameMode::pvpMode();
  if (mode == PVPMode::Tournament || (mode == PVPMode::Solo && !GameMode::isPvPOnline()))
    waiting = StartRoutine(Countdown());
  StartRoutine(LocalProfile());
  switch (mode) {
    case PVPMode::Tournament: StartRoutine(DrawOpponents(kTournamentOpponents)); break;
    case PVPMode::Solo:
      if (!GameMode::isPvPOnline()) StartRoutine(DrawOpponents(1));
      else if (GameMode::isMaster()) StartRoutine(CreateRoom());
      else StartRoutine(JoinRoom());
      break;
    case PVPMode::Hunter: StartRoutine(HunterStart()); break;
  }
}

void Board_RoomPVP::OnDestroy() {
  // Token 0 means the board never subscribed, which holds for a board that never opened an online
  // room.
  if (roomToken_) GP_PVP_Manager::onRoomChanged().Remove(roomToken_);
}

// ---- the local player and the countdown ----

engine::Routine Board_RoomPVP::Countdown() {
  if (textTimer) textTimer->gameObject().SetActive(true);
  // Counts 30 down to 0 with both ends included, and 0 stays up for a second too. That makes 31
  // waits, so the start comes about 31 seconds after the first number appears.
  for (int left = kCountdownSeconds; left >= 0; --left) {
    if (textTimer) textTimer->SetText(std::to_string(left));
    co_await engine::WaitForSeconds{1};
  }
  if (textTimer) textTimer->gameObject().SetActive(false);
  // This ends in ShowPlayer, which stops the routine held in `waiting`, and that is this one.
  // Nothing that has to run may be added after the call.
  HideAndShowPlayer();
}

engine::Routine Board_RoomPVP::LocalProfile() {
  // Without a stored id the routine first waits for the sign-in and then stores the account's id;
  // a name already stored is kept.
  if (MyId().empty()) {
    engine::WaitUntil signedIn{[] { return FirebaseAuthManager::Instance()->GetUser().has_value(); }};
    co_await signedIn;
    DataUser::SetUserID(Board_Profile::AccountId());
    if (MyName().empty()) DataUser::SetUserName(ServiceManager::GetUser().name);
  }
  engine::WaitUntil known{[] { return !MyId().empty(); }};
  co_await known;
  ShowOpponentCards(GameMode::pvpMode() != PVPMode::Tournament);
  ProfileStruct snapshot;
  snapshot.GetDataFromDisk();
  // A stored profile that yields no player gives a blank card. Name, rank and level are written
  // over it in either case, as they come from the user's data and the match progress rather than
  // from the profile.
  Player me = MatchReads::FromProfile(MyId(), snapshot).value_or(Player{});
  me.playerName = MyName();
  const PlayerPvPDatas progress = PVP_Manager::pvpDatas().value_or(PlayerPvPDatas{});
  me.rank = progress.pvpRank;
  me.level = progress.pvpLevel;
  GP_PVP_Manager::mineProfile() = me;
  if (mine) mine->Setup(me);
}

// With five cards and onlySingle set, just index 2 stays visible, the middle one.
void Board_RoomPVP::ShowOpponentCards(bool onlySingle) {
  for (std::size_t c = 0; c < allOpponents.size(); ++c) {
    if (allOpponents[c]) allOpponents[c]->gameObject().SetActive(!onlySingle || c == kSingleCard);
  }
}

// ---- drawing the opponents from the stored records ----

engine::Routine Board_RoomPVP::DrawOpponents(int count) {
  int map = GameMode::pvpMapIndex();
  // Without loaded progress the match starts from an all-zero one, and the lobby's map index is
  // replaced by a random map for that rank. Only the local `map` changes; the shared index keeps
  // its value.
  if (!PVP_Manager::pvpDatas()) {
    PVP_Manager::pvpDatas() = PlayerPvPDatas{};
    map = Map_Get_Datas::GetListMapPvPRandom(PVP_Manager::PvpRank());
  }
  // The draw routine reports through this shared count how many opponents it found, since a
  // routine has no return value here.
  auto drawn = std::make_shared<std::size_t>(0);
  engine::Routine draw = MatchReads::DrawOpponents(PVP_Manager::PvpRank(), map, static_cast<std::size_t>(count), drawn);
  co_await std::move(draw);
  // With none drawn the shared lists keep what they held and the countdown starts the match.
  if (*drawn > 0) StartRoutine(FillCards());
}

engine::Routine Board_RoomPVP::FillCards() {
  // Copied because the routine waits between cards, and the shared list may be replaced in the
  // meantime.
  const std::vector<Player> profiles = GP_PVP_Manager::listProfileOpponents();
  auto& random = engine::Random::Global();
  if (profiles.size() == 1) {
    co_await engine::WaitForSeconds{random.Range(0.0f, kSingleFillMax)};
    if (kSingleCard < allOpponents.size() && allOpponents[kSingleCard]) allOpponents[kSingleCard]->Setup(profiles[0]);
  } else {
    // With five profiles the last card fills between 2 seconds (1 + 5 × 0.2) and 20 seconds (5 + 5
    // × 3) after this point, so a quick draw finishes ahead of the countdown.
    co_await engine::WaitForSeconds{random.Range(kFillStartMin, kFillStartMax)};
    for (std::size_t p = 0; p < profiles.size() && p < allOpponents.size(); ++p) {
      co_await engine::WaitForSeconds{random.Range(kFillStepMin, kFillStepMax)};
      if (allOpponents[p]) allOpponents[p]->Setup(profiles[p]);
    }
  }
  // The countdown has to stop before the delay below, or it could run out during it and start the
  // match early. A stopped countdown never reaches its own line that hides the label, so the label
  // is hidden here.
  StopRoutine(waiting);
  if (textTimer) textTimer->gameObject().SetActive(false);
  co_await engine::WaitForSeconds{kStartDelay};
  HideAndShowPlayer();
}

engine::Routine Board_RoomPVP::HunterStart() {
  // A reference is enough here, as the list is read before the first wait. It holds what was put
  // there before the board opened.
  const std::vector<Player>& profiles = GP_PVP_Manager::listProfileOpponents();
  if (!profiles.empty() && kSingleCard < allOpponents.size() && allOpponents[kSingleCard])
    allOpponents[kSingleCard]->Setup(profiles[0]);
  co_await engine::WaitForSeconds{kStartDelay};
  HideAndShowPlayer();
}

// ---- the online duel's room ----

void Board_RoomPVP::GetRooms(std::function<void(std::optional<std::vector<Room>>)> callback) {
  FirebaseDatabaseManager::Instance()->DownloadDatabase(PvpPaths::Solos(), [callback](std::optional<Snapshot> node) {
    // The rooms are stored as a table keyed by number. The keys are dropped, so users of the list
    // must rely on the roomId inside each room, which may be unset.
    std::optional<engine::OrderedTable<Room>> rooms = Parsed<engine::OrderedTable<Room>>(node);
    if (!rooms || rooms->empty()) return callback(std::nullopt);
    std::vector<Room> list;
    for (auto& [number, room] : *rooms) list.push_back(std::move(room));
    callback(std::move(list));
  });
}

engine::Routine Board_RoomPVP::CreateRoom() {
  // Two layers of optional keep two states apart: an empty outer one means the read has not
  // answered yet, an empty inner one that it answered with no rooms.
  auto rooms = std::make_shared<std::optional<std::optional<std::vector<Room>>>>();
  GetRooms([rooms](std::optional<std::vector<Room>> found) { *rooms = std::move(found); });
  engine::WaitUntil roomsRead{[rooms] { return rooms->has_value(); }};
  co_await roomsRead;
  const std::string me = MyId();
  std::vector<Room> list = rooms->value().value_or(std::vector<Room>{});
  // Fuller rooms come first, so the master's own unstarted room with one player in it is preferred
  // to an empty one. Rooms with equal counts keep their stored order.
  std::stable_sort(list.begin(), list.end(),
                   [](const Room& a, const Room& b) { return a.players.size() > b.players.size(); });
  const auto taken = std::find_if(list.begin(), list.end(), [&](const Room& room) {
    return !room.start && room.roomId && PvpPaths::IsRoomNumber(*room.roomId) && (room.IsEmpty() || room.master == me);
  });
  const SoloBets::Stakes stakes = SoloBets::Chosen();
  const std::string name = MyName();
  // Builds the transaction's change for a given number. Everything it needs is captured by value,
  // because the change runs later than this call.
  const auto open = [me, name, stakes](const std::string& number) {
    return [number, me, name, stakes](Json& node) { return SoloRoom::Open(node, number, me, name, stakes); };
  };
  if (taken != list.end()) {
    engine::Routine opening = OpenRoom(*taken->roomId, open(*taken->roomId));
    co_await std::move(opening);
    // OpenRoom clears the current room first, so one that is set now was opened by this attempt.
    // On failure the search goes on with a new number.
    if (GP_PVP_Manager::currentRoom()) co_return;
  }
  // A new number until one is free: opening refuses a number another room holds.
  for (;;) {
    const std::string number = RandomRoomNumber();
    const Download existing(PvpPaths::Solo(number));
    engine::WaitUntil existingRead{[&existing] { return existing.Done(); }};
    co_await existingRead;
    if (!*existing.answer) break;  // no answer: no room is stored
    if (existing.answer->value().Exists()) continue;
    engine::Routine opening = OpenRoom(number, open(number));
    co_await std::move(opening);
    if (GP_PVP_Manager::currentRoom()) co_return;
    // Only a number already in use leads to another try. A free number whose opening failed ends
    // the loop, so a failing write does not repeat forever.
    break;
  }
  Debug::Log("Create room failed");
}

engine::Routine Board_RoomPVP::JoinRoom() {
  const std::string number = Board_PVP::roomId();
  // The form is checked before the number becomes part of a database path: "2222222x" or
  // "../22222222" sends the player home without a request.
  if (!PvpPaths::IsRoomNumber(number)) {
    Debug::Log("Room is null");
    BackHome();
    co_return;
  }
  const std::string me = MyId(), name = MyName();
  engine::Routine joining = OpenRoom(number, [me, name](Json& node) { return SoloRoom::Join(node, me, name); });
  co_await std::move(joining);
  if (!GP_PVP_Manager::currentRoom()) BackHome();  // no room, a full or started one, or a failed write
}

engine::Routine Board_RoomPVP::OpenRoom(std::string number, engine::database::TransactionHandler change) {
  // Both callers read an empty current room as failure, so one left from an earlier match must be
  // cleared before anything can go wrong.
  GP_PVP_Manager::currentRoom().reset();
  auto committed = std::make_shared<Json>();
  auto answer = std::make_shared<std::optional<bool>>();
  const std::string path = PvpPaths::Solo(number);
  FirebaseDatabaseManager::Instance()->TransactDatabase(
      path,
      [change, committed](Json& node) {
        // A transaction may run its change more than once when the data moves under it. Each run
        // overwrites the copy, so the last run's node is the one that remains.
        const engine::database::TransactionOutcome outcome = change(node);
        *committed = node;
        return outcome;
      },
      [answer](bool done) { *answer = done; });
  engine::WaitUntil transacted{[answer] { return answer->has_value(); }};
  co_await transacted;
  // False covers a change that was refused as well as a write that failed; the current room stays
  // empty for both.
  if (!**answer) co_return;
  engine::JsonResult<Room> room = engine::FromJson<Room>(committed->dump());
  if (!room) co_return;
  GP_PVP_Manager::currentRoom() = std::move(room.value);
  FirebaseDatabaseManager& database = *FirebaseDatabaseManager::Instance();
  // The queries go into shared statics and report to static handlers, so they do not depend on
  // this board staying alive. The board follows the room through the relay below.
  GP_PVP_Manager::queryRoom() = database.Query(path);
  GP_PVP_Manager::queryScore() = database.Query(path + "/playerScores");
  GP_PVP_Manager::queryMessage() = database.Query(PvpPaths::SoloChats(number));
  if (GP_PVP_Manager::queryRoom()) GP_PVP_Manager::queryRoom()->OnValue(&GP_PVP_Manager::QueryRoom_ValueChanged);
  if (GP_PVP_Manager::queryScore()) GP_PVP_Manager::queryScore()->OnValue(&GP_PVP_Manager::QueryScore_ValueChanged);
  if (GP_PVP_Manager::queryMessage())
    GP_PVP_Manager::queryMessage()->OnChildChanged(&GP_PVP_Manager::QueryMessage_ValueChanged);
  // The token keeps the board from subscribing twice when it opens a second room. The handler
  // holds a Ref and tests it, so a change arriving after the board is gone does nothing.
  if (!roomToken_) {
    const engine::Ref<Board_RoomPVP> self = this;
    roomToken_ = GP_PVP_Manager::onRoomChanged().Add([self](const std::optional<Room>& value) {
      if (self) self->Setup(value);
    });
  }
  // Shows the room just committed at once instead of waiting for its next change.
  Setup(GP_PVP_Manager::currentRoom());
}

void Board_RoomPVP::Setup(const std::optional<Room>& room) {
  // An empty value clears the shared room as well but leaves the cards and labels as they were.
  GP_PVP_Manager::currentRoom() = room;
  if (!room) return;
  UISetup(*room);
  if (textRoomName) textRoomName->SetText("Room: " + room->roomId.value_or(""));
  if (room->master == MyId()) {
    // For a room without players this is true, and with one ready player of two it is true as
    // well. That is why the start below also requires a full room.
    const bool allReady =
        std::all_of(room->players.begin(), room->players.end(), [](const auto& entry) { return entry.second.isReady; });
    // Only the master's board asks for the start. The transaction has no completion handler here:
    // its result comes back as a changed room with `start` set, which the last block handles on
    // both players' boards.
    if (allReady && !room->start && room->IsFull() && room->roomId) {
      FirebaseDatabaseManager::Instance()->TransactDatabase(PvpPaths::Solo(*room->roomId), &SoloRoom::MarkStarted);
    }
    engine::Show(btnCancel, !room->IsFull());
  } else {
    engine::Show(btnCancel, false);
  }
  // A started room can change again, and each change comes through here. The flag lets only the
  // first one schedule the start, so later values do not push the delay back.
  if (room->start && !isStarted) {
    isStarted = true;
    CancelInvoke(&Board_RoomPVP::StartPlay);
    Invoke(&Board_RoomPVP::StartPlay, kStartDelay);
    engine::Show(btnCancel, false);
  }
}

void Board_RoomPVP::UISetup(const Room& room) {
  const std::string me = MyId();
  if (mine) {
    const Player* own = room.players.Find(me);
    if (own) mine->Setup(*own);
  }
  for (const auto& [id, other] : room.players) {
    if (id == me) continue;
    // The shared list becomes this one opponent, replacing whatever an earlier draw or room left
    // there. The loop ends at the first player who is not the local one.
    GP_PVP_Manager::listProfileOpponents() = {other};
    if (kSingleCard < allOpponents.size() && allOpponents[kSingleCard]) allOpponents[kSingleCard]->Setup(other);
    break;
  }
}

void Board_RoomPVP::BackHome() { ScenesManager::LoadScene(ScenesManager::Scene::Home); }

// ---- the start ----

void Board_RoomPVP::StartPlay() { HideAndShowPlayer(); }

void Board_RoomPVP::HideAndShowPlayer() {
  if (anim) anim->SetTrigger("Hide");
  ShowPlayer();
}

void Board_RoomPVP::ShowPlayer() {
  if (isShowingPlayer) return;  // the countdown and the filled cards may both ask
  // Set before the stakes are tried, so a duel that is refused is not tried again while the board
  // goes away.
  isShowingPlayer = true;
  // Take reports whether the stakes were covered, and only a duel pays here. It must stay behind
  // the flag, or a second request would charge the player again.
  if (GameMode::pvpMode() == PVPMode::Solo && !SoloBets::Take(SoloBets::Chosen())) {
    BackHome();
    return;
  }
  StopRoutine(waiting);
  StartRoutine(FlyIn());
}

engine::Routine Board_RoomPVP::FlyIn() {
  if (player) {
    player->SetLocalScale(engine::Vector3::one() * ShipIntro::kScale);
    gpStateAnimPlayer = std::make_unique<Astrapod::Gameplay::GP_StateAnimPlayer>();
    gpStateAnimPlayer->Init(*player);
    const engine::Vector3 target = ShipIntro::RestingPlace();
    // Each frame covers a fifth of the distance left: 10 units become 8, then 6.4, and fall below
    // 0.01 after 31 frames. The step is per frame, so the flight's duration follows the frame
    // rate. Only x and y decide the arrival.
    for (engine::Vector3 at = player->position();
         engine::Vector2::Distance({at.x, at.y}, {target.x, target.y}) > kFlyInArrived; at = player->position()) {
      player->SetPosition(at + (target - at) * kFlyInShare);
      co_await engine::NextFrame{};
    }
    // The approach never quite reaches the target, so the last bit is set exactly, depth included.
    player->SetPosition(target);
    movePlayer = StartRoutine(ShipIntro::Sway(player, gpStateAnimPlayer.get()));
  }
  // Sent without a ship too, so the match starts even when there is nothing to fly in.
  EventDispatcherExtension::PostEvent(*this, EventID::GameStartedEvent);
  // Hiding the board ends its routines: of the sway only its first frame takes effect.
  gameObject().SetActive(false);
}

}  // namespace PVP
