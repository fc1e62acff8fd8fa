#include "game/online/boards/Board_AccountSettings.h"

#include <gtest/gtest.h>

#include "engine/core/Resources.h"
#include "game/foundation/store/DataUser.h"
#include "game/online/access/OnlineTestWorld_test.h"
#include "game/online/boards/OnlineTemplates.h"
#include "game/online/signin/FirebaseAuthManager.h"
#include "game/online/signin/ServiceManager.h"

namespace {

class AccountSettingsTest : public ::testing::Test {
 protected:
  AccountSettingsTest() {
    engine::Resources::RegisterTemplate(Popup_Notices::kTemplate,
                                        [](engine::GameObject& root) { root.AddComponent<Popup_Notices>(); });
    ServiceManager::Create();
    RegisterOnlineTemplates();
    panel = engine::Instantiate(*engine::Resources::Load(Board_AccountSettings::kTemplate))
                ->GetComponent<Board_AccountSettings>();
    panel->gameObject().SetActive(true);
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

  online.reachability->SetForced(engine::Reachability::NotReachable);
  panel->OnPressedButtonLinkAccount();
  EXPECT_TRUE(panel->popupNoInternet->gameObject().activeSelf());
  EXPECT_FALSE(panel->boardLinkAccount->gameObject().activeSelf());
  EXPECT_EQ(Now(), kNeverLinked);
}

}  // namespace
