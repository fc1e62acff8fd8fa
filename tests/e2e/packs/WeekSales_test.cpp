// The weekly sales popup, headless, on a fresh data folder: back home from a stage that is the
// season's first stage end, the home scene shows the week's packs, unless a special pack is due,
// whose popup shows instead (once, on the home board or the map, and its show event tells which);
// weekly bundle 3 is bought
// through the store stand-in with its first random slot set (its device becomes drone cards),
// it leaves the week's offer, its rewards show on a cover (gems first), and closing the cover
// adds the product's 60 VIP points. Screenshots go into screenshots/ under the working folder.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "app/GameScenes.h"
#include "engine/core/DeviceClock.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TempDirectory.h"
#include "engine/core/World.h"
#include "engine/services/analytics/AnalyticsLog.h"
#include "engine/services/standins/JsonLinesLog.h"
#include "engine/services/standins/StandInSettings.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/packs/gift_pack/Gift_PackView.h"
#include "game/packs/week_sales/Popup_WeekSalesView.h"
#include "game/records/gifts/Shop_Gifts.h"
#include "game/records/home/Home_Loader.h"
#include "game/ship/drones/Drone_Saved_Datas.h"
#include "game/stage_boards/endgame/Board_Endgame.h"
#include "game/ui/boards/BoardID.h"
#include "tests/e2e/common/ScriptedRun_test.h"

namespace packs_e2e {
namespace {

using namespace std::chrono;

constexpr int kBundle = 3, kProduct = 17;

class WeekSales : public ::testing::Test {
 protected:
  // `specialPack` (-1 none) is switched on first; the results board sends the player to `landing`.
  void Launch(bool fromStage, int stageEnds, int specialPack = -1, BoardID landing = BoardID::BoardHome) {
    std::ofstream(data.path() / engine::StandInSettings::kFileName)
        << R"({"store": {"latencySeconds": 0, "outcome": "success"}})";
    std::ofstream(data.path() / "week.input").close();
    engine.emplace(e2e::ScriptedOptions(data.path(), data.path() / "week.input", 29));
    engine->world().SetDeviceClock(
        std::make_unique<engine::ManualDeviceClock>(engine::WallTime(sys_days(2026y / 5 / 6) + 10h)));
    app::DefineGameScenes();
    e2e::KeepCalendarShut();
    e2e::KeepVideoOfferShut();
    PlayerPreferences::SetInt("TUTORIAL", 6);
    Board_Endgame::SetEndgameCountPerSeason(stageEnds);
    Home_Loader::isFromStage() = fromStage;
    Shop_Gifts::StepWeekCycle();  // the week's sale starts, as the gift tab's clock would start it
    Shop_Gifts::CheckWeeklyReset();
    PlayerPreferences::SetInt("WeeklyPackIndex0", kBundle);
    PlayerPreferences::SetInt("SlotRandom1_" + std::to_string(kProduct), 1);
    if (specialPack >= 0) Shop_Gifts::ActiveSpecPack(specialPack);
    Home_Loader::defaultBoard() = landing;
    engine->world().scenes().LoadScene(0);
    Frames(320);
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine->Frame();
  }
  static int DroneCards() {
    int cards = 0;
    for (int id = 20001; id <= 20004; ++id) cards += Drone_Saved_Datas::GetDroneCards(id);
    return cards;
  }
  Popup_WeekSalesView* Shown() { return engine->world().FindObjectOfType<Popup_WeekSalesView>(); }
  // Whether the analytics log holds the event with its "type", where the popup showed.
  bool Logged(const std::string& name, const std::string& type) {
    for (const engine::JsonValue& line : engine::JsonLinesLog(data.path() / engine::AnalyticsLog::kFileName).ReadAll())
      if (line.value("name", std::string()) == name &&
          line.value("parameters", engine::JsonValue::object()).value("type", std::string()) == type)
        return true;
    return false;
  }
  engine::GameObject& Child(const std::string& path) {
    engine::Transform* found = Shown()->transform().Find(path);
    EXPECT_NE(found, nullptr) << path;
    return found->gameObject();
  }

  engine::TempDirectory data{"e2e-week-sales"};
  std::optional<engine::Engine> engine;
};

TEST_F(WeekSales, OnlyAStageEndOfTheRightCountBringsThePopup) {
  struct Case {
    bool fromStage;
    int stageEnds;
    bool shown;
  };
  for (const Case& c :
       {Case{false, 1, false}, Case{true, 2, false}, Case{true, 4, false}, Case{true, 3, true}, Case{true, 10, true}}) {
    engine.reset();
    Launch(c.fromStage, c.stageEnds);
    EXPECT_EQ(Shown() != nullptr, c.shown)
        << (c.fromStage ? "back from stage end " : "not from a stage, ") << c.stageEnds;
  }
}

TEST_F(WeekSales, ASpecialPackDueAfterAStageShowsInsteadOnceWhereverThePlayerLands) {
  for (const BoardID landing : {BoardID::BoardHome, BoardID::BoardMaps}) {
    SCOPED_TRACE(static_cast<int>(landing));
    engine.reset();
    Launch(true, 1, 0, landing);
    const auto shown = engine->world().FindObjectsOfType<Gift_PackView>();
    ASSERT_EQ(shown.size(), 1u) << "one special pack popup";
    EXPECT_EQ(shown.front()->packIndex, 0);
    EXPECT_EQ(Shown(), nullptr) << "the week's packs wait";
    const std::string where = landing == BoardID::BoardHome ? "BoardHome" : "BoardMaps";
    EXPECT_TRUE(e2e::FramesUntil(*engine, [&] { return Logged("show_popup_defeat_boss", where); }))
        << "shown on " << where;
  }
  e2e::Screenshot(*engine, "packs_special_after_stage");
}

TEST_F(WeekSales, ABoughtWeeklyPackIsGrantedAndItsPointsComeWithTheCover) {
  Launch(true, 1);
  ASSERT_NE(Shown(), nullptr) << "the first stage end of the season shows the week's packs";
  Frames(130);  // the exit button after 2 s
  EXPECT_TRUE(Child("Btn_Exit").activeSelf());
  EXPECT_TRUE(Child("Packs/Pack0").activeSelf());
  e2e::Screenshot(*engine, "packs_week_sales");

  const int gems = GameDatas::Gems(), keys = GameDatas::KeyCount2(), vip = GameDatas::VipPoints(), cards = DroneCards();
  e2e::TapObject(*engine, Child("Packs/Pack0/Btn_Buy"));
  e2e::FramesUntil(*engine, [&] { return GameDatas::Gems() == gems + 9999; });
  EXPECT_EQ(GameDatas::Gems(), gems + 9999);
  EXPECT_EQ(GameDatas::KeyCount2(), keys + 120);
  EXPECT_GT(DroneCards(), cards) << "the set slot turns the device into drone cards";
  for (int s = 0; s < Shop_Gifts::kWeeklySlots; ++s)
    EXPECT_NE(Shop_Gifts::GetWeeklyPackIndex(s), kBundle) << "gone for the week";
  EXPECT_TRUE(Child("CoverRewards").activeSelf());
  EXPECT_EQ(GameDatas::VipPoints(), vip) << "the points wait for the cover";
  e2e::Screenshot(*engine, "packs_week_sales_rewards");

  e2e::TapObject(*engine, Child("CoverRewards/Btn_Collect"));
  EXPECT_EQ(GameDatas::VipPoints(), vip + 60);
}

}  // namespace
}  // namespace packs_e2e
