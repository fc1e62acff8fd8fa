// What a new day's start-up shows over the home board comes one at a time: the log-in calendar
// first, alone; the supply gift (the gift shop's daily video pack) once the player has closed
// the calendar; the home board alone once that is closed too.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "game/ui/boards/BoardManager.h"
#include "game/ui/boards/Popup.h"
#include "tests/e2e/common/TouchRun_test.h"
#include "tests/e2e/layout/SceneLayout_test.h"

namespace layout_e2e {
namespace {

class StartUpPopups : public e2e::TouchRun {
 protected:
  StartUpPopups()
      : TouchRun("startup", 3,
                 engine::WallTime(std::chrono::sys_days(std::chrono::year{2026} / 5 / 6) + std::chrono::hours{10})) {}
  // The popups shown under the boards, by their paths.
  std::vector<std::string> ShownPopups() {
    std::vector<std::string> shown;
    for (const Popup* popup : engine->world().FindObjectsOfType<Popup>())
      if (popup->gameObject().activeInHierarchy()) shown.push_back(PathOf(popup->gameObject()));
    return shown;
  }
  void ExpectShown(const std::vector<BoardID>& boards, const std::vector<std::string>& popups) {
    EXPECT_EQ(BoardManager::listBoardsOpened(), boards);
    EXPECT_EQ(ShownPopups(), popups);
  }
};

TEST_F(StartUpPopups, ANewDaysCalendarAndSupplyGiftComeOneAfterTheOtherOverTheHomeBoard) {
  // A player past the tutorial on a new day, the calendar and the video offer left as they come.
  std::ofstream(data.path() / engine::StandInSettings::kFileName) << storeSettings;
  Start();
  app::DefineGameScenes();
  PlayerPreferences::SetInt("TUTORIAL", 6);
  engine->world().scenes().LoadScene(0);
  Frames(320);
  ExpectShown({BoardID::BoardHome, BoardID::BoardLogIn}, {});
  Seconds(5);
  {
    SCOPED_TRACE("the calendar stays alone until closed");
    ExpectShown({BoardID::BoardHome, BoardID::BoardLogIn}, {});
  }

  Tap(Find("Board_GiftLogin", "Btn_Back"));
  Seconds(1);
  ExpectShown({BoardID::BoardHome}, {"Boards/Board_Home/Popup_WatchVideos"});
  Screenshot("supply_gift_after_calendar");

  e2e::PressBackKey(*engine);
  Seconds(1);
  ExpectShown({BoardID::BoardHome}, {});
  Seconds(5);
  SCOPED_TRACE("nothing more comes on its own");
  ExpectShown({BoardID::BoardHome}, {});
}

}  // namespace
}  // namespace layout_e2e
