// The cloud save, headless, on the embedded database with its rules and nodes the operators'
// tool seeds: from the home board into the own profile, its cloud save panel, a sign-in with
// the games service, a backup, a restore that takes the progress back, and the restore of a
// save holding gems over their cap, which takes them back behind the cheat notice; a gift code
// the tool makes, redeemed from the settings board, once; and another player's profile opened
// as a ranking row opens it, and reported; and a returning player on the first stage's start
// screen who played before and takes the cloud save home; and the settings board's account
// panel, which links the account and then backs up. Screenshots go into
// screenshots/ under the working folder.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/GameScenes.h"
#include "app/online_admin/AdminCommands.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TempDirectory.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/services/http/NetworkReachability.h"
#include "engine/services/platform/PlatformServices.h"
#include "game/arena/records/ArenaPaths.h"
#include "game/foundation/scenes/ScenesManager.h"
#include "game/foundation/store/DataUser.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/home/notices/Popup_Notices.h"
#include "game/online/boards/BoardGiftCode.h"
#include "game/online/boards/Board_AccountSettings.h"
#include "game/online/boards/Board_Profile.h"
#include "game/online/boards/Board_UserProfile.h"
#include "game/online/boards/Popup_Profile.h"
#include "game/online/signin/FirebaseAuthManager.h"
#include "game/records/arena/ArenaManager.h"
#include "game/ui/boards/BoardManager.h"
#include "tests/e2e/common/OnlineRun_test.h"
#include "tests/e2e/common/ScriptedRun_test.h"

