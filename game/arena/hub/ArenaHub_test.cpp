/*
 * Drives the hub through its whole chain in a test world with a scripted clock and a local
 * database. The fixture builds an inactive object with the hub and the sign-in chain; a test
 * stores its season, activates the object and runs frames, then judges by what is stored and which
 * popup is open. The last test calls `MoveSeason` directly and needs no world.
 */
#include "game/arena/hub/ArenaHub.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/foundation/store/JsonParse.h"
#include "game/foundation/time/DateText.h"
#include "game/foundation/time/ScriptedHttp_test.h"
#include "game/online/access/OnlineTestWorld_test.h"
#include "game/online/boards/LogInFirebase.h"
#include "game/online/signin/ServiceManager.h"

namespace {

using engine::database::Json;

// The network clock's time: Sun, 01 Mar 2026 12:00 UTC; its date at midnight.
const DateTime kNow(639079632000000000, DateTimeKind::Utc);
const DateTime kToday = kNow.Date();

class ArenaHubTest : public ::testing::Test, public OnlineTestWorld {
 protected:
  ArenaHubTest() {
    auto scripted = std::make_unique<foundation::testing::ScriptedHttp>(world.mainThread());
    scripted->answer = foundation::testing::Answer(200, "Sun, 01 Mar 2026 12:00:00 GMT");
    world.services().Set<engine::HttpClient>(std::move(scripted));
    ServiceManager::Create();
    root = &engine::GameObject::Create("ArenaHub");
    // Inactive before the components are added: `OnEnable` would otherwise start the chain before
    // the popups, the configuration and the season are in place.
    root->SetActive(false);
    hub = &root->AddComponent<ArenaHub>();
    chain = &root->AddComponent<LogInFirebase>();
    engine::GameObject& confirm = engine::GameObject::Create("Popup_ConfirmBackup", &root->transform());
    chain->popupConfirmBackup = &confirm.AddComponent<Popup_Notices>();
    confirm.SetActive(false);
    engine::GameObject& choice = engine::GameObject::Create("Popup_ChooseVersionDatas", &root->transform());
    chain->popupChooseVersionDatas = &choice.AddComponent<Popup_ChooseVersionDatas>();
    choice.SetActive(false);
    hub->logInFirebase = chain;
    // A version code of 1 lets the running build through the version gate; a test that needs an
    // older build overwrites it.
    Put("GameConfig", R"({"LastestVersionCode": 1})");
  }
  // A season record that ends `endInDays` from now.
  void PutSeason(double endInDays) {
    // The season lasts 3 * 1440 = 4320 minutes, so its start lies three days before the wanted
    // end. With `endInDays` -1 it starts four days ago and ended yesterday. Its count is 4 and its
    // map index 1.
    const ArenaRankSetup setup = ArenaRankSetup::Starting(kNow.AddSeconds((endInDays - 3) * 86400), 3 * 1440, 4, 1);
    Put(ArenaPaths::RankConfigs(ArenaPaths::kToolsRoot), JsonParse::ToJson(setup));
  }
  // Activates the hub and confirms the first backup when it is asked for.
  void Activate() {
    root->SetActive(true);
    RunUntil([&] { return chain->popupConfirmBackup->gameObject().activeSelf(); });
    if (chain->popupConfirmBackup->gameObject().activeSelf()) chain->popupConfirmBackup->OnPressedButtonConfirm();
    // The list is made by the chain's last link, so its appearance shows that the earlier links
    // have passed.
    RunUntil([&] { return Stored(ArenaPaths::UserDatas(ArenaPaths::kToolsRoot)) != "null"; });
  }
  std::string Configs() { return Stored(ArenaPaths::RankConfigs(ArenaPaths::kToolsRoot)); }

  engine::GameObject* root = nullptr;
  ArenaHub* hub = nullptr;
  LogInFirebase* chain = nullptr;
};

TEST_F(ArenaHubTest, WithoutNetworkActivationDoesNothing) {
  PutSeason(-1);
  const std::string before = Configs();
  reachability->SetForced(engine::Reachability::NotReachable);
  root->SetActive(true);
  // No event marks a chain that never starts, so a fixed number of frames gives a wrongly started
  // one time to show itself.
  engine.Frames(30);
  EXPECT_FALSE(hub->arenaSetup);
  EXPECT_EQ(Configs(), before);
  EXPECT_FALSE(chain->popupConfirmBackup->gameObject().activeSelf());
}

TEST_F(ArenaHubTest, AnEndedSeasonMovesToTodayForThreeDaysAndTheUserListIsMade) {
  PutSeason(-1);
  Activate();
  const Json configs = Json::parse(Configs());
  EXPECT_EQ(configs["seasonCount"], 5);
  EXPECT_EQ(configs["seasonStart"], ToDateText(kToday));
  EXPECT_EQ(configs["seasonEnd"], ToDateText(kToday.MidnightInDays(3)));
  // `MoveSeason` leaves members other than the count and the two dates alone, so the seeded map
  // index survives.
  EXPECT_EQ(configs["indexMap"], 1);
  // The player is not added to the new list, which holds only the placeholder pair.
  EXPECT_EQ(Stored(ArenaPaths::UserDatas(ArenaPaths::kToolsRoot)), R"({"count":0,"userList":{"null":"null"}})");
}

TEST_F(ArenaHubTest, ARunningSeasonPassesUnchanged) {
  PutSeason(1);
  const std::string before = Configs();
  Activate();
  EXPECT_EQ(Configs(), before);
  ASSERT_TRUE(hub->arenaSetup);
  EXPECT_EQ(hub->arenaSetup->seasonCount, 4);
  EXPECT_NE(Stored(ArenaPaths::UserDatas(ArenaPaths::kToolsRoot)), "null");
}

TEST_F(ArenaHubTest, AnOlderBuildEndsTheChainBeforeTheSignIn) {
  PutSeason(-1);
  // The season has ended as well, so the unchanged record below also shows that the season link
  // was not reached.
  Put("GameConfig", R"({"LastestVersionCode": 100000})");
  const std::string before = Configs();
  root->SetActive(true);
  engine.Frames(120);
  EXPECT_FALSE(chain->popupConfirmBackup->gameObject().activeSelf());
  EXPECT_EQ(Configs(), before);
  EXPECT_EQ(Stored(ArenaPaths::UserDatas(ArenaPaths::kToolsRoot)), "null");
}

TEST(ArenaHubSeasonTest, OnlyASeasonRecordMoves) {
  Json text("no record");
  EXPECT_EQ(ArenaHub::MoveSeason(text, kNow), engine::database::TransactionOutcome::Abort);
  // Without date members in the record none are added; only the count moves, from 2 to 3.
  Json partial = {{"seasonCount", 2}};
  EXPECT_EQ(ArenaHub::MoveSeason(partial, kNow), engine::database::TransactionOutcome::Commit);
  EXPECT_EQ(partial.dump(), R"({"seasonCount":3})");
}

}  // namespace
