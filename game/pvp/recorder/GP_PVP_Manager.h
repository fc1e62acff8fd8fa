#pragma once
// The in-stage match recorder: in a match stage it samples the score and the lives every
// time step into the match record, takes the score penalty of a lost life, shows the
// countdown and the live ranking against the opponents (replayed from their records, or, in
// an online solo room, the room's live scores, which it also uploads), and ends the stage
// 2 s after the last step with ChallangeFailedEvent. Outside a match it does nothing.
//
// The match's shared state (the statics) outlives the stage scene: the room board and the
// lobby fill it before the stage, the results read it after.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/render/TextLabel.h"
#include "engine/services/database/Reference.h"
#include "engine/services/database/Snapshot.h"
#include "game/pvp/recorder/PlayerItemPVP.h"
#include "game/pvp/recorder/Relay.h"
#include "game/records/match/PvpRecords.h"

class GP_PVP_Manager : public engine::Component {
 public:
  // ---- the match's shared state ----
  static std::vector<PVP::PVPPlayDatas>& listOpponents();   // in the order drawn
  static std::vector<PVP::Player>& listProfileOpponents();  // at the same places
  static PVP::Player& mineProfile();
  static std::optional<PVP::Room>& currentRoom();  // the online solo room; none otherwise
  static std::optional<engine::database::Reference>& queryRoom();
  static std::optional<engine::database::Reference>& queryScore();
  static std::optional<engine::database::Reference>& queryMessage();
  static Relay<std::optional<PVP::Room>>& onRoomChanged();
  static Relay<engine::OrderedTable<PVP::PlayerScore>>& onScoreChanged();
  static Relay<PVP::PlayerChat>& onMessageChanged();
  static int& index();                // time steps completed in the current match
  static std::string& recordDatas();  // the local player's record so far

  // Sets the opponents of the next match; a record whose profile is missing is dropped
  // with it, so every opponent shown has a name and an id.
  static void SetOpponents(std::vector<PVP::PVPPlayDatas> records, std::vector<std::optional<PVP::Player>> profiles);

  // Listener handlers of the room node, its "/playerScores" and a child of its "/playerChats".
  static void QueryRoom_ValueChanged(const engine::database::Snapshot& snapshot);
  static void QueryScore_ValueChanged(const engine::database::Snapshot& snapshot);
  static void QueryMessage_ValueChanged(const engine::database::Snapshot& snapshot);

  // ---- laid out in the scene ----
  std::vector<engine::Ref<PVP::PlayerItemPVP>> listPlayerScores;  // as many as a match's players
  std::vector<engine::Ref<engine::GameObject>> allMyHealthObj;    // marker j: life j is lost
  engine::Ref<engine::TextLabel> textTimer;

  bool isStarted = false;
  bool isEnded = false;
  std::map<std::string, PVP::PlayerScore> playersSave;  // last live score of each room player

  void OnEnable() override;
  void Start() override;
  void OnDestroy() override;

  void OnScoreChanged(const engine::OrderedTable<PVP::PlayerScore>& scores);
  void OnMessageChanged(const PVP::PlayerChat& chat);
  void UpdateDatas();

 private:
  static bool IsOnlineSolo();
  void OnGameStarted();
  void OnExtraLife();
  void OnPlayerDie();
  void RestartDisplay();
  engine::Routine IEUpdateScores();
  engine::Routine UpdateTimer();
  engine::Routine IEShowScore();
  void ShowRows(std::size_t count);

  bool inMatch_ = false;
  engine::RoutineHandle sampling_, timer_, showing_;
  int scoreToken_ = 0, messageToken_ = 0;
};
