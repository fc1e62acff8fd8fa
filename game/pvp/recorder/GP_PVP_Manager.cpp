/*
 * Runs the match inside a stage on three routines: one samples score and lives into the record,
 * one shows the countdown, and one refreshes the markers and ranking rows. OnEnable decides
 * whether this is a match and resets the record, Start registers the listeners and starts
 * sampling, and sampling waits for the game-started event. Opponents, room and record live in a
 * shared run state, so boards outside the stage can reach them. In an online solo room own scores
 * go out through UpdateDatas, and the other players' scores come back through the relays into
 * OnScoreChanged.
 */
#include "game/pvp/recorder/GP_PVP_Manager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Show.h"
#include "engine/services/json/Json.h"
#include "game/foundation/debug/RunState.h"
#include "game/foundation/events/EventDispatcherExtension.h"
#include "game/foundation/store/DataUser.h"
#include "game/online/access/FirebaseDatabaseManager.h"
#include "game/pvp/rules/MatchRanking.h"
#include "game/pvp/rules/MatchRecord.h"
#include "game/records/match/PVP_Manager.h"
#include "game/records/match/PvpPaths.h"
#include "game/stage/datas/GP_Datas.h"
#include "game/stage/state/GameMode.h"

namespace {

// listOpponents and listProfileOpponents are parallel: an index must name the same opponent in
// both, so change them together, as SetOpponents does.
struct MatchShared {
  std::vector<PVP::PVPPlayDatas> listOpponents;
  std::vector<PVP::Player> listProfileOpponents;
  PVP::Player mineProfile;
  std::optional<PVP::Room> currentRoom;
  std::optional<engine::database::Reference> queryRoom, queryScore, queryMessage;
  Relay<std::optional<PVP::Room>> onRoomChanged;
  Relay<engine::OrderedTable<PVP::PlayerScore>> onScoreChanged;
  Relay<PVP::PlayerChat> onMessageChanged;
  int index = 0;
  std::string recordDatas;
};

// Kept in the run state rather than in the component, so it survives the component being destroyed
// with its stage.
MatchShared& Shared() { return foundation::RunState<MatchShared>(); }

// Seconds between two ranking rows appearing, and between the last step and the event that ends
// the stage.
constexpr float kRowDelay = 0.2f;
constexpr float kEndDelay = 2;

std::string MyId() { return DataUser::userID().value_or(""); }

// Parses a listened node's value into T and hands it on; nothing for a missing or bad value.
template <class T>
std::optional<T> Parsed(const engine::database::Snapshot& snapshot) {
  if (!snapshot.Exists()) return std::nullopt;
  engine::JsonResult<T> read = engine::FromJson<T>(snapshot.RawJson());
  return read ? std::move(read.value) : std::nullopt;
}

}  // namespace

std::vector<PVP::PVPPlayDatas>& GP_PVP_Manager::listOpponents() { return Shared().listOpponents; }
std::vector<PVP::Player>& GP_PVP_Manager::listProfileOpponents() { return Shared().listProfileOpponents; }
PVP::Player& GP_PVP_Manager::mineProfile() { return Shared().mineProfile; }
std::optional<PVP::Room>& GP_PVP_Manager::currentRoom() { return Shared().currentRoom; }
std::optional<engine::database::Reference>& GP_PVP_Manager::queryRoom() { return Shared().queryRoom; }
std::optional<engine::database::Reference>& GP_PVP_Manager::queryScore() { return Shared().queryScore; }
std::optional<engine::database::Reference>& GP_PVP_Manager::queryMessage() { return Shared().queryMessage; }
Relay<std::optional<PVP::Room>>& GP_PVP_Manager::onRoomChanged() { return Shared().onRoomChanged; }
Relay<engine::OrderedTable<PVP::PlayerScore>>& GP_PVP_Manager::onScoreChanged() { return Shared().onScoreChanged; }
Relay<PVP::PlayerChat>& GP_PVP_Manager::onMessageChanged() { return Shared().onMessageChanged; }
int& GP_PVP_Manager::index() { return Shared().index; }
std::string& GP_PVP_Manager::recordDatas() { return Shared().recordDatas; }