namespace online_e2e {
namespace {

// Fixture that leaves each test on the home board with the log-in calendar closed. The tests act
// through taps and typing, let the engine run until a condition holds, and use Admin to write to
// or read from the server side.
class CloudSave : public e2e::OnlineRun {
 protected:
  CloudSave() : OnlineRun("e2e-online") {}
  // The order matters: the settings file, the two config values and the empty input script are
  // written before the engine is created, so they are in place when it starts. The scenes are
  // defined before scene 0 is loaded.
  void SetUp() override {
    // With no sign-in latency, the waits for a signed-in account are not stretched by a simulated
    // delay.
    std::ofstream(data.path() / engine::StandInSettings::kFileName) << R"({"signin": {"latencySeconds": 0}})";
    Admin({"config", "set", "BackupAvailable", "1"});
    Admin({"config", "set", "RestoreAvailable", "1"});
    // Opening and closing the stream leaves an empty file: the run has an input script to open,
    // but all the taps come from the test code.
    std::ofstream(data.path() / "cloud.input").close();
    engine.emplace(e2e::ScriptedOptions(data.path(), data.path() / "cloud.input", 27));
    // The device counts as online whatever the machine running the test has.
    engine->world().services().Find<engine::NetworkReachability>()->SetForced(engine::Reachability::ViaLocalArea);
    app::DefineGameScenes();
    e2e::KeepVideoOfferShut();  // the video offer would cover the home board
    PlayerPreferences::SetInt("TUTORIAL", 6);
    engine->world().scenes().LoadScene(0);
    // The calendar is looked for only once the home board is current, since it opens over that
    // board.
    RunUntil([] { return BoardManager::currentBoard() == BoardID::BoardHome; });
    CloseCalendar();
  }
  // The new day's log-in calendar opens over the home board and keeps its taps: the player
  // closes it by its Back first.
  void CloseCalendar() {
    // A fatal assertion returns from this helper alone, but as it runs last in SetUp, googletest
    // then skips the test body.
    engine::GameObject* calendar = engine->world().Find("Board_GiftLogin");
    ASSERT_TRUE(calendar && calendar->activeInHierarchy()) << "a new day opens the log-in calendar";
    engine::Transform* back = calendar->transform().Find("Btn_Back");
    ASSERT_NE(back, nullptr);
    Tap(back->gameObject());
    ASSERT_FALSE(calendar->activeInHierarchy()) << "the calendar's Back closes it";
  }
  // The path is relative to the owner and may go down several levels, as in
  // "Popup_Attention/Btn_Confirm". It is added to the failure message, so a renamed object can be
  // told from the report.
  engine::GameObject& Child(const engine::Component& owner, const char* path) {
    engine::Transform* found = owner.transform().Find(path);
    EXPECT_NE(found, nullptr) << path;
    return found->gameObject();
  }
  // Looked up anew at each call, so a test can go back to the panel after a restore has led to the
  // home board without relying on an older pointer.
  Board_Profile& Panel() { return *engine->world().FindObjectOfType<Board_Profile>(); }
  // Presses a cloud save button and confirms its question.
  void PressAndConfirm(const char* button) {
    // The question is a child of the panel and has to be active before its confirm button is
    // tapped. The helper returns right after that tap, so the caller waits for the backup or
    // restore itself.
    Tap(Child(Panel(), button));
    RunUntil([&] { return Child(Panel(), "Popup_Attention").activeSelf(); });
    Tap(Child(Panel(), "Popup_Attention/Btn_Confirm"));
  }
  void Screenshot(const std::string& name) {
    // Twenty frames pass first, so the picture shows the board after its latest change has been
    // drawn. The prefix turns "backup" into "online_backup".
    Frames(20);
    e2e::Screenshot(*engine, "online_" + name);
  }
  // Needs the home board in front, because it starts from that board's profile button. It works
  // before and after a sign-in and ends with the cloud save panel active.
  void OpenPanel() {
    engine::GameObject* home = engine->world().Find("Board_Home");
    ASSERT_NE(home, nullptr);
    Tap(home->transform().Find("Btn_Profile")->gameObject());
    ASSERT_EQ(BoardManager::currentBoard(), BoardID::BoardUserProfile);
    Board_UserProfile* profile = engine->world().FindObjectOfType<Board_UserProfile>();
    ASSERT_NE(profile, nullptr);
    Tap(Child(*profile, "Btn_BackupRestore"));
    ASSERT_TRUE(Panel().gameObject().activeInHierarchy());
  }
};

TEST_F(CloudSave, SignInBackUpAndRestoreThroughTheProfile) {
  engine::GameObject* home = engine->world().Find("Board_Home");
  ASSERT_NE(home, nullptr);
  Tap(home->transform().Find("Btn_Profile")->gameObject());
  ASSERT_EQ(BoardManager::currentBoard(), BoardID::BoardUserProfile)
      << "the home board's profile button opens the profile";
  Board_UserProfile& profile = *engine->world().FindObjectOfType<Board_UserProfile>();
  EXPECT_TRUE(Child(profile, "SignIn").activeSelf()) << "not signed in yet: the sign-in prompt shows";
  EXPECT_EQ(Child(profile, "Stars").GetComponent<engine::TextLabel>()->text(), "0");
  Screenshot("profile");

  Tap(Child(profile, "Btn_BackupRestore"));
  Board_Profile& panel = Panel();
  ASSERT_TRUE(panel.gameObject().activeInHierarchy());
  EXPECT_TRUE(Child(panel, "Btn_SignIn").activeSelf());
  Tap(Child(panel, "Btn_SignIn"));
  // The wait's result is not read, so what it waited for is asserted again below; a sign-in that
  // never came is reported there.
  RunUntil([] { return Board_Profile::LogInWithFirebase(); });
  const auto& user = FirebaseAuthManager::Instance()->user;
  // Fatal, because the lines below read through the user and its uid also goes into the seeded
  // path further down.
  ASSERT_TRUE(user);
  EXPECT_EQ(DataUser::userID(), user->uid);
  EXPECT_TRUE(user->HasProvider(engine::signin::Providers::GamesService));
  EXPECT_TRUE(Board_Profile::LogInWithFirebase());
  EXPECT_TRUE(Child(panel, "Btn_Backup").activeSelf());
  Screenshot("signed_in");

  // The value to recognise later: 4321 goes into the backup, the local count is then set to 5, and
  // only the restore can bring 4321 back.
  GameDatas::SetGems(4321);
  // The button is pressed only once the panel reports backup as active; the restore below waits
  // for its own state in the same way.
  RunUntil([&] { return panel.isActiveBackup(); });
  PressAndConfirm("Btn_Backup");
  // A missing version and an empty one both count as no backup yet, which is why value_or stands
  // before the empty check.
  RunUntil([] { return !DataUser::dataVersion().value_or("").empty(); });
  EXPECT_FALSE(DataUser::dataVersion().value_or("").empty()) << "the backup's time stamp is kept after it succeeded";
  EXPECT_EQ(panel.canRestore, 1);
  Screenshot("backup");

  // Without this change the gems would still be 4321, and the wait after the restore would be met
  // at once without proving anything.
  GameDatas::SetGems(5);
  RunUntil([&] { return panel.isActiveRestore(); });
  PressAndConfirm("Btn_Restore");
  RunUntil([] { return GameDatas::Gems() == 4321; });
  EXPECT_EQ(GameDatas::Gems(), 4321) << "the restore brings the backed-up gems back";
  // The restore ends on the home board, and OpenPanel below needs that board to start from.
  RunUntil([] { return BoardManager::currentBoard() == BoardID::BoardHome; });
  Screenshot("restored");

  // A save holding gems beyond their cap: the restore takes them back behind the cheat notice.
  std::ofstream(data.path() / "overcap.json") << R"({"Data-Users/)" + user->uid + R"(/ResourceDatas/Gems": 100000000})";
  // The file's single key is the whole path down to the gems of the signed-in account, so it
  // carries one number, 100000000.
  Admin({"seed", (data.path() / "overcap.json").string()});
  OpenPanel();
  RunUntil([&] { return Panel().isActiveRestore(); });
  PressAndConfirm("Btn_Restore");
  // The notice is awaited by its presence under the panel, not by its active state. The gems then
  // have to be 0, not merely cut down to the cap.
  RunUntil([&] { return Panel().transform().Find("Popup_CheatForceQuit") != nullptr; });
  EXPECT_EQ(GameDatas::Gems(), 0);
  Screenshot("cheat_notice");
}

TEST_F(CloudSave, AGiftCodeMadeByTheOperatorsToolIsRedeemedOnce) {
  // The tool prints the new code followed by one more character, which is dropped on the next line
  // so that the code can be typed and compared. The reward text holds two entries, 250 gems and 5
  // ship cards, hence the two cells expected below.
  std::string code = Admin({"giftcode", "new", "Gems:250;~ShipCard-10003:5", "3"});
  code.pop_back();
  // The starting count is kept so that the checks measure the grant itself: gems + 250 after the
  // first redemption and still gems + 250, not gems + 500, after the second.
  const int gems = GameDatas::Gems();
  engine::GameObject* home = engine->world().Find("Board_Home");
  ASSERT_NE(home, nullptr);
  Tap(home->transform().Find("Btn_Settings")->gameObject());
  ASSERT_EQ(BoardManager::currentBoard(), BoardID::BoardSettings);
  engine::GameObject* settings = engine->world().Find("Board_Setting");
  ASSERT_NE(settings, nullptr);
  Tap(settings->transform().Find("Btn_Redeem")->gameObject());
  BoardGiftCode* popup = engine->world().FindObjectOfType<BoardGiftCode>();
  ASSERT_NE(popup, nullptr) << "the settings board's redeem entry opens the gift-code popup";
  TypeInto(Child(*popup, "Input/Box_Input"), "  " + code + " ");  // typed with blanks around it
  // The field keeps the blanks exactly as typed, yet the redemption below has to succeed, so they
  // must not count as part of the code.
  EXPECT_EQ(popup->codeId, "  " + code + " ");
  Tap(Child(*popup, "Btn_Redeem"));
  RunUntil([&] { return popup->coverRewards->activeSelf(); });
  ASSERT_TRUE(popup->coverRewards->activeSelf());
  EXPECT_EQ(GameDatas::Gems(), gems + 250);
  EXPECT_EQ(popup->countBox, 2) << "the ship cards' cell and the gems' cell";
  EXPECT_NE(Admin({"giftcode", "show", code}).find(BoardGiftCode::id()), std::string::npos) << "this account is marked";
  Screenshot("giftcode");

  Tap(Child(*popup, "Cover/Btn_ExitCover"));
  // The popup is switched on directly after the rewards cover is left, so the second try does not
  // go through the settings board again.
  popup->gameObject().SetActive(true);
  // Typed without blanks this time: it has to be recognised as the code already redeemed with
  // blanks around it.
  TypeInto(Child(*popup, "Input/Box_Input"), code);
  Tap(Child(*popup, "Btn_Redeem"));
  RunUntil([&] { return popup->popupFailed->gameObject().activeSelf(); });
  EXPECT_EQ(GameDatas::Gems(), gems + 250) << "a second redemption by this account grants nothing";
  Screenshot("giftcode_received");
}

TEST_F(CloudSave, AnotherPlayersProfileIsShownAndReportedOnce) {
  OpenPanel();
  Tap(Child(Panel(), "Btn_SignIn"));
  RunUntil([] { return Board_Profile::LogInWithFirebase(); });
  ASSERT_TRUE(Board_Profile::LogInWithFirebase());
  Tap(Child(Panel(), "Btn_Exit"));
  std::ofstream(data.path() / "rival.json")
      << R"({"Data-Users/rival42/profile": {"PlayerDatas": {"StageTarget": 17}, "ResourceDatas": {"StarCount": 40},)"
         R"( "KeyString": {"PlayerName": "Rival", "UserID": "rival42"}}, ")"
      << ArenaPaths::UserProfile("rival42") << R"(": {"id": "rival42", "arenaRank": 6}})";
  // The seed fills two places: the rival's profile with stage 17 and the name, and the arena
  // record with rank 6. The arena path comes from ArenaPaths, so it follows the game's own layout.
  Admin({"seed", (data.path() / "rival.json").string()});

  // What a ranking row does when it is touched.
  engine::GameObject* board = engine->world().Find("Board_UserProfile");
  ASSERT_NE(board, nullptr);
  engine::GameObject* made =
      engine::Instantiate(*engine::Resources::Load(Popup_Profile::kTemplate), &board->transform());
  Popup_Profile& popup = *made->GetComponent<Popup_Profile>();
  popup.SetProfile("rival42");
  // The arena icon is awaited because its rank is stored apart from the profile. The stage and
  // name checks follow it.
  RunUntil([&] { return popup.view.iconRankArena->sprite().name == ArenaManager::LevelIcon(6); });
  EXPECT_EQ(popup.view.iconRankArena->sprite().name, ArenaManager::LevelIcon(6)) << "the rival's arena level";
  EXPECT_EQ(popup.view.textStageTarget->text(), "17");
  EXPECT_EQ(popup.view.textUserName->text(), "Rival");
  EXPECT_EQ(popup.textReportCount->text(), "5/5");
  Screenshot("profile_popup");

  Tap(Child(popup, "Btn_Report"));
  RunUntil([&] { return popup.popupReport->gameObject().activeSelf(); });
  Tap(Child(popup, "Popup_Report/Btn_Confirm"));
  RunUntil([&] { return popup.popupReportResuft->gameObject().activeSelf(); });
  // One report counted today leaves four of the five shown before, hence "4/5" below.
  EXPECT_EQ(Popup_Profile::CountDailyReport(), 1) << "the report reached the server";
  EXPECT_EQ(popup.textReportCount->text(), "4/5");
  Screenshot("reported");
}

