/*
 * Drives the solo panel through a whole lobby: SoloRun opens the board, picks the solo mode and
 * sets the balances, and the tests then press the panel's handlers directly. Results are read from
 * the labels, the popups, SoloBets::Chosen(), the GameMode flags and the stored room. Room tests
 * write a room with PutRoom, type its number with Type and run the lobby until the cover or popup
 * reaches the awaited state. The board's isQuiting stands for a started stage.
 */
#include "game/pvp/lobby/PVPMode_Solo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/services/json/Json.h"
#include "game/foundation/store/DataUser.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/home/notices/Popup_Notices.h"
#include "game/pvp/lobby/LobbyRun_test.h"
#include "game/pvp/lobby_state/Board_PVP.h"
#include "game/pvp/player_card/PVP_Player.h"
#include "game/pvp/rules/SoloBets.h"
#include "game/records/match/PvpPaths.h"
#include "game/stage/state/GameMode.h"

namespace {

using Bet = PVPMode_Solo::Bet;
using pvp_lobby_test::LobbyRun;

// The lobby ready on its solo panel, the player holding `coins`, `gems` and `medals`.
struct SoloRun : LobbyRun {
  explicit SoloRun(int coins = 100000, int gems = 1000, int medals = 1000) {
    PlayerPreferences::SetInt("FIRST_OPEN_PVP", 1);
    Open();
    EXPECT_TRUE(board->isReadyToPlay);
    board->OnPressedButtonPVPModeSolos();
    solo = board->solo.get();
    // Set after the lobby is open, so a test begins with exactly the balances it asked for.
    GameDatas::SetCoins(coins);
    GameDatas::SetGems(gems);
    GameDatas::SetPvPMedal(medals);
  }
  // A room "master" made, with the master's public profile; `joined` the second player's id.
  void PutRoom(const std::string& number, bool started = false, const std::string& joined = {}) {
    // The stakes 2000, 10 and 30 differ from the 500, 0 and 0 of a reset panel, so finding them in
    // SoloBets::Chosen() shows that they were taken from the room.
    PVP::Room room;
    room.roomId = number;
    room.master = "master";
    room.coins = 2000;
    room.gems = 10;
    room.medals = 30;
    room.max = 2;
    room.start = started;
    // An empty `joined` is skipped and leaves the master alone with one place open; any other id
    // fills the room, as max is 2.
    for (const std::string& id : {std::string("master"), joined}) {
      if (id.empty()) continue;
      room.players[id] = PVP::Player(id, "Pilot " + id, 0, 0, 0, 1, 0, 0, 0);
      room.playerScores[id] = PVP::PlayerScore(id, "Pilot " + id, 0);
      room.playerChats[id] = PVP::PlayerChat(id, "Pilot " + id, std::nullopt);
    }
    Put(PvpPaths::Solo(number), engine::ToJson(room));
    Put("Data-Users/master/profile", R"({"KeyString": {"PlayerName": "Mara"}, "KeyInt": {"AvatarId": 2}})");
    Put(PvpPaths::UserDatas("master"), R"({"pvpRank": 3, "pvpLevel": 1})");
  }
  // The press has to come first: it opens the join popup and clears the number, which would wipe a
  // text typed before it.
  void Type(const std::string& number) {
    solo->OnPressedButtonJoinRoom();
    solo->OnChangeText(number);
  }
  bool Loading() const { return board->rankLoading->activeSelf(); }
  bool RoomShown() const { return solo->popupRoom->activeSelf(); }
  std::string BetText(Bet bet) const { return solo->textBets[static_cast<std::size_t>(bet)]->text(); }