void GP_PVP_Manager::SetOpponents(std::vector<PVP::PVPPlayDatas> records,
                                  std::vector<std::optional<PVP::Player>> profiles) {
  MatchShared& shared = Shared();
  shared.listOpponents.clear();
  shared.listProfileOpponents.clear();
  for (std::size_t p = 0; p < records.size(); ++p) {
    // A profile list shorter than the records counts as missing profiles. Records A, B, C with
    // profiles a, none, c leave A, C and a, c, still paired by index.
    if (p >= profiles.size() || !profiles[p] || !profiles[p]->playerId) continue;
    shared.listOpponents.push_back(std::move(records[p]));
    shared.listProfileOpponents.push_back(std::move(*profiles[p]));
  }
}

void GP_PVP_Manager::QueryRoom_ValueChanged(const engine::database::Snapshot& snapshot) {
  // Without a listener the snapshot is not even parsed.
  if (onRoomChanged().Empty()) return;
  // A missing or unreadable room is sent on as nullopt, so listeners hear of it; the score and
  // chat handlers below drop such snapshots instead.
  onRoomChanged().Send(Parsed<PVP::Room>(snapshot));
}

void GP_PVP_Manager::QueryScore_ValueChanged(const engine::database::Snapshot& snapshot) {
  if (onScoreChanged().Empty()) return;
  if (auto scores = Parsed<engine::OrderedTable<PVP::PlayerScore>>(snapshot)) onScoreChanged().Send(*scores);
}

void GP_PVP_Manager::QueryMessage_ValueChanged(const engine::database::Snapshot& snapshot) {
  if (onMessageChanged().Empty()) return;
  if (auto chat = Parsed<PVP::PlayerChat>(snapshot)) onMessageChanged().Send(*chat);
}

bool GP_PVP_Manager::IsOnlineSolo() { return GameMode::pvpMode() == PVPMode::Solo && GameMode::isPvPOnline(); }

void GP_PVP_Manager::OnEnable() {
  // Read once per enable and reused by Start, so both act on the same answer.
  inMatch_ = GameMode::playMode() == PlayMode::PVP;
  for (const auto& marker : allMyHealthObj) {
    // Switches the marker's parent, which hides the whole marker group outside a match; the single
    // markers are set later by IEShowScore.
    if (marker && marker->transform().parent()) marker->transform().parent()->gameObject().SetActive(inMatch_);
  }
  if (!inMatch_) return;
  isEnded = false;
  isStarted = false;
  index() = 0;
  // Starts a new record here, discarding the previous match's, before any sample or death can be
  // appended.
  recordDatas() = MatchRecord::Start();
}

void GP_PVP_Manager::Start() {
  if (!inMatch_) return;
  EventDispatcherExtension::RegisterListener(*this, EventID::GameStartedEvent, &GP_PVP_Manager::OnGameStarted);
  EventDispatcherExtension::RegisterListener(*this, EventID::OnExtraLife, &GP_PVP_Manager::OnExtraLife);
  EventDispatcherExtension::RegisterListener(*this, EventID::OnPlayerDie, &GP_PVP_Manager::OnPlayerDie);
  // The handle is kept so that OnPlayerDie can stop the sampling.
  sampling_ = StartRoutine(IEUpdateScores());
}

void GP_PVP_Manager::OnDestroy() {
  // The relays belong to the shared state and outlive this component, so its handlers are taken
  // out here. A token of 0 means nothing was added.
  if (scoreToken_) onScoreChanged().Remove(scoreToken_);
  if (messageToken_) onMessageChanged().Remove(messageToken_);
}

void GP_PVP_Manager::OnGameStarted() {
  isStarted = true;
  // A token already set means the handlers are in place, so a repeated start event does not add
  // them twice.
  if (!IsOnlineSolo() || scoreToken_) return;
  // The handlers hold a Ref and test it before each call instead of capturing a bare this.
  const engine::Ref<GP_PVP_Manager> self = this;
  scoreToken_ = onScoreChanged().Add([self](const engine::OrderedTable<PVP::PlayerScore>& scores) {
    if (self) self->OnScoreChanged(scores);
  });
  messageToken_ = onMessageChanged().Add([self](const PVP::PlayerChat& chat) {
    if (self) self->OnMessageChanged(chat);
  });
}