TEST_F(CloudSave, AReturningPlayerTakesTheCloudSaveHomeFromTheFirstStage) {
  // The account from the earlier install, with its cloud save.
  OpenPanel();
  Tap(Child(Panel(), "Btn_SignIn"));
  RunUntil([] { return Board_Profile::LogInWithFirebase(); });
  // The uid has to be known before the save can be seeded, as it is part of the path. An empty one
  // would put the save under no account, so the test stops there.
  const std::string uid = DataUser::userID().value_or("");
  ASSERT_FALSE(uid.empty());
  std::ofstream(data.path() / "earlier.json")
      << R"({"Data-Users/)" + uid + R"(": {"ResourceDatas": {"Gems": 2468}, "VersionProfile": "long ago"}})";
  // This test never sets the gems itself, so 2468 at the end can only come from this save. The
  // version is free text, "long ago", and has to arrive unchanged.
  Admin({"seed", (data.path() / "earlier.json").string()});

  ScenesManager::LoadScene(ScenesManager::Scene::Game);
  RunUntil([] { return BoardManager::currentBoard() == BoardID::BoardBeginPlay; });
  engine::GameObject* button = engine->world().Find("Btn_PlayedBefore");
  // The start screen can be current before the button is active, so the button gets its own wait.
  // The null check lets a missing button reach the assertion below instead of being read here.
  RunUntil([&] { return button && button->activeInHierarchy(); });
  ASSERT_NE(button, nullptr);
  ASSERT_TRUE(button->activeInHierarchy()) << "the first stage offers the restore";
  Screenshot("played_before");

  Tap(*button);
  RunUntil([] { return BoardManager::currentBoard() == BoardID::BoardHome; });
  EXPECT_EQ(ScenesManager::Current(), ScenesManager::Scene::Home);
  EXPECT_EQ(GameDatas::Gems(), 2468) << "the cloud save came back";
  EXPECT_EQ(DataUser::dataVersion(), "long ago");
  Screenshot("played_before_home");
}

