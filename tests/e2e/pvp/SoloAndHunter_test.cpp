// The match lobby's solo panel and hunter rivals (PvpLobbyRun_test.h), on the bots the operators'
// tool seeds, the device clock held on a Wednesday so the hunter ladder is open: stakes chosen
// within the balance, a room number typed into the join popup, a room created into the Game
// scene; the hunter's rival popup filled with four bots, and the tapped one flown against.
// Screenshots go into screenshots/ under the working folder.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "engine/core/DeviceClock.h"
#include "engine/core/World.h"
#include "game/foundation/store/GameDatas.h"
#include "game/pvp/hunter/PVPMode_Hunter.h"
#include "game/pvp/lobby/Board_PVPView.h"
#include "game/pvp/lobby/PVPMode_Solo.h"
#include "game/pvp/lobby_state/Board_PVP.h"
#include "game/pvp/player_card/PVP_Player.h"
#include "game/pvp/recorder/GP_PVP_Manager.h"
#include "game/pvp/rules/SoloBets.h"
#include "game/records/match/PvpPaths.h"
#include "game/ship/controller/Sub_Player.h"
#include "game/stage/state/GameMode.h"
#include "tests/e2e/pvp/PvpLobbyRun_test.h"

namespace pvp_solo_hunter_e2e {
namespace {

class SoloAndHunter : public pvp_e2e::PvpLobbyRun {
 protected:
  SoloAndHunter() : PvpLobbyRun("e2e-pvp-solo-hunter") {}
  void SetUp() override {
    Admin({"pvp-bots", "--seed", "5"});
    PvpLobbyRun::SetUp();
    // A Wednesday, 10:00, standing still: the hunter ladder is open.
    using namespace std::chrono;
    const engine::WallTime wednesday(sys_days(year(2026) / December / day(23)) + hours(10));
    engine->world().SetDeviceClock(std::make_unique<engine::ManualDeviceClock>(wednesday));
  }
  // The lobby ready, its first-open notice accepted.
  Board_PVPView& ReadyLobby() {
    Board_PVPView* lobby = OpenLobby();
    EXPECT_NE(lobby, nullptr);
    AcceptFirstOpen(*lobby);
    EXPECT_TRUE(lobby->isReadyToPlay);
    return *lobby;
  }
  void TapChild(const engine::Component& root, const std::string& path) {
    Tap(root.transform().Find(path)->gameObject());
  }
  bool InStage() const { return engine::World::Current().FindObjectOfType<Sub_Player>() != nullptr; }
};

TEST_F(SoloAndHunter, StakesStayWithinTheBalanceAndACreatedRoomStartsTheStage) {
  Board_PVPView& lobby = ReadyLobby();
  GameDatas::SetCoins(6000);
  GameDatas::SetGems(30);
  GameDatas::SetPvPMedal(0);
  TapChild(lobby, "Btn_ModeSolo");
  PVPMode_Solo& solo = *lobby.solo;
  ASSERT_TRUE(solo.gameObject().activeSelf());
  EXPECT_FALSE(lobby.btnPlay->activeSelf()) << "the solo panel has no play button";
  for (int i = 0; i < 3; ++i) TapChild(solo, "Bet_Coins/Btn_Plus");
  for (int i = 0; i < 3; ++i) TapChild(solo, "Bet_Gems/Btn_Plus");
  TapChild(solo, "Bet_Medals/Btn_Plus");
  EXPECT_EQ(solo.textBets[0]->text(), "5,000") << "10,000 is more than the 6,000 held";
  EXPECT_EQ(solo.textBets[1]->text(), "25");
  EXPECT_EQ(solo.textBets[2]->text(), "0");
  Screenshot("solo");

  TapChild(solo, "Btn_JoinRoom");
  ASSERT_TRUE(solo.popupJoin->activeSelf());
  TypeInto(solo.popupJoin->transform().Find("Field/Field_Input")->gameObject(), "12345678");
  EXPECT_EQ(solo.inputRoomId->text(), "12345678");
  EXPECT_EQ(Board_PVP::roomId(), "12345678") << "the number to join";
  Screenshot("solo_join");
  Tap(solo.popupJoin->transform().Find("Btn_Close")->gameObject());
  EXPECT_FALSE(solo.popupJoin->activeSelf());

  TapChild(solo, "Btn_CreateRoom");
  RunUntil([this] { return InStage(); });
  ASSERT_TRUE(InStage());
  EXPECT_EQ(GameMode::pvpMode(), PVPMode::Solo);
  EXPECT_TRUE(GameMode::isPvPOnline());
  EXPECT_TRUE(GameMode::isMaster());
  EXPECT_EQ(SoloBets::Chosen().coins, 5000);
  EXPECT_EQ(SoloBets::Chosen().gems, 25);
  EXPECT_EQ(GameDatas::Energy(), 40) << "a solo duel costs no energy";
}

TEST_F(SoloAndHunter, TheHunterOffersFourBotsAndTheTappedOneIsTheDuelsOnlyRival) {
  Board_PVPView& lobby = ReadyLobby();
  TapChild(lobby, "Btn_ModeHunter");
  PVPMode_Hunter& hunter = *lobby.hunter;
  ASSERT_TRUE(hunter.gameObject().activeSelf());
  RunUntil([&] { return hunter.isInTimeHunter; });
  Tap(*lobby.btnPlay);
  ASSERT_TRUE(hunter.popupRivals->activeSelf());
  RunUntil([&] { return !hunter.IsSearching(); });
  int shown = 0;
  for (const auto& card : hunter.rivalCards) shown += PvpPaths::IsBotId(card->id);
  EXPECT_EQ(shown, 4) << "no player flew the map: four of its five bots";
  Screenshot("hunter_rivals");

  const std::string chosen = hunter.rivalCards[2]->id;
  Tap(hunter.rivalCards[2]->gameObject());
  RunUntil([this] { return InStage(); });
  ASSERT_TRUE(InStage());
  EXPECT_EQ(GameMode::pvpMode(), PVPMode::Hunter);
  ASSERT_EQ(GP_PVP_Manager::listOpponents().size(), 1u);
  EXPECT_EQ(GP_PVP_Manager::listOpponents()[0].playerId, chosen);
  EXPECT_TRUE(GP_PVP_Manager::listOpponents()[0].isBot);
  EXPECT_EQ(GameDatas::Energy(), 40) << "a hunter duel costs no energy";
}

}  // namespace
}  // namespace pvp_solo_hunter_e2e
