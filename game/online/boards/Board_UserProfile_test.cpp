/*
 * Drives a profile page made from the registered templates through its public handlers, then reads
 * back its labels, its popups and the board events it posts. The fixture constructor does all the
 * setup, so a test starts on a page already shown for the user "Ann". Tests change the stored
 * state (name, arena rank, platform) and then close a popup or show the page again, because the
 * labels follow the store only when the page is shown. `backBoard` is static and so outlives each
 * board; a test that sets it leaves through Back, which resets it.
 */
#include "game/online/boards/Board_UserProfile.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

#include "engine/core/Resources.h"
#include "engine/render/SpriteRenderer.h"
#include "game/foundation/events/EventDispatcherExtension.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/foundation/store/DataUser.h"
#include "game/online/access/OnlineTestWorld_test.h"
#include "game/online/boards/OnlineTemplates.h"
#include "game/records/arena/ArenaManager.h"
#include "game/records/vip/Board_Vip.h"
#include "game/ui/boards/BoardEvent.h"
#include "game/ui/scroll/QuorlanScrollView.h"

namespace {

class UserProfileTest : public ::testing::Test {
 protected:
  UserProfileTest() {
    // These objects carry a Popup and nothing else, so a test makes the rename itself by writing
    // to DataUser while the popup is open.
    for (const char* path : {"Boards/Popup_Common/Popup_Rename", "Boards/Popup_Common/Popup_ChangeAvatar"})
      engine::Resources::RegisterTemplate(path, [](engine::GameObject& root) { root.AddComponent<Popup>(); });
    RegisterOnlineTemplates();
    Board_Profile::SetLogInWithFirebase(true);  // name and id show
    // Set before the page is activated, since the tests expect the name on the label without
    // asking for the profile first.
    DataUser::SetUserName("Ann");
    board =
        engine::Instantiate(*engine::Resources::Load("Boards/Board_UserProfile"))->GetComponent<Board_UserProfile>();
    board->gameObject().SetActive(true);
    // Keeps just the latest request: a second OpenBoard event overwrites the first.
    EventDispatcherExtension::RegisterListener(*board, EventID::OpenBoard,
                                               [this](const BoardEvent& event) { opened = event; });
  }
  std::string Name() const { return board->view.textUserName->text(); }

