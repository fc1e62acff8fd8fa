/*
 * Checks the account panel as built from its real template: the layout before and after a link,
 * the ways of leaving without one, and what a backup or restore press opens. The fixture registers
 * the templates, enables the panel and lets it run briefly, so each test starts with an open panel
 * on a device that never linked. Tests then press the panel's buttons and run the test world until
 * the stored state or a notice shows the result.
 */
#include "game/online/boards/Board_AccountSettings.h"

#include <gtest/gtest.h>

#include "engine/core/Resources.h"
#include "game/foundation/config/GameConfig.h"
#include "game/foundation/store/DataUser.h"
#include "game/online/access/OnlineTestWorld_test.h"
#include "game/online/boards/OnlineTemplates.h"
#include "game/online/signin/FirebaseAuthManager.h"
#include "game/online/signin/ServiceManager.h"

namespace {

class AccountSettingsTest : public ::testing::Test {
 protected:
  AccountSettingsTest() {
    // The registrations have to come before the panel is instantiated from its template below.
    engine::Resources::RegisterTemplate(Popup_Notices::kTemplate,
                                        [](engine::GameObject& root) { root.AddComponent<Popup_Notices>(); });
    ServiceManager::Create();
    RegisterOnlineTemplates();
    panel = engine::Instantiate(*engine::Resources::Load(Board_AccountSettings::kTemplate))
                ->GetComponent<Board_AccountSettings>();
    panel->gameObject().SetActive(true);
    // Two frames let the routines started by enabling the panel take their first steps.
    online.engine.Frames(2);
  }
  // Where the panel's moving parts stand: the link button, the linking part, the whole group.
  struct Layout {
    bool backUpShown;
    float button, link, boards;
    bool operator==(const Layout&) const = default;
  };
  Layout Now() const {
    return {panel->parentBackUp->activeSelf(), panel->btnOpenLinkAccount->transform().localPosition().y,
            panel->parentLinkAccount->transform().localPosition().y,
            panel->parentBoards->transform().localPosition().y};
  }
  // These repeat the numbers in CheckStates and are compared exactly, so a change of layout has to
  // be made in both places.
  static constexpr Layout kNeverLinked{false, -1.55f, -0.56f, 0};
  static constexpr Layout kLinked{true, -1.05f, -5.52f, 2};

