// The match lobby's way in, headless, on the embedded database with its rules, signed in
// through the stand-ins with the remote switch on: the lobby is opened by its id (no board of
// the game leads there), its first-open notice accepted, the rank and the rank rewards popup
// shown, then a tournament started for 15 energy into the Game scene. Screenshots go into
// screenshots/ under the working folder.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/pvp/lobby/Board_PVPView.h"
#include "game/pvp/rewards/Popup_PVPRewards.h"
#include "game/records/match/PVP_Manager.h"
#include "game/ship/controller/Sub_Player.h"
#include "game/stage/state/GameMode.h"
#include "tests/e2e/pvp/PvpLobbyRun_test.h"

namespace pvp_lobby_e2e {
namespace {

class LobbyWayIn : public pvp_e2e::PvpLobbyRun {
 protected:
  LobbyWayIn() : PvpLobbyRun("e2e-pvp-lobby") {}
};

TEST_F(LobbyWayIn, TheLobbyOpensByItsIdAsksOnceShowsTheRankAndStartsATournament) {
  Board_PVPView* lobby = OpenLobby();
  ASSERT_NE(lobby, nullptr) << "the lobby opens and asks once";
  Screenshot("lobby_first_open");

  AcceptFirstOpen(*lobby);
  ASSERT_TRUE(lobby->isReadyToPlay);
  EXPECT_EQ(PlayerPreferences::GetInt("FIRST_OPEN_PVP", 0), 1);
  EXPECT_EQ(PVP_Manager::PvpRank(), 0);
  EXPECT_EQ(lobby->textRank->text(), "Rookie I");
  EXPECT_FALSE(lobby->rankLoading->activeSelf());
  Screenshot("lobby");

  Tap(lobby->transform().Find("Btn_Rewards")->gameObject());
  ASSERT_TRUE(lobby->popupPVPRewards->gameObject().activeSelf());
  Screenshot("rewards");
  Tap(lobby->popupPVPRewards->transform().Find("Btn_Exit")->gameObject());
  EXPECT_FALSE(lobby->popupPVPRewards->gameObject().activeSelf());

  PlayTournament(*lobby);
  EXPECT_EQ(GameDatas::Energy(), 25);
  EXPECT_EQ(GameMode::playMode(), PlayMode::PVP);
  EXPECT_EQ(GameMode::pvpMode(), PVPMode::Tournament);
  EXPECT_NE(engine::World::Current().FindObjectOfType<Sub_Player>(), nullptr) << "the match stage is set up";
}

}  // namespace
}  // namespace pvp_lobby_e2e
