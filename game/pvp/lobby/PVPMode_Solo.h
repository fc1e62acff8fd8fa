#pragma once
// The solo panel of the match lobby: the player chooses the stakes of a duel in coins, gems
// and match medals (never one above the balance), then creates a room another player joins by
// its number, joins a room by its number, or flies a world duel against one stored record. The
// panel only prepares: the room board of the match stage makes, joins and starts the room with
// the stakes in SoloBets::Chosen(); joining here adds the player to the room in one transaction.
//
//   solo.ResetBets();          // each showing of the lobby: 500 coins, 0 gems, 0 medals
//   solo.OnChangeText("12345678");
//   solo.OnPressedButtonLoadRoom();  // reads the room, shows its stakes and its master
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/render/TextLabel.h"
#include "game/online/boards/AwaitAnswer.h"
#include "game/pvp/rules/SoloBets.h"
#include "game/records/match/PvpRecords.h"

class Board_PVPView;
class Popup_Notices;
namespace PVP {
class PVP_Player;
}

class PVPMode_Solo : public engine::Component {
 public:
  enum class Bet { Coins, Gems, Medals };

  // ---- scene data ----
  engine::Ref<Board_PVPView> board;                            // its loading cover and the stage start
  std::array<engine::Ref<engine::TextLabel>, 3> textBets;      // by Bet
  engine::Ref<engine::GameObject> popupJoin, popupRoom;        // typing the number; the room's information
  engine::Ref<engine::TextLabel> inputRoomId;                  // shows the number as typed
  std::array<engine::Ref<engine::TextLabel>, 3> textRoomBets;  // the room's stakes, by Bet
  engine::Ref<PVP::PVP_Player> masterCard;
  engine::Ref<Popup_Notices> popupNoStakes;  // the balances do not cover the stakes

  // ---- run time: the chosen entry of each bet table ----
  int betCoins = 0, betGems = 0, betMedals = 0;

  // The panel opens without its popups.
  void OnEnable() override;
  void ResetBets();
  void OnPressedButtonBetByCoins(int amount);
  void OnPressedButtonBetByGems(int amount);
  void OnPressedButtonBetByPvPMedals(int amount);

  void OnPressedButtonCreateRoom();
  void OnPressedButtonJoinWorldRoom();
  void OnPressedButtonJoinRoom();
  void OnChangeText(const std::string& text);
  void OnPressedButtonLoadRoom();
  void OnPressedButtonAcceptJoinRoom();
  void OnPressedButtonCloseCreateRoom();
  void OnPressedButtonCloseRoom();

 private:
  int& IndexOf(Bet bet);
  // Moves the bet's entry by `amount`; an entry above the balance is not taken.
  void OnChangeBet(Bet bet, int amount);
  void ShowBet(Bet bet);
  void ShowRoomBets(const PVP::Room& room);
  // The stakes are held: the match stage may start; otherwise the notice says why not.
  bool HoldsStakes(const SoloBets::Stakes& stakes);
  // Reads the room of a checked number under the loading cover; EndRoomStep lifts the cover.
  engine::Routine ReadRoom(std::string number, std::shared_ptr<AwaitAnswer::Answer<std::optional<PVP::Room>>> room);
  void EndRoomStep();
  engine::Routine IELoadRoom(std::string number);
  engine::Routine IEAcceptRoom(std::string number);

  bool busy_ = false;  // a room is being read or joined
};