  PVPMode_Solo* solo = nullptr;
};

// Each case presses one currency's buttons from the first entry. With 4999 coins the first press
// reaches 2000 and the second is refused at 5000; with 5000 the same two presses end on 5000,
// because an equal balance covers the stake.
TEST(PvpSoloBets, AStepMovesWithinTheTableAndNeverToAStakeAboveTheBalance) {
  const struct {
    const char* name;
    Bet bet;
    int balance;
    std::vector<int> presses;
    int amount;
    const char* shown;
  } cases[] = {
      {"coins stay at 500 below the first entry", Bet::Coins, 100000, {-1}, 500, "500"},
      {"coins stop at the last entry", Bet::Coins, 100000, {1, 1, 1, 1, 1, 1, 1}, 50000, "50,000"},
      {"coins above the balance are not taken", Bet::Coins, 4999, {1, 1}, 2000, "2,000"},
      {"the coin balance exactly covers", Bet::Coins, 5000, {1, 1}, 5000, "5,000"},
      {"down is always open", Bet::Coins, 2000, {1, -1}, 500, "500"},
      {"no gems, no gem stake", Bet::Gems, 0, {1}, 0, "0"},
      {"gems", Bet::Gems, 60, {1, 1, 1, 1}, 50, "50"},
      {"medals", Bet::Medals, 200, {1, 1, 1, 1, 1}, 200, "200"},
      {"medals back down", Bet::Medals, 1000, {1, 1, -1}, 30, "30"},
  };
  SoloRun run;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one lobby, so each starts by returning to the first entries. The reset does
    // not look at the balance left by the case before.
    run.solo->ResetBets();
    // The currencies not under test get ample balances, so only the one named by the case can hold
    // a step back.
    GameDatas::SetCoins(c.bet == Bet::Coins ? c.balance : 100000);
    GameDatas::SetGems(c.bet == Bet::Gems ? c.balance : 1000);
    GameDatas::SetPvPMedal(c.bet == Bet::Medals ? c.balance : 1000);
    for (int press : c.presses) {
      if (c.bet == Bet::Coins) run.solo->OnPressedButtonBetByCoins(press);
      if (c.bet == Bet::Gems) run.solo->OnPressedButtonBetByGems(press);
      if (c.bet == Bet::Medals) run.solo->OnPressedButtonBetByPvPMedals(press);
    }
    const SoloBets::Stakes& chosen = SoloBets::Chosen();
    // The stake and its label are checked separately, since the stage uses the first and the
    // player sees the second.
    EXPECT_EQ(c.bet == Bet::Coins ? chosen.coins : c.bet == Bet::Gems ? chosen.gems : chosen.medals, c.amount);
    EXPECT_EQ(run.BetText(c.bet), c.shown);
  }
}

TEST(PvpSoloBets, EachShowingOfTheLobbyResetsTheStakes) {
  SoloRun run;
  // One press may move several entries: 3 goes from 500 past 2000 and 5000 to 10,000.
  run.solo->OnPressedButtonBetByCoins(3);
  run.solo->OnPressedButtonBetByGems(2);
  run.solo->OnPressedButtonBetByPvPMedals(1);
  EXPECT_EQ(run.BetText(Bet::Coins), "10,000");
  run.board->CloseBoard();
  run.Open();
  // The indexes do not go below 0, so a sum of 0 means that all three are back at the first entry.
  EXPECT_EQ(run.solo->betCoins + run.solo->betGems + run.solo->betMedals, 0);
  EXPECT_EQ(SoloBets::Chosen().coins, 500);
  EXPECT_EQ(SoloBets::Chosen().gems, 0);
  EXPECT_EQ(SoloBets::Chosen().medals, 0);
  EXPECT_EQ(run.BetText(Bet::Coins), "500");
}

TEST(PvpSoloRoom, OnlyANumberOfEightAsciiDigitsIsRead) {
  // 87654321 has the right form but no stored room; the other refused entries fail on length, a
  // letter, a leading space or a character outside ASCII. The last literal is split in two because
  // a hex escape would otherwise swallow the digits after it.
  const struct {
    const char* typed;
    bool shown;
  } cases[] = {{"12345678", true},
               {"87654321", false},
               {"1234567", false},
               {"123456789", false},
               {"1234567a", false},
               {" 12345678", false},
               {"\xef\xbc\x91"
                "2345678",
                false}};
  SoloRun run;
  // Rooms stored where a number of the wrong form would lead.
  for (const char* stored : {"12345678", "1234567", "123456789", "1234567a"}) run.PutRoom(stored);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    // Closes the popup of the case before, which would otherwise count as shown for this one.
    run.solo->OnPressedButtonCloseRoom();
    run.Type(c.typed);
    run.solo->OnPressedButtonLoadRoom();
    // Load closes the join popup for any text that is not empty, before the form of the number is
    // checked.
    EXPECT_FALSE(run.solo->popupJoin->activeSelf());
    run.RunUntil([&] { return !run.Loading(); });
    EXPECT_EQ(run.RoomShown(), c.shown);
    EXPECT_FALSE(run.Loading());
  }
  // What the room shows: its stakes and its master.
  EXPECT_EQ(run.solo->textRoomBets[0]->text(), "<sprite=0>2,000");
  // Only the first case found a room, and the later ones left its labels and card untouched.
  EXPECT_EQ(run.solo->textRoomBets[1]->text(), "<sprite=1>10");
  EXPECT_EQ(run.solo->textRoomBets[2]->text(), "<sprite=13>30");
  EXPECT_EQ(run.solo->masterCard->id, "master");
  // An empty number does nothing: the join popup stays.
  run.Type("");
  run.solo->OnPressedButtonLoadRoom();
  EXPECT_TRUE(run.solo->popupJoin->activeSelf());
}

