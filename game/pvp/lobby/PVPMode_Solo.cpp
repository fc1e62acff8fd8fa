/*
 * Turns the solo panel's presses into shared stakes, GameMode flags and a stage start. Each bet is
 * an index into its own table, and ShowBet copies the chosen entry into SoloBets::Chosen() and
 * onto the label. Create and world duel check the balances, set the flags and load the stage at
 * once. Joining takes two routines run on the board: IELoadRoom shows the room, then IEAcceptRoom
 * reads it again and adds the player. Both put ReadRoom and EndRoomStep around their work, and
 * busy_ turns away create, world, load and accept presses in between.
 */
#include "game/pvp/lobby/PVPMode_Solo.h"

#include <memory>
#include <optional>
#include <utility>

#include "engine/core/Show.h"
#include "game/foundation/helpers/NumberText.h"
#include "game/foundation/store/DataUser.h"
#include "game/home/notices/Popup_Notices.h"
#include "game/online/access/FirebaseDatabaseManager.h"
#include "game/pvp/lobby/Board_PVPView.h"
#include "game/pvp/lobby_state/Board_PVP.h"
#include "game/pvp/lobby_state/MatchReads.h"
#include "game/pvp/player_card/PVP_Player.h"
#include "game/pvp/rules/SoloBets.h"
#include "game/pvp/rules/SoloRoom.h"
#include "game/records/match/PvpPaths.h"
#include "game/stage/state/GameMode.h"

namespace {

using AwaitAnswer::Answer;
using Bet = PVPMode_Solo::Bet;

constexpr std::array<Bet, 3> kBets{Bet::Coins, Bet::Gems, Bet::Medals};

const std::array<int, 6>& TableOf(Bet bet) {
  switch (bet) {
    case Bet::Coins: return SoloBets::allBetCoinValues;
    case Bet::Gems: return SoloBets::allBetGemValues;
    case Bet::Medals: break;
  }
  return SoloBets::allBetMedalValues;
}

// Returns a reference, so the same lookup fills a local Stakes in OnChangeBet and writes into the
// shared SoloBets::Chosen() in ShowBet.
int& AmountOf(SoloBets::Stakes& stakes, Bet bet) {
  switch (bet) {
    case Bet::Coins: return stakes.coins;
    case Bet::Gems: return stakes.gems;
    case Bet::Medals: break;
  }
  return stakes.medals;
}

}  // namespace

int& PVPMode_Solo::IndexOf(Bet bet) {
  switch (bet) {
    case Bet::Coins: return betCoins;
    case Bet::Gems: return betGems;
    case Bet::Medals: break;
  }
  return betMedals;
}

void PVPMode_Solo::OnEnable() {
  engine::Show(popupJoin, false);
  engine::Show(popupRoom, false);
}

// ---- the bets ----

void PVPMode_Solo::ResetBets() {
  for (Bet bet : kBets) {
    IndexOf(bet) = 0;
    ShowBet(bet);
  }
}

void PVPMode_Solo::OnPressedButtonBetByCoins(int amount) { OnChangeBet(Bet::Coins, amount); }
void PVPMode_Solo::OnPressedButtonBetByGems(int amount) { OnChangeBet(Bet::Gems, amount); }
void PVPMode_Solo::OnPressedButtonBetByPvPMedals(int amount) { OnChangeBet(Bet::Medals, amount); }

void PVPMode_Solo::OnChangeBet(Bet bet, int amount) {
  int& index = IndexOf(bet);
  const int next = SoloBets::Step(index, amount);
  // Only the changed currency is tested; the other two stay zero, so a shortage of gems cannot
  // block a step in coins.
  SoloBets::Stakes alone{0, 0, 0};
  AmountOf(alone, bet) = TableOf(bet)[static_cast<std::size_t>(next)];
  // A lower entry is taken without asking the balance, so a bet can come down even after the
  // balance has dropped. With 4999 coins, a step from 2000 to 5000 is refused: the index stays and
  // ShowBet writes 2,000 again.
  if (next < index || SoloBets::Covers(alone)) index = next;
  ShowBet(bet);
}

void PVPMode_Solo::ShowBet(Bet bet) {
  const int amount = TableOf(bet)[static_cast<std::size_t>(IndexOf(bet))];
  AmountOf(SoloBets::Chosen(), bet) = amount;
  engine::SetText(textBets[static_cast<std::size_t>(bet)], NumberText::Format(amount, "###,###,##0"));
}

bool PVPMode_Solo::HoldsStakes(const SoloBets::Stakes& stakes) {
  if (SoloBets::Covers(stakes)) return true;
  if (popupNoStakes) popupNoStakes->SetPopup({}, {}, true);
  return false;
}

// ---- the three ways to play ----

void PVPMode_Solo::OnPressedButtonCreateRoom() {
  // HoldsStakes is asked last because it opens the notice, which must not appear for a press that
  // is ignored anyway.
  if (busy_ || !board || !HoldsStakes(SoloBets::Chosen())) return;
  GameMode::isPvPOnline() = true;
  GameMode::isMaster() = true;
  board->LoadSceneGame();
}

void PVPMode_Solo::OnPressedButtonJoinWorldRoom() {
  if (busy_ || !board || !HoldsStakes(SoloBets::Chosen())) return;
  // isMaster is not touched here and keeps the value of an earlier press.
  GameMode::isPvPOnline() = false;
  board->LoadSceneGame();
}

