// The rename rule, the avatar rule, the support mail and the board's popups on leaving and Escape.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/runtime/EngineTestSupport.h"
#include "game/foundation/store/DataUser.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/home/settings/Board_Setting.h"
#include "game/home/settings/Popup_ChangeAvatar.h"
#include "game/home/settings/Popup_Rename.h"

namespace {

// The engine must exist before a test creates objects or touches the stored user data, so the
// fixture owns it.
class Settings : public ::testing::Test {
 protected:
  engine::testing::HeadlessEngine run;
};

TEST_F(Settings, ANameOfThreeToTwentyCharactersIsStoredAndClosesThePopup) {
  engine::GameObject& object = engine::GameObject::Create("Popup_Rename");
  auto& popup = object.AddComponent<Popup_Rename>();
  int closed = 0;
  // Counts closings, to show later that a refused name runs no close callback.
  popup.animEventCallback = [&] { ++closed; };
  struct Case {
    const char* name;
    bool taken;
  };
  // The lengths 2 and 21 lie just outside the limits, 3 and 20 exactly on them. The Cyrillic name
  // has 5 characters in 10 bytes.
  for (const Case c : {Case{"Jo", false}, Case{"TwentyOneCharactersXX", false}, Case{"Ace", true}, Case{"Пилот", true},
                       Case{"TwentyCharactersXXXX", true}}) {
    // A name that was taken has hidden the popup, so each case shows it again first; otherwise the
    // check of the active flag would see the state left by the case before.
    object.SetActive(true);
    EXPECT_EQ(popup.OnPressedButtonSave(c.name), c.taken) << c.name;
    if (c.taken) {
      EXPECT_EQ(DataUser::userName().value_or(""), c.name);
    }
    EXPECT_EQ(object.activeSelf(), !c.taken) << c.name;
  }
  // Three of the five names are taken, and each closes the popup once.
  EXPECT_EQ(closed, 3);
}

TEST_F(Settings, AnAvatarIsChosenOnlyForAShipOwnedAndSavedOnSave) {
  engine::GameObject& object = engine::GameObject::Create("Popup_ChangeAvatar");
  auto& popup = object.AddComponent<Popup_ChangeAvatar>();
  EXPECT_TRUE(popup.OnPressedButtonAvatar(0));
  EXPECT_TRUE(popup.OnPressedButtonAvatar(1));   // ship 10002, owned from the start
  EXPECT_FALSE(popup.OnPressedButtonAvatar(5));  // ship 10006, not owned
  EXPECT_FALSE(popup.OnPressedButtonAvatar(-1));
  // Marks ship 10006 = 10001 + 5 as owned, so the avatar refused a moment ago can now be chosen
  // without reopening the popup.
  PlayerPreferences::SetInt("PlayerUnlocked10006", 1);
  EXPECT_TRUE(popup.OnPressedButtonAvatar(5));
  popup.OnPressedButtonSave();
  // The stored avatar is the last accepted pick; the refused ones before it left no trace.
  EXPECT_EQ(DataUser::avatarId(), 5);
  EXPECT_FALSE(object.activeSelf());
}

TEST_F(Settings, TheSupportMailCarriesTheDeviceAndTheUserEncodedIntoItsLink) {
  // The space and the ampersand are there to be encoded: a bare ampersand would end the body field
  // of the link and cut the mail short.
  DataUser::SetUserID("user 7&x");
  const std::string body = Board_Setting::MailBody();
  EXPECT_NE(body.find("User: user 7&x\n"), std::string::npos);
  EXPECT_NE(body.find("Screen: 1080x1920\n"), std::string::npos);
  const std::string link = Board_Setting::MailLink();
  // Searching backwards from position 0 can match only at the start, so this tests the prefix.
  EXPECT_EQ(link.rfind("mailto:" + Board_Setting::supportAddress + "?subject=", 0), 0u);
  // The colon becomes %3A, each space %20, the ampersand %26 and the line's end %0A.
  EXPECT_NE(link.find("User%3A%20user%207%26x%0A"), std::string::npos);

  engine::GameObject::Create("Board_Setting").AddComponent<Board_Setting>().SendMail();
  run.Frames(1);  // the opened links are recorded at the frame's end
  std::ifstream opened(run.data.path() / "opened-links.jsonl");
  const std::string recorded((std::istreambuf_iterator<char>(opened)), std::istreambuf_iterator<char>());
  EXPECT_NE(recorded.find("mailto:" + Board_Setting::supportAddress), std::string::npos) << recorded;
}

// A popup the board shows over itself closes when the player leaves the board (through the menu
// bar), so the board comes back without it; the back key closes a shown popup before it leaves.
TEST_F(Settings, ItsPopupsCloseWhenThePlayerLeavesAndEscapeClosesThemFirst) {
  engine::GameObject& root = engine::GameObject::Create("Board_Setting");
  auto& board = root.AddComponent<Board_Setting>();
  std::vector<engine::GameObject*> popups;
  // The board finds its popups by object name, so these must match its own list.
  for (const char* name : {"Popup_Rename", "Popup_ChangeAvatar", "BoardGiftCode", "Board_AccountSettings"}) {
    engine::GameObject& popup = engine::GameObject::Create(name);
    popup.transform().SetParent(&root.transform(), false);
    popups.push_back(&popup);
  }
  // Counts each popup's own active flag. Hiding the board alone would not lower it, so a count of
  // 0 proves that the popups themselves were closed.
  const auto shown = [&popups] {
    return std::count_if(popups.begin(), popups.end(), [](engine::GameObject* popup) { return popup->activeSelf(); });
  };
  // All four popups start out shown, so closing has to go on past the first one it finds.
  board.CloseBoard();
  EXPECT_EQ(shown(), 0);
  EXPECT_FALSE(root.activeSelf());

  board.OpenBoard();
  // With a single popup up, one press of the back key is enough to clear the board.
  popups[0]->SetActive(true);
  board.Escape();
  EXPECT_EQ(shown(), 0) << "the back key closes the popup";
  EXPECT_TRUE(root.activeSelf()) << "and leaves the board shown";
}

}  // namespace