  OnlineTestWorld online;
  Board_AccountSettings* panel = nullptr;
};

TEST_F(AccountSettingsTest, ADeviceThatNeverLinkedShowsTheBackupPartOnlyOnceALinkSucceeded) {
  EXPECT_EQ(Board_AccountSettings::Linked(), -1);
  EXPECT_EQ(Now(), kNeverLinked);
  panel->OnPressedButtonLinkAccount();
  ASSERT_TRUE(panel->boardLinkAccount->gameObject().activeSelf());
  panel->boardLinkAccount->OnClickGooglePlaySignIn();
  // The link is stored after the user id and the login state, and the layout follows in the same
  // step of the routine, so everything below can be checked as soon as this wait ends.
  online.RunUntil([] { return Board_AccountSettings::Linked() != -1; });
  EXPECT_EQ(Board_AccountSettings::Linked(), Board_LinkAccount::kGamesService);
  EXPECT_EQ(Now(), kLinked);
  const auto& user = FirebaseAuthManager::Instance()->user;
  ASSERT_TRUE(user);
  EXPECT_TRUE(user->HasProvider(engine::signin::Providers::GamesService));
  EXPECT_EQ(DataUser::userID(), user->uid);
  EXPECT_TRUE(Board_Profile::LogInWithFirebase());
}

TEST_F(AccountSettingsTest, ClosingTheChoiceWithoutChoosingOrPressingWithoutNetworkChangesNothing) {
  panel->OnPressedButtonLinkAccount();
  panel->boardLinkAccount->OnPressedButtonExit();
  online.engine.Frames(10);
  EXPECT_FALSE(panel->boardLinkAccount->gameObject().activeSelf());
  EXPECT_EQ(Board_AccountSettings::Linked(), -1);
  EXPECT_FALSE(FirebaseAuthManager::Instance()->user);

  // From here the network is down, so the press stops at the connection check and raises the
  // notice instead of the choice.
  online.reachability->SetForced(engine::Reachability::NotReachable);
  panel->OnPressedButtonLinkAccount();
  EXPECT_TRUE(panel->popupNoInternet->gameObject().activeSelf());
  EXPECT_FALSE(panel->boardLinkAccount->gameObject().activeSelf());
  EXPECT_EQ(Now(), kNeverLinked);
}

TEST_F(AccountSettingsTest, ABackupOrRestorePressIsAskedRefusedByItsBanOrIgnoredWhenSwitchedOff) {
  // Shared with the callback, so that it stays valid however long the callback is kept.
  auto signedIn = std::make_shared<bool>(false);
  FirebaseAuthManager::Instance()->SignInAnonymously([signedIn](bool) { *signedIn = true; });
  online.RunUntil([signedIn] { return *signedIn; });
  const std::string uid = FirebaseAuthManager::Instance()->user->uid;
  // The ban record is looked up under the stored id, so an account is needed although the rows
  // stop at the first notice.
  DataUser::SetUserID(uid);
  enum class Shown { Confirm, Ban, Nothing };
  // The two switched-off rows leave the other switch on, which shows that each button obeys its
  // own. Of the three bans, only LockBackupAndRestore stops a backup.
  const struct {
    const char* name;
    const char* config;
    const char* ban;  // at "ban-accounts/" + the stored id
    bool restore;
    Shown shown;
  } cases[] = {
      {"no ban record", R"({"BackupAvailable":1,"RestoreAvailable":1})", "null", false, Shown::Confirm},
      {"an arena ban only", R"({"BackupAvailable":1,"RestoreAvailable":1})", R"({"LockArenaMode":1})", false,
       Shown::Confirm},
      {"a ranking ban only", R"({"BackupAvailable":1,"RestoreAvailable":1})", R"({"LockRankMode":1})", false,
       Shown::Confirm},
      {"a cloud-save ban", R"({"BackupAvailable":1,"RestoreAvailable":1})", R"({"LockBackupAndRestore":1})", false,
       Shown::Ban},
      {"backups switched off", R"({"BackupAvailable":0,"RestoreAvailable":1})", "null", false, Shown::Nothing},
      {"restores switched off", R"({"BackupAvailable":1,"RestoreAvailable":0})", "null", true, Shown::Nothing},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    online.Put("GameConfig", c.config);
    online.Put("ban-accounts/" + uid, c.ban);
    // Emptied first, so that the wait below ends on this row's configuration and not on the one
    // read for the row before.
    GameConfig::Current() = {};
    panel->gameObject().SetActive(false);
    panel->gameObject().SetActive(true);  // the panel reads the configuration again
    online.RunUntil([] { return !GameConfig::Current().isEmpty; });
    // A notice left open by the row before would end the next wait at once and be taken for this
    // row's result.
    for (Popup_Notices* notice : {panel->popupAttention.get(), panel->popupBan.get()})
      notice->gameObject().SetActive(false);
    c.restore ? panel->OnPressedButtonRestore() : panel->OnPressedButtonBackup();
    // In the Nothing rows neither notice appears, so this wait has to run out by itself before
    // their absence means anything.
    online.RunUntil(
        [&] { return panel->popupAttention->gameObject().activeSelf() || panel->popupBan->gameObject().activeSelf(); });
    // Both notices are checked in each row: a ban must not open the confirm as well, nor the
    // confirm come with a ban.
    EXPECT_EQ(panel->popupAttention->gameObject().activeSelf(), c.shown == Shown::Confirm);
    EXPECT_EQ(panel->popupBan->gameObject().activeSelf(), c.shown == Shown::Ban);
  }
}

}  // namespace