void GP_PVP_Manager::OnExtraLife() {
  // The penalty stops at 0: a score smaller than pointReduceDie becomes 0 rather than negative.
  GP_Datas::arenaPoints() = std::max(GP_Datas::arenaPoints() - PVP_Manager::pointReduceDie, 0);
  RestartDisplay();
}

void GP_PVP_Manager::OnPlayerDie() {
  // Sampling stops first so that no regular sample can follow the death entry in the record.
  StopRoutine(sampling_);
  StopRoutine(timer_);
  StopRoutine(showing_);
  // Must come before the two calls below, since UpdateDatas uploads what it reads from the record
  // and the offline ranking is built from it.
  MatchRecord::AppendDeath(recordDatas(), GP_Datas::arenaPoints());
  UpdateDatas();
  RestartDisplay();
}

void GP_PVP_Manager::RestartDisplay() {
  // A refresh may still be revealing rows; stopping it keeps two reveals from running over each
  // other.
  StopRoutine(showing_);
  showing_ = StartRoutine(IEShowScore());
}

engine::Routine GP_PVP_Manager::IEUpdateScores() {
  // Rows stay hidden until the game starts; this routine itself begins earlier, in Start.
  ShowRows(0);
  co_await engine::WaitUntil{[this] { return isStarted; }};
  ShowRows(listPlayerScores.size());
  timer_ = StartRoutine(UpdateTimer());
  // A play time of 60 with a step of 5, for example, would give 12 steps.
  const int steps = PVP_Manager::timePlay / PVP_Manager::timeStep;
  while (true) {
    if (isEnded) {
      // Leaves the final ranking on screen for a moment before the event is posted.
      co_await engine::WaitForSeconds{kEndDelay};
      EventDispatcherExtension::PostEvent(*this, EventID::ChallangeFailedEvent);
      co_return;
    }
    // Nothing has been played at index 0, so the first pass only draws the display. With 12 steps,
    // samples are appended at indexes 1 to 11.
    if (index() > 0) {
      MatchRecord::AppendSample(recordDatas(), GP_Datas::arenaPoints(), GP_Datas::pvpLife());
      UpdateDatas();
    }
    RestartDisplay();
    co_await engine::WaitForSeconds{static_cast<float>(PVP_Manager::timeStep)};
    // The flag is set here and acted on at the top of the next pass; UpdateTimer watches the same
    // flag.
    if (++index() == steps) isEnded = true;
  }
}

engine::Routine GP_PVP_Manager::UpdateTimer() {
  if (!textTimer) co_return;
  textTimer->gameObject().SetActive(true);
  int counter = PVP_Manager::timePlay;
  while (true) {
    // The end is decided by isEnded and not by the counter, so "0" is written explicitly and left
    // for one second.
    if (isEnded) {
      textTimer->SetText("0");
      co_await engine::WaitForSecondsRealtime{1};
      textTimer->gameObject().SetActive(false);
      co_return;
    }
    textTimer->SetText(std::to_string(--counter));
    co_await engine::WaitForSecondsRealtime{1};
  }
}

engine::Routine GP_PVP_Manager::IEShowScore() {
  for (std::size_t j = 0; j < allMyHealthObj.size(); ++j) {
    // Markers stand for lost lives, so with 2 lives left, markers 0 and 1 are hidden and marker 2
    // is shown.
    engine::Show(allMyHealthObj[j], static_cast<int>(j) >= GP_Datas::pvpLife());
  }
  std::size_t shown = 0;
  if (IsOnlineSolo()) {
    // Online, OnScoreChanged has already filled the rows from playersSave; here only the rows
    // beyond the number of known players are hidden.
    shown = std::min(playersSave.size(), listPlayerScores.size());
    for (std::size_t r = shown; r < listPlayerScores.size(); ++r) {
      if (listPlayerScores[r]) listPlayerScores[r]->gameObject().SetActive(false);
    }
  } else {
    // Offline, the local player's current state is ranked with the opponents' records, taken at
    // the same time step through index().
    std::vector<PVP::PlayerScore> entries = MatchRanking::Entries(
        {MyId(), DataUser::userName().value_or(""), GP_Datas::arenaPoints(), GP_Datas::pvpLife(), recordDatas()},
        listOpponents(), listProfileOpponents(), index());
    MatchRanking::Order(entries);
    // More entries than rows are cut off after ordering, so the lowest placed ones are left out.
    shown = std::min(entries.size(), listPlayerScores.size());
    for (std::size_t r = 0; r < listPlayerScores.size(); ++r) {
      if (!listPlayerScores[r]) continue;
      listPlayerScores[r]->gameObject().SetActive(r < shown);
      if (r < shown) listPlayerScores[r]->Setup(entries[r], static_cast<int>(r), entries[r].playerId == MyId());
    }
  }
  // The rows' Setup reorders the siblings: show them by their list, as laid out.
  const std::vector<engine::Ref<PVP::PlayerItemPVP>> rows = listPlayerScores;
  // The first row appears at once and the others 0.2 s apart, so three rows start at 0, 0.2 and
  // 0.4 s. The copied list keeps its order across these waits.
  for (std::size_t r = 0; r < shown; ++r) {
    if (r > 0) co_await engine::WaitForSeconds{kRowDelay};
    if (rows[r]) rows[r]->Show();
  }
}

