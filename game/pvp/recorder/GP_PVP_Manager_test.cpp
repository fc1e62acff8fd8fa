/*
 * Drives the match recorder with simulated frames and checks its record string, the match end, the
 * ranking rows, the score stored in an online room and the relays fed by database snapshots. The
 * fixture builds a recorder from bare objects, posts the start event and then advances time while
 * writing the score itself. Record, index, opponents, room and game data are static, so the tests
 * set them ahead of the step that needs them: opponents before the recorder is built, life before
 * the start. The last two tests stand apart from the fixture: one calls the static database
 * handlers directly, the other instantiates the registered display template.
 */
#include "game/pvp/recorder/GP_PVP_Manager.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/render/TextLabel.h"
#include "engine/runtime/EngineTestSupport.h"
#include "engine/services/database/Snapshot.h"
#include "engine/services/json/Json.h"
#include "game/foundation/events/EventDispatcher.h"
#include "game/foundation/events/EventDispatcherExtension.h"
#include "game/foundation/store/DataUser.h"
#include "game/online/access/OnlineTestWorld_test.h"
#include "game/pvp/recorder/RecorderTemplate.h"
#include "game/pvp/rules/SoloRoom.h"
#include "game/records/match/PvpPaths.h"
#include "game/stage/datas/GP_Datas.h"
#include "game/stage/state/GameMode.h"

namespace {

// Cuts a record into its entries at the commas and leaves each score:life pair whole: "0:3,1000:3"
// gives two parts.
std::vector<std::string> Split(const std::string& text) {
  std::vector<std::string> parts;
  std::size_t from = 0;
  for (std::size_t at; (at = text.find(',', from)) != std::string::npos; from = at + 1) {
    parts.push_back(text.substr(from, at - from));
  }
  // The text after the last comma is added here, so n commas give n + 1 parts, and an empty text
  // gives one empty part.
  parts.push_back(text.substr(from));
  return parts;
}

// A match stage's recorder with six ranking rows and three life markers; the test plays the
// ship: the score grows by 100 a second.
class RecorderTest : public ::testing::Test {
 protected:
  // The members are built before this body runs, so the engine world exists by the time the modes,
  // the user and the listener are set.
  RecorderTest() {
    GameMode::playMode() = PlayMode::PVP;
    GameMode::pvpMode() = PVPMode::Tournament;
    DataUser::SetUserID("me");
    DataUser::SetUserName("Me");
    // endedAt holds the seconds from StartMatch to this event; as long as it is empty, the event
    // has not arrived.
    Observer::EventDispatcher::Instance().RegisterListener(
        EventID::ChallangeFailedEvent,
        Observer::EventCallback<>([this] { endedAt = engine::Time::time() - startedAt; }));
  }

  // The parts are hung on an inactive root, so both lists are complete when it is activated. One
  // frame runs before the recorder is handed out; the match itself has not started yet.
  GP_PVP_Manager& Recorder() {
    engine::GameObject& root = engine::GameObject::Create("GP_PVP");
    root.SetActive(false);
    auto& recorder = root.AddComponent<GP_PVP_Manager>();
    engine::GameObject& lives = engine::GameObject::Create("Lives");
    lives.transform().SetParent(&root.transform());
    for (int j = 0; j < 3; ++j) {
      engine::GameObject& marker = engine::GameObject::Create("Lost");
      marker.transform().SetParent(&lives.transform());
      recorder.allMyHealthObj.push_back(&marker);
    }
    engine::GameObject& rows = engine::GameObject::Create("Rows");
    rows.transform().SetParent(&root.transform());
    for (int r = 0; r < 6; ++r) {
      engine::GameObject& row = engine::GameObject::Create("Row");
      row.transform().SetParent(&rows.transform());
      // The row gets a name label and two marks; the other labels stay unset, which
      // PlayerItemPVP::Setup allows by its null checks.
      auto& item = row.AddComponent<PVP::PlayerItemPVP>();
      item.playerNameText = &row.AddComponent<engine::TextLabel>();
      // Walks over the addresses of two members so that each gets a child of its own; with a
      // shared one the dead and the disconnected mark could not be told apart.
      for (engine::Ref<engine::GameObject>* mark : {&item.deadObj, &item.zzzObj}) {
        engine::GameObject& child = engine::GameObject::Create("Mark");
        child.transform().SetParent(&row.transform());
        *mark = &child;
      }
      recorder.listPlayerScores.push_back(&item);
    }
    root.SetActive(true);
    headless.Frames(1);
    return recorder;
  }