void PVPMode_Solo::OnPressedButtonJoinRoom() {
  // Accepting a room does not set these flags again; the stage later starts with the values given
  // here.
  GameMode::isPvPOnline() = true;
  GameMode::isMaster() = false;
  // Clears the number of an earlier try, so Load does nothing until a new one is typed.
  OnChangeText({});
  engine::Show(popupJoin, true);
}

void PVPMode_Solo::OnChangeText(const std::string& text) {
  Board_PVP::roomId() = text;
  engine::SetText(inputRoomId, text);
}

void PVPMode_Solo::OnPressedButtonCloseCreateRoom() { engine::Show(popupJoin, false); }

void PVPMode_Solo::OnPressedButtonCloseRoom() { engine::Show(popupRoom, false); }

// ---- a room by its number ----

void PVPMode_Solo::OnPressedButtonLoadRoom() {
  if (Board_PVP::roomId().empty() || busy_ || !board) return;
  engine::Show(popupJoin, false);
  // Runs on the board, so leaving the panel cannot strand the loading cover.
  board->StartRoutine(IELoadRoom(Board_PVP::roomId()));
}

void PVPMode_Solo::OnPressedButtonAcceptJoinRoom() {
  if (busy_ || !board) return;
  board->StartRoutine(IEAcceptRoom(Board_PVP::roomId()));
}

void PVPMode_Solo::ShowRoomBets(const PVP::Room& room) {
  const std::array<std::pair<const char*, int>, 3> stakes{
      {{"<sprite=0>", room.coins}, {"<sprite=1>", room.gems}, {"<sprite=13>", room.medals}}};
  for (std::size_t i = 0; i < stakes.size(); ++i)
    engine::SetText(textRoomBets[i], stakes[i].first + NumberText::Format(stakes[i].second, "###,##0"));
}

engine::Routine PVPMode_Solo::ReadRoom(std::string number,
                                       std::shared_ptr<AwaitAnswer::Answer<std::optional<PVP::Room>>> room) {
  busy_ = true;
  board->SetLoading(true);
  engine::Routine read = MatchReads::ReadRecord<PVP::Room>(PvpPaths::Solo(number), room);
  co_await std::move(read);
}

// Has to run on each path that went through ReadRoom, or the cover stays up and busy_ keeps
// blocking the buttons.
void PVPMode_Solo::EndRoomStep() {
  board->SetLoading(false);
  busy_ = false;
}

// The number is taken by value because the routine waits for answers while OnChangeText can still
// rewrite Board_PVP::roomId().
engine::Routine PVPMode_Solo::IELoadRoom(std::string number) {
  // A typed number becomes a path only when it is one; anything else reads nothing.
  if (!PvpPaths::IsRoomNumber(number)) co_return;
  auto room = std::make_shared<Answer<std::optional<PVP::Room>>>();
  engine::Routine read = ReadRoom(number, room);
  co_await std::move(read);
  // Without a room the labels and the card keep their old content, and the popup stays closed.
  if (room->value) {
    // The room's own stakes, also for a room that is full or started (accepting it does nothing).
    ShowRoomBets(*room->value);
    auto master = std::make_shared<Answer<std::optional<PVP::Player>>>();
    engine::Routine reading = MatchReads::ReadPlayer(room->value->master.value_or(""), master);
    co_await std::move(reading);
    if (masterCard) masterCard->Setup(master->value);
  }
  EndRoomStep();
  if (room->value) engine::Show(popupRoom, true);
}

engine::Routine PVPMode_Solo::IEAcceptRoom(std::string number) {
  // Returns before ReadRoom, so there is no cover or busy_ to undo.
  if (!PvpPaths::IsRoomNumber(number)) co_return;
  auto room = std::make_shared<Answer<std::optional<PVP::Room>>>();
  engine::Routine read = ReadRoom(number, room);
  co_await std::move(read);
  const std::string me = DataUser::userID().value_or("");
  // The fresh read decides, since the room may have changed while its popup was open. A member may
  // re-enter a full room; a newcomer needs a room with somebody in it and a place left. A started
  // room refuses both.
  const bool joinable = room->value && !room->value->start &&
                        (room->value->players.Contains(me) || (!room->value->IsEmpty() && !room->value->IsFull()));
  bool joined = false;
  if (joinable && HoldsStakes(SoloBets::OfRoom(*room->value))) {
    // One transaction: two players taking the last place at once cannot both get it.
    auto written = std::make_shared<Answer<bool>>();
    // The update holds copies of the id and name, and the callback shares ownership of the answer,
    // so neither leans on this routine's locals.
    FirebaseDatabaseManager::Instance()->TransactDatabase(
        PvpPaths::Solo(number),
        [me, name = DataUser::userName().value_or("")](engine::database::Json& node) {
          return SoloRoom::Join(node, me, name);
        },
        AwaitAnswer::Filling(written));
    engine::WaitUntil answered{[written] { return written->done; }};
    co_await answered;
    joined = written->value;
  }
  // Ends the step before looking at the result, so a refused join lifts the cover too.
  EndRoomStep();
  if (!joined) co_return;
  // The room's stakes replace the player's own bets, and must do so before the stage starts with
  // them.
  SoloBets::Chosen() = SoloBets::OfRoom(*room->value);
  engine::Show(popupRoom, false);
  board->LoadSceneGame();
}