  // Declared first, so the world exists before the constructor body registers templates in it and
  // is destroyed after the other members.
  OnlineTestWorld online;
  Board_UserProfile* board = nullptr;
  // Empty until the page asks for a board, which lets a test prove that nothing was opened.
  std::optional<BoardEvent> opened;
};

TEST_F(UserProfileTest, ARenameShowsTheProfileAgainOnlyWhenTheNameChanged) {
  ASSERT_EQ(Name(), "Ann");
  board->OnPressedButtonRename();
  ASSERT_TRUE(board->popupRename->gameObject().activeSelf());
  ASSERT_TRUE(board->view.scroll.scrollView);
  EXPECT_FALSE(board->view.scroll.scrollView->EnableScrollView()) << "the page stays still under the popup";
  // A marker written straight to the label: showing the profile again would replace it with the
  // stored "Ann", so a surviving "stale" proves there was no refresh.
  board->view.textUserName->SetText("stale");
  board->popupRename->OffBoard();
  EXPECT_EQ(Name(), "stale") << "closed without a new name: nothing shown again";
  EXPECT_TRUE(board->view.scroll.scrollView->EnableScrollView());

  board->OnPressedButtonRename();
  // The store changes between opening and closing the popup, so the close finds "Bea" where the
  // opening had "Ann" and shows the profile again.
  DataUser::SetUserName("Bea");
  board->popupRename->OffBoard();
  EXPECT_EQ(Name(), "Bea");
}

// Left with a popup up (through the menu bar), the page comes back without it, and the back key
// then acts as the page's own Back; with a popup up, the back key closes the popup only.
TEST_F(UserProfileTest, ItsPopupsCloseWhenThePlayerLeavesSoEscapeIsThePagesBackAgain) {
  // Two popups are up at once, so leaving has to hide both and not just the latest one.
  board->OnPressedButtonBackupRestore();
  board->OnPressedButtonRename();
  board->CloseBoard();
  for (engine::Component* popup : {static_cast<engine::Component*>(board->popupRename.get()),
                                   static_cast<engine::Component*>(board->popupProfile.get())})
    EXPECT_FALSE(popup->gameObject().activeSelf()) << popup->gameObject().name();
  EXPECT_TRUE(board->view.scroll.scrollView->EnableScrollView());

  board->OpenBoard();
  board->OnPressedButtonChangeAvatar();
  board->Escape();
  EXPECT_FALSE(board->popupChangeAvatar->gameObject().activeSelf());
  EXPECT_FALSE(opened) << "the back key closed the popup, not the page";
  board->Escape();
  ASSERT_TRUE(opened);
  // Compared after leaving has reset `backBoard`; it holds because no caller had set another board
  // than home.
  EXPECT_EQ(opened->id, Board_UserProfile::backBoard());
}

TEST_F(UserProfileTest, TheArenaIconShowsTheOwnLevelClampedToTheIcons) {
  // Pairs of stored rank and expected icon: 5 is in range and stays 5, -1 is raised to 0, and 12
  // is lowered to 9, the highest icon.
  for (const auto& [level, icon] : {std::pair{5, 5}, std::pair{-1, 0}, std::pair{12, 9}}) {
    SCOPED_TRACE(level);
    ArenaManager::SetMyRank(level);
    // The page was already shown by the constructor, so each new rank needs the own profile to be
    // shown again.
    board->GetUserProfile();
    EXPECT_EQ(board->view.iconRankArena->sprite().name, ArenaManager::LevelIcon(icon));
  }
}

TEST_F(UserProfileTest, BackReturnsToTheCallersBoardOnceAndTheVipBoardComesBackHere) {
  Board_UserProfile::backBoard() = BoardID::BoardSettings;
  board->OnPressedButtonBack();
  ASSERT_TRUE(opened);
  EXPECT_EQ(opened->id, BoardID::BoardSettings);
  EXPECT_EQ(Board_UserProfile::backBoard(), BoardID::BoardHome) << "the next opening returns home";

  board->OnPressedButtonVip();
  EXPECT_EQ(opened->id, BoardID::BoardVip);
  EXPECT_EQ(opened->mode, LoadBoardMode::Additive);
  EXPECT_EQ(Board_Vip::backBoard(), BoardID::BoardUserProfile);
}

TEST_F(UserProfileTest, TheCloudSavePanelSignsInUnderThePlatformsOwnIconAndCaption) {
  const struct {
    engine::PlatformKind platform;
    std::size_t icon;
    const char* caption;
  } cases[] = {{engine::PlatformKind::Android, 0, "txt_signingoogle"},
               {engine::PlatformKind::IPhone, 1, "txt_signingamecenter"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.caption);
    // Set before the board is made, because the panel chooses its caption and icon by platform on
    // its first showing; a panel already shown would keep the earlier case's look.
    online.world.app().platform = c.platform;
    // The caption and icon are set on the first showing of a panel.
    auto* made = engine::Instantiate(*engine::Resources::Load("Boards/Board_UserProfile"));
    made->SetActive(true);
    Board_Profile& panel = *made->GetComponent<Board_UserProfile>()->popupProfile;
    panel.gameObject().SetActive(true);
    EXPECT_EQ(panel.iconPlatformRenderer->sprite().name, panel.allPlatformIcons[c.icon].name);
    EXPECT_EQ(panel.textSignIn->GetComponentInChildren<engine::TextLabel>(true)->text(),
              language::LanguageManager::GetText(c.caption));
  }
}

}  // namespace