TEST(PvpSoloRoom, AcceptJoinsAnOpenRoomInOneTransactionWithTheRoomsStakes) {
  // "full" holds the master and another player, while "member already" fills the same two places
  // with the player and is still let in. "stakes not held" is one coin short of the room's 2000
  // and is the only case that opens the notice.
  const struct {
    const char* name;
    bool started;
    std::string second;  // the room's second player, if any ("me": the player)
    int coins;
    bool entered, notice;
  } cases[] = {{"open", false, "", 100000, true, false},
               {"member already", false, "me", 100000, true, false},
               {"full", false, "other", 100000, false, false},
               {"started", true, "", 100000, false, false},
               {"stakes not held", false, "", 1999, false, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new lobby for each case, because an accepted join leaves the board quitting.
    SoloRun run(c.coins);
    const std::string me = DataUser::userID().value_or("");
    ASSERT_FALSE(me.empty());
    // The real id is known only once the run exists, so the table's "me" is replaced here.
    run.PutRoom("24681357", c.started, c.second == "me" ? me : c.second);
    const std::string before = run.Stored(PvpPaths::Solo("24681357"));
    run.Type("24681357");
    run.solo->OnPressedButtonLoadRoom();
    // Full and started rooms open the popup as well, so this wait ends in each case; the refusal
    // comes with accept.
    run.RunUntil([&] { return run.RoomShown(); });
    run.solo->OnPressedButtonAcceptJoinRoom();
    run.RunUntil([&] { return !run.Loading(); });
    EXPECT_EQ(run.board->isQuiting, c.entered);
    EXPECT_EQ(run.solo->popupNoStakes->gameObject().activeSelf(), c.notice);
    const std::string after = run.Stored(PvpPaths::Solo("24681357"));
    // A returning member enters too but falls to the other branch, where the stored room must be
    // the same text as before.
    if (c.entered && c.second.empty()) {
      const auto room = engine::FromJson<PVP::Room>(after);
      ASSERT_TRUE(room);
      EXPECT_TRUE(room.value->players.Contains(me));
      EXPECT_TRUE(room.value->playerScores.Contains(me));
      EXPECT_EQ(SoloBets::Chosen().coins, 2000);
      EXPECT_EQ(SoloBets::Chosen().gems, 10);
      EXPECT_EQ(SoloBets::Chosen().medals, 30);
      // Both flags were set by the join press inside Type, not by accepting.
      EXPECT_TRUE(GameMode::isPvPOnline());
      EXPECT_FALSE(GameMode::isMaster());
      EXPECT_EQ(Board_PVP::roomId(), "24681357");
    } else {
      EXPECT_EQ(after, before) << "the room unchanged";
    }
  }
}

TEST(PvpSoloRoom, CreateAndWorldDuelStartTheStageOnlyWithTheStakesHeld) {
  // 500 coins is the first entry of the coin table, so 500 and 499 sit on the two sides of the
  // check.
  const struct {
    const char* name;
    bool create;
    int coins;
    bool entered;
  } cases[] = {{"create", true, 500, true},
               {"world duel", false, 500, true},
               {"create without 500 coins", true, 499, false},
               {"world duel without 500 coins", false, 499, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SoloRun run(c.coins);
    GameMode::isMaster() = false;
    // Preset to the opposite of what the press should leave, so the later comparison cannot pass
    // on an old value.
    GameMode::isPvPOnline() = !c.create;
    if (c.create) run.solo->OnPressedButtonCreateRoom();
    else run.solo->OnPressedButtonJoinWorldRoom();
    EXPECT_EQ(run.board->isQuiting, c.entered);
    EXPECT_EQ(run.solo->popupNoStakes->gameObject().activeSelf(), !c.entered);
    // A refused press leaves the flags alone, so there is nothing more to compare.
    if (!c.entered) continue;
    EXPECT_EQ(GameMode::isPvPOnline(), c.create);
    EXPECT_EQ(GameMode::isMaster(), c.create);
    EXPECT_EQ(GameDatas::Coins(), c.coins) << "the room board takes the stakes";
  }
}

}  // namespace
