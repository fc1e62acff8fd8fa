#pragma once
// The match's waiting room over the stage, shown by the stage display in place of the begin
// board: the local player's card and the opponents' cards. It finds the opponents by the
// match kind (records drawn for a tournament or an offline duel, the solo room created or
// joined online, the hunted player the lobby chose), then flies the ship in and starts the
// match with GameStartedEvent. It fills the match's shared state (GP_PVP_Manager's statics)
// that the recorder and the results read.
//
// A tournament or offline duel starts 2 s after its cards are filled or when the 30 s
// countdown runs out, whichever comes first; an online duel 2 s after its room is started; a
// hunter duel 2 s after the board opens. The start runs once per match.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/render/TextLabel.h"
#include "engine/services/database/Reference.h"
#include "engine/services/database/Snapshot.h"
#include "game/pvp/player_card/PVP_Player.h"
#include "game/records/match/PvpRecords.h"
#include "game/stage/datas/GP_StateAnimPlayer.h"

namespace PVP {

class Board_RoomPVP : public engine::Component {
 public:
  static constexpr int kTournamentOpponents = 5;
  static constexpr int kCountdownSeconds = 30;
  static constexpr std::size_t kSingleCard = 2;  // the card of the one-opponent kinds
  static constexpr float kStartDelay = 2;

  // ---- laid out in the template ----
  engine::Ref<engine::anim::Animator> anim;  // triggers "Action" (open) and "Hide" (close)
  engine::Ref<engine::Transform> player;     // the ship; the run's ship when unset
  engine::Ref<engine::TextLabel> textTimer, textRoomName;
  engine::Ref<PVP_Player> mine;
  std::vector<engine::Ref<PVP_Player>> allOpponents;  // at least 5
  engine::Ref<engine::GameObject> btnCancel;          // the room master's

  bool isStarted = false;        // the room's start was seen
  bool isShowingPlayer = false;  // the start ran (once per match)

  void OnEnable() override;
  void OnDestroy() override;

  // Applies a value of the online room (the room relay's subscriber).
  void Setup(const std::optional<Room>& room);
  // Fills the cards from a room.
  void UISetup(const Room& room);
  // Closes the board and flies the ship in (2 s after the room started).
  void StartPlay();
  // Takes a duel's stakes (back home, taking nothing, when the wallet cannot cover them) and
  // flies the ship in; at its place the match starts and the board hides.
  void ShowPlayer();

  // Every solo room, or none when there is none or it cannot be read.
  static void GetRooms(std::function<void(std::optional<std::vector<Room>>)> callback);

 private:
  engine::Routine Countdown();
  engine::Routine LocalProfile();
  engine::Routine DrawOpponents(int count);
  engine::Routine FillCards();
  engine::Routine HunterStart();
  engine::Routine CreateRoom();
  engine::Routine JoinRoom();
  engine::Routine OpenRoom(std::string path, engine::database::TransactionHandler change);
  engine::Routine FlyIn();
  void HideAndShowPlayer();
  void ShowOpponentCards(bool onlySingle);
  void BackHome();

  engine::RoutineHandle waiting, movePlayer;
  std::unique_ptr<Astrapod::Gameplay::GP_StateAnimPlayer> gpStateAnimPlayer;
  int roomToken_ = 0;
};

}  // namespace PVP