TEST_F(CloudSave, TheAccountPanelLinksTheAccountAndThenBacksUp) {
  engine::GameObject* home = engine->world().Find("Board_Home");
  ASSERT_NE(home, nullptr);
  Tap(home->transform().Find("Btn_Settings")->gameObject());
  engine::GameObject* settings = engine->world().Find("Board_Setting");
  ASSERT_NE(settings, nullptr);
  Tap(settings->transform().Find("Btn_Account")->gameObject());
  Board_AccountSettings* panel = engine->world().FindObjectOfType<Board_AccountSettings>();
  ASSERT_NE(panel, nullptr) << "the settings board's account entry opens the account panel";
  EXPECT_FALSE(panel->parentBackUp->activeSelf()) << "nothing linked yet: only the linking part";
  Screenshot("account_unlinked");

  Tap(*panel->btnOpenLinkAccount);
  Board_LinkAccount& choice = *panel->boardLinkAccount;
  ASSERT_TRUE(choice.gameObject().activeSelf());
  // Either sign-in will do for this test: it takes the first button when the panel shows it and
  // the other one otherwise.
  Tap(choice.btnSignInGPG->activeSelf() ? *choice.btnSignInGPG : *choice.btnSignInAno);
  // -1 means that nothing is linked. Any other value ends the wait, so the check holds for both
  // buttons.
  RunUntil([] { return Board_AccountSettings::Linked() != -1; });
  EXPECT_NE(Board_AccountSettings::Linked(), -1);
  EXPECT_FALSE(DataUser::userID().value_or("").empty());
  ASSERT_TRUE(panel->parentBackUp->activeSelf());
  Screenshot("account_linked");

  RunUntil([&] { return panel->isActiveBackup(); });
  Tap(Child(*panel, "Boards/BackUp/Btn_Backup"));
  // The same question as on the profile's panel, but under this one, so PressAndConfirm, which
  // looks under Board_Profile, does not fit here.
  RunUntil([&] { return Child(*panel, "Popup_Attention").activeSelf(); });
  Tap(Child(*panel, "Popup_Attention/Btn_Confirm"));
  // No backup was made earlier in this test, so a version that is no longer empty shows that this
  // one went through.
  RunUntil([] { return !DataUser::dataVersion().value_or("").empty(); });
  EXPECT_FALSE(DataUser::dataVersion().value_or("").empty()) << "the backup succeeded";
  Screenshot("account_backup");
}

}  // namespace
}  // namespace online_e2e
