// The menu and currency bars under a popup of the board beneath them: with the settings board's
// avatar popup up, a tap on any button of the bars does nothing (no board, notice or offer
// opens, the popup stays), the back key closes the popup before the board, and with the popup
// closed the bars answer again. Screenshots go into screenshots/ under the working folder.
#include <gtest/gtest.h>

#include <chrono>
#include <cstddef>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/ui/boards/BoardManager.h"
#include "game/ui/boards/Popup.h"
#include "tests/e2e/common/TouchRun_test.h"

namespace layout_e2e {
namespace {

class BarsUnderPopups : public e2e::TouchRun {
 protected:
  BarsUnderPopups()
      : TouchRun("bars", 11, engine::WallTime(std::chrono::sys_days(std::chrono::year{2026} / 5 / 6) + std::chrono::hours{10})) {}
  std::size_t PopupsShown() { return engine->world().FindObjectsOfType<Popup>().size(); }
};

TEST_F(BarsUnderPopups, NoButtonOfTheBarsActsWhileAPopupIsUp) {
  Launch();
  Tap(Find("Board_Home", "Btn_Settings"));
  ASSERT_EQ(BoardManager::currentBoard(), BoardID::BoardSettings);
  engine::GameObject& avatars = Find("Board_Setting", "Popup_ChangeAvatar");
  Tap(Find("Board_Setting", "Btn_Avatar"));
  ASSERT_TRUE(avatars.activeSelf()) << "the avatar popup is up";
  Screenshot("avatar_popup");
  const std::vector<BoardID> boards = BoardManager::listBoardsOpened();
  const std::size_t popups = PopupsShown();

  const char* const barButtons[] = {"Bar/Btn_Cards",     "Bar/Btn_Home",   "Bar/Btn_Quest",  "Bar/Btn_Shop",
                                    "Bar/Btn_DropItems", "Energy/Btn_Add", "Coins/Btn_Add", "Gems/Btn_Add"};
  for (const char* button : barButtons) {
    SCOPED_TRACE(button);
    Tap(Find("Menu", button));
    Seconds(1);
    EXPECT_EQ(BoardManager::listBoardsOpened(), boards) << "a board opened or closed";
    EXPECT_TRUE(avatars.activeSelf()) << "the popup was left";
    EXPECT_EQ(PopupsShown(), popups) << "a notice or offer opened";
  }

  PressEscape();
  EXPECT_FALSE(avatars.activeSelf()) << "the back key closes the popup";
  EXPECT_EQ(BoardManager::currentBoard(), BoardID::BoardSettings) << "and leaves its board as it is";
  Tap(Find("Menu", "Bar/Btn_Shop"));
  Seconds(1);
  EXPECT_EQ(BoardManager::currentBoard(), BoardID::BoardShopBig) << "the popup closed, the bars answer again";
}

}  // namespace
}  // namespace layout_e2e