  void StartMatch() {
    startedAt = engine::Time::time();
    Observer::EventDispatcher::Instance().PostEvent(EventID::GameStartedEvent);
  }
  // Flies for `seconds` of game time, scoring 100 a second.
  void Fly(double seconds) {
    const double until = engine::Time::time() + seconds;
    // The 1e-6 absorbs rounding in the summed frame times; without it a clock a hair short of the
    // target would run one frame more.
    while (engine::Time::time() + 1e-6 < until) {
      headless.Frames(1);
      // scoreClock runs on over several calls: 175 s and then 6.9 s give the score of 181.9 s. The
      // score is written after the frame, so the recorder sees the one from the frame before, and
      // a value a test writes itself lasts only until the next pass.
      scoreClock += engine::Time::deltaTime();
      GP_Datas::arenaPoints() = static_cast<int>(scoreClock * 100);
    }
  }
  static int RowsShown(const GP_PVP_Manager& recorder) {
    return static_cast<int>(std::count_if(recorder.listPlayerScores.begin(), recorder.listPlayerScores.end(),
                                          [](const auto& row) { return row->gameObject().activeSelf(); }));
  }

  // Has to stay above headless, which is bound to its engine: members are initialised in the order
  // of their declaration.
  OnlineTestWorld online;
  engine::testing::HeadlessEngine& headless = online.engine;
  double startedAt = 0;
  double scoreClock = 0;
  std::optional<double> endedAt;
};

// The opening entry and the samples at 10, 20 and so on up to 170 s make 1 + 17 = 18. Entry i
// belongs to second i * 10, where the score is i * 1000.
TEST_F(RecorderTest, ASurvivedMatchRecordsEighteenEntriesAndEndsTwoSecondsAfterTheLast) {
  GP_PVP_Manager& recorder = Recorder();
  GP_Datas::pvpLife() = 3;
  EXPECT_EQ(GP_PVP_Manager::recordDatas(), "0:3");
  EXPECT_EQ(RowsShown(recorder), 0);  // hidden until the start
  StartMatch();
  Fly(175);
  std::vector<std::string> entries = Split(GP_PVP_Manager::recordDatas());
  ASSERT_EQ(entries.size(), 18u);
  EXPECT_EQ(entries[1], "1000:3");
  EXPECT_EQ(entries[17], "17000:3");  // the last sample is taken at 170 s
  // The two flights bracket the end: 175 + 6.9 = 181.9 s is just short of 182 s, and 0.2 s more
  // passes it.
  Fly(6.9);
  EXPECT_FALSE(endedAt);
  Fly(0.2);
  ASSERT_TRUE(endedAt);
  EXPECT_NEAR(*endedAt, 182, 0.05);
  // The index has moved on to 18 although the last entry stands at position 17: the final step
  // advances it without adding a sample.
  EXPECT_EQ(GP_PVP_Manager::index(), 18);
  EXPECT_EQ(Split(GP_PVP_Manager::recordDatas()).size(), 18u);
}

TEST_F(RecorderTest, ADeathClosesTheRecordAndStopsTheMatch) {
  Recorder();
  GP_Datas::pvpLife() = 3;
  StartMatch();
  // 45 s give the opening entry and the samples at 10 to 40 s, five in all; the death adds the
  // sixth, with the score of that moment and life 0.
  Fly(45);
  GP_Datas::pvpLife() = 0;
  Observer::EventDispatcher::Instance().PostEvent(EventID::OnPlayerDie, nullptr);
  headless.Frames(1);
  const std::vector<std::string> entries = Split(GP_PVP_Manager::recordDatas());
  ASSERT_EQ(entries.size(), 6u);
  EXPECT_EQ(entries[4], "4000:3");
  EXPECT_EQ(entries[5], std::to_string(GP_Datas::arenaPoints()) + ":0");
  // This runs well past the 182 s of a survived match, yet neither the end event nor another entry
  // may come, and the index stays at 4, the step of the 40 s sample.
  Fly(200);
  EXPECT_FALSE(endedAt);
  EXPECT_EQ(Split(GP_PVP_Manager::recordDatas()).size(), 6u);
  EXPECT_EQ(GP_PVP_Manager::index(), 4);
}

TEST_F(RecorderTest, InAnOnlineDuelTheRoomsScoreEntryFollowsTheRecordUpToItsDeath) {
  // Replaces the tournament mode set by the fixture. The room already lists the local player with
  // a zero score before the recorder is built.
  GameMode::pvpMode() = PVPMode::Solo;
  GameMode::isPvPOnline() = true;
  PVP::Room room;
  room.roomId = "01234567";
  room.players["me"] = PVP::Player("me", "Me", 0, 0, 0, 1, 0, 0, 0);
  room.playerScores["me"] = PVP::PlayerScore("me", "Me", 0);
  GP_PVP_Manager::currentRoom() = room;
  Recorder();
  GP_Datas::pvpLife() = 3;
  StartMatch();
  Fly(25);  // samples at 10 and 20 s
  // The entry once the upload of the record's `entries`th entry has landed.
  const auto stored = [this](int entries) {
    PVP::PlayerScore read;
    // Reads again until the wanted length appears, 20 times at most, so an upload that never lands
    // ends in a failed expectation and not in a hang. A node that cannot be parsed leaves the
    // former value in place.
    for (int tries = 0; tries < 20 && read.dataLength != entries; ++tries)
      read =
          engine::FromJson<PVP::PlayerScore>(online.Stored(PvpPaths::SoloScore("01234567", "me"))).value.value_or(read);
    return read;
  };
  // The opening entry and two samples make three. The stored score is that of the 20 s sample,
  // 2000, not the roughly 2500 reached by 25 s.
  PVP::PlayerScore mine = stored(3);
  EXPECT_EQ(mine.scores, 2000);
  EXPECT_EQ(mine.life, 3);
  EXPECT_EQ(mine.dataLength, 3);
  EXPECT_FALSE(SoloRoom::IsFinished(mine));
  GP_Datas::pvpLife() = 0;
  Observer::EventDispatcher::Instance().PostEvent(EventID::OnPlayerDie, nullptr);
  mine = stored(4);
  EXPECT_EQ(mine.life, 0);
  EXPECT_EQ(mine.dataLength, 4);
  EXPECT_TRUE(SoloRoom::IsFinished(mine));  // the rival's results need not wait for this player
  // Both are static and the fixture's constructor does not set them, so without this a later test
  // would start inside an online room.
  GP_PVP_Manager::currentRoom().reset();
  GameMode::isPvPOnline() = false;
}

TEST_F(RecorderTest, ALostLifeCostsItsPenaltyNeverBelowZero) {
  Recorder();
  // A penalty of 1500 fits all three cases: 4000 leaves 2500, 1500 leaves exactly 0, and 1000 is
  // held at 0 where plain subtraction would give -500.
  const struct { int before, after; } cases[] = {{1000, 0}, {4000, 2500}, {1500, 0}};
  for (const auto& c : cases) {
    GP_Datas::arenaPoints() = c.before;
    Observer::EventDispatcher::Instance().PostEvent(EventID::OnExtraLife);
    EXPECT_EQ(GP_Datas::arenaPoints(), c.after) << c.before;
  }
}

TEST_F(RecorderTest, TheRankingShowsTheOpponentsAtTheMatchTimeAndHidesUnusedRows) {
  GP_PVP_Manager::SetOpponents(
      {{"b", "0:3,5000:3,6000:3,7000:0", false}, {"c", "0:3,10:3", true}, {"gone", "0:3", false}},
      {PVP::Player("b", "<b>Bea</b>", 0, 0, 0, 1, 0, 0, 0), PVP::Player("c", "Cy", 0, 0, 0, 1, 0, 0, 0),
       std::nullopt});  // a missing profile drops its record
  ASSERT_EQ(GP_PVP_Manager::listOpponents().size(), 2u);
  GP_PVP_Manager& recorder = Recorder();
  GP_Datas::pvpLife() = 3;
  StartMatch();
  Fly(30.5);  // step 3: b is destroyed, c disconnected
  // The local player and two opponents take three of the six rows; the rest stay hidden.
  EXPECT_EQ(RowsShown(recorder), 3);
  // The rows stand in ranking order: the local player, the disconnected c, the destroyed b.
  const engine::Transform& rows = *recorder.listPlayerScores[0]->transform().parent();
  std::vector<std::string> order;
  std::vector<std::pair<bool, bool>> marks;  // dead, disconnected
  for (int i = 0; i < 3; ++i) {
    // Setup moves a row among its siblings, so the place on screen is the child index and not the
    // position in listPlayerScores.
    const PVP::PlayerItemPVP& row = *rows.GetChild(i)->gameObject().GetComponent<PVP::PlayerItemPVP>();
    order.push_back(row.id);
    marks.emplace_back(row.deadObj->activeSelf(), row.zzzObj->activeSelf());
  }
  // State goes before score: b has the most points, 7000, but no life left at step 3, so it ranks
  // below c, which is disconnected with 10.
  EXPECT_EQ(order, (std::vector<std::string>{"me", "c", "b"}));
  EXPECT_EQ(marks, (std::vector<std::pair<bool, bool>>{{false, false}, {false, true}, {true, false}}));
  // Another player's name is shown as typed, not as markup.
  const PVP::PlayerItemPVP& last = *rows.GetChild(2)->gameObject().GetComponent<PVP::PlayerItemPVP>();
  EXPECT_FALSE(last.playerNameText->richText());
  EXPECT_EQ(last.playerNameText->text(), "<b>Bea</b>");
}

TEST(MatchListeners, HandTheRoomsChangesToTheirRelaysParsed) {
  engine::testing::HeadlessEngine headless;
  std::vector<std::optional<PVP::Room>> rooms;
  std::vector<engine::OrderedTable<PVP::PlayerScore>> scores;
  std::vector<PVP::PlayerChat> chats;
  GP_PVP_Manager::QueryRoom_ValueChanged(engine::database::Snapshot());  // no subscriber: nothing
  // The token is kept for unsubscribing below. The value is optional because a removed room is
  // announced as an empty one.
  const int room = GP_PVP_Manager::onRoomChanged().Add([&](const std::optional<PVP::Room>& r) { rooms.push_back(r); });
  GP_PVP_Manager::onScoreChanged().Add([&](const auto& s) { scores.push_back(s); });
  GP_PVP_Manager::onMessageChanged().Add([&](const PVP::PlayerChat& c) { chats.push_back(c); });
  using engine::database::Json;
  GP_PVP_Manager::QueryRoom_ValueChanged(
      engine::database::Snapshot("01234567", Json{{"roomId", "01234567"}, {"max", 2}}));
  GP_PVP_Manager::QueryRoom_ValueChanged(engine::database::Snapshot());  // the room was removed
  GP_PVP_Manager::QueryScore_ValueChanged(
      engine::database::Snapshot("playerScores", Json{{"a", {{"playerId", "a"}, {"scores", 700}, {"life", 2}}}}));
  GP_PVP_Manager::QueryScore_ValueChanged(engine::database::Snapshot());  // no scores: nothing changes
  GP_PVP_Manager::QueryMessage_ValueChanged(
      engine::database::Snapshot("a", Json{{"playerId", "a"}, {"message", "gg"}}));
  // The first call came before anyone had subscribed, so only the filled and the empty snapshot
  // count.
  ASSERT_EQ(rooms.size(), 2u);
  EXPECT_EQ(rooms[0]->max, 2);
  EXPECT_FALSE(rooms[1].has_value());
  // An empty score snapshot is not passed on, unlike an empty room, so two calls give one table.
  ASSERT_EQ(scores.size(), 1u);
  EXPECT_EQ(scores[0].Find("a")->scores, 700);
  ASSERT_EQ(chats.size(), 1u);
  EXPECT_EQ(chats[0].message, "gg");
  // Once the token is removed, a further snapshot must leave the count at two.
  GP_PVP_Manager::onRoomChanged().Remove(room);
  GP_PVP_Manager::QueryRoom_ValueChanged(engine::database::Snapshot());
  EXPECT_EQ(rooms.size(), 2u);
}

}  // namespace

TEST(MatchDisplayTemplate, ARowsChatBubbleStaysHiddenUntilItsPlayerSaysSomething) {
  engine::testing::HeadlessEngine headless;
  // The builder has to be registered under the template's path before Load asks for it.
  RegisterMatchDisplayTemplate();
  engine::GameObject* display = engine::Instantiate(*engine::Resources::Load(kMatchDisplayTemplate));
  ASSERT_NE(display, nullptr);
  const GP_PVP_Manager& recorder = *display->GetComponent<GP_PVP_Manager>();
  ASSERT_FALSE(recorder.listPlayerScores.empty());
  PVP::PlayerItemPVP& row = *recorder.listPlayerScores[0];
  EXPECT_FALSE(row.bgMessage->gameObject().activeSelf());
  row.ShowMessage("gg");
  EXPECT_TRUE(row.bgMessage->gameObject().activeSelf());
  EXPECT_EQ(row.messageText->text(), "gg");
}