void GP_PVP_Manager::ShowRows(std::size_t count) {
  // Rows below count are shown and the rest hidden, so 0 hides the whole list.
  for (std::size_t r = 0; r < listPlayerScores.size(); ++r) {
    if (listPlayerScores[r]) listPlayerScores[r]->gameObject().SetActive(r < count);
  }
}

void GP_PVP_Manager::UpdateDatas() {
  std::optional<PVP::Room>& room = currentRoom();
  // Offline matches and rooms without an id have nowhere to upload to.
  if (!IsOnlineSolo() || !room || !room->roomId) return;
  const std::string me = MyId();
  // The room's entry mirrors the record's last entry and length, so the room can tell when the
  // record is finished.
  const MatchRecord::Entry last = MatchRecord::ReadAt(recordDatas(), MatchRecord::kCompleteEntries);
  // A reference into the shared room, so the local copy changes along with the uploaded one.
  PVP::PlayerScore& mine = room->playerScores[me];
  mine.scores = last.score;
  mine.life = last.life;
  mine.dataLength = last.dataLength;
  // Sends the whole entry, including the fields not changed here.
  FirebaseDatabaseManager::Instance()->UploadDatabase(PvpPaths::SoloScore(*room->roomId, me), engine::ToJson(mine));
}

void GP_PVP_Manager::OnScoreChanged(const engine::OrderedTable<PVP::PlayerScore>& scores) {
  // Merged into the saved scores instead of replacing them, so a player absent from this update
  // keeps the last known score. An entry without a playerId is filed under its table key.
  for (const auto& [key, score] : scores) playersSave[score.playerId.value_or(key)] = score;
  std::vector<PVP::PlayerScore> entries;
  for (const auto& [id, score] : playersSave) entries.push_back(score);
  // playersSave iterates by id and the sort is stable, so ties stay in id order: a 50, b 80, c 50
  // becomes b, a, c. Equal scores therefore do not swap places between updates.
  std::stable_sort(entries.begin(), entries.end(),
                   [](const PVP::PlayerScore& a, const PVP::PlayerScore& b) { return a.scores > b.scores; });
  for (std::size_t r = 0; r < entries.size(); ++r) {
    const std::string id = entries[r].playerId.value_or("");
    // A player keeps the row that already carries their id; only a new player takes the first row
    // with an empty id.
    auto row = std::find_if(listPlayerScores.begin(), listPlayerScores.end(),
                            [&](const auto& item) { return item && item->id == id; });
    if (row == listPlayerScores.end()) {
      row = std::find_if(listPlayerScores.begin(), listPlayerScores.end(),
                         [](const auto& item) { return item && item->id.empty(); });
    }
    // With no matching or free row left the player is skipped, but stays in playersSave.
    if (row == listPlayerScores.end()) continue;
    (*row)->gameObject().SetActive(true);
    (*row)->Setup(entries[r], static_cast<int>(r), id == MyId());
  }
}

void GP_PVP_Manager::OnMessageChanged(const PVP::PlayerChat& chat) {
  const auto row = std::find_if(listPlayerScores.begin(), listPlayerScores.end(),
                                [&](const auto& item) { return item && item->id == chat.playerId.value_or(""); });
  // A message whose sender has no row is dropped.
  if (row != listPlayerScores.end()) (*row)->ShowMessage(chat.message.value_or(""));
}
