// The combo board, headless, on a fresh data folder with a manual clock and touches on the
// boards' own buttons: the menu bar's first button opens it; the supply buffet's four slots are
// filled in its choice popup (a reward kind, a device, two drones) with Next and Confirm, stored
// at once; the buffet is bought through the store stand-in, its cover shows the coins and the
// device, closing it announces the drones one after the other 0.2 s apart, and the board hides
// the bought buffet. A buffet the store leaves pending at the tap is granted once, at the next
// start-up. Screenshots go into screenshots/ under the working folder.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/GameScenes.h"
#include "engine/core/DeviceClock.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TempDirectory.h"
#include "engine/core/World.h"
#include "engine/services/standins/StandInSettings.h"
#include "game/campaign/map_board/Board_MapsView.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/hangar/popups/Popup_NewPlayer.h"
#include "game/packs/combo_packs/ItemBuffetPack.h"
#include "game/packs/combo_packs/Popup_SelectItemCombo.h"
#include "game/packs/combo_tabs/BuffetSlots.h"
#include "game/packs/combo_tabs/ComboTabs.h"
#include "game/records/bundles/Shop_Pack.h"
#include "game/records/devices/Device_Saved_Data.h"
#include "game/ship/drones/Drone_Saved_Datas.h"
#include "game/ui/boards/BoardManager.h"
#include "game/ui/scroll/QuorlanScrollView.h"
#include "tests/e2e/common/ScriptedRun_test.h"

namespace packs_e2e {
namespace {

using namespace std::chrono;

// Both tests of purchases and the one of the mini board share this fixture. Launch builds a whole
// game on the data folder, Tap and Find drive it through its objects, and Frames moves its time
// on. A test may call Launch again to play a restart: the folder and what was saved in it stay,
// while the engine is built anew.
class ComboBoard : public ::testing::Test {
 protected:
  // Starts or restarts the game. storeOutcome must be set before the call, because it is written
  // into the settings file here. References and pointers to game objects taken before a second
  // call die with the old engine and must be looked up again.
  void Launch() {
    // With storeOutcome "pending" the file reads {"store": {"latencySeconds": 0, "outcome":
    // "pending"}}. The stream is a temporary, so the file is flushed and closed at the end of the
    // statement, before the engine is built.
    std::ofstream(data.path() / engine::StandInSettings::kFileName)
        << R"({"store": {"latencySeconds": 0, "outcome": ")" << storeOutcome << R"("}})";
    // Creates the input script empty, or empties it on a restart: the touches come from Tap
    // instead.
    std::ofstream(data.path() / "packs.input").close();
    // emplace destroys the engine of an earlier Launch before it builds the new one, so two never
    // run on the folder together.
    engine.emplace(e2e::ScriptedOptions(data.path(), data.path() / "packs.input", 23));
    // The raw pointer has to be taken before the move below hands the clock to the world. A
    // restart sets the time back to the same morning, 10:00.
    auto manual = std::make_unique<engine::ManualDeviceClock>(engine::WallTime(sys_days(2026y / 5 / 6) + 10h));
    clock = manual.get();
    engine->world().SetDeviceClock(std::move(manual));
    app::DefineGameScenes();
    e2e::KeepCalendarShut();
    e2e::KeepVideoOfferShut();
    // Written before the scene loads, so the start-up already finds it.
    PlayerPreferences::SetInt("TUTORIAL", 6);
    engine->world().scenes().LoadScene(0);
    // At 60 frames a second this is a little over 5 s, after which the tests expect the home board
    // to be current.
    Frames(320);
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine->Frame();
  }
  // The wait can end without the condition having come true, and its result is dropped here, so
  // callers check the condition again afterwards.
  void FramesUntil(const std::function<bool()>& done) { e2e::FramesUntil(*engine, done); }
  void Tap(const engine::GameObject& target, int settle = 20) { e2e::TapObject(*engine, target, settle); }
  // Looks up the root by name in the world, then the path below it, with slashes between child
  // names.
  engine::GameObject& Find(const char* root, const std::string& path) {
    engine::GameObject* object = engine->world().Find(root);
    EXPECT_NE(object, nullptr) << root;
    engine::Transform* found = object ? object->transform().Find(path) : nullptr;
    EXPECT_NE(found, nullptr) << root << "/" << path;
    return found->gameObject();
  }
  // Runs 30 more frames (0.5 s) before the picture, so game time moves on; keep it out of
  // stretches that count frames.
  void Screenshot(const std::string& name) {
    Frames(30);
    e2e::Screenshot(*engine, "packs_" + name);
  }
  // What slot s of the supply buffet holds: a reward kind, a device id or a drone id in one
  // number, and -1 when empty.
  static int Slot(int s) { return BuffetSlots::Get(BuffetSlots::Kind::Supply, 0, s); }

  const char* storeOutcome = "success";
  // Declared before the engine, so it is destroyed after it: the folder outlives the game that
  // uses it.
  engine::TempDirectory data{"e2e-packs"};
  std::optional<engine::Engine> engine;
  engine::ManualDeviceClock* clock = nullptr;
};

constexpr const char* kBoard = "Board_Combo";
// Ends in a slash so that child names can be appended directly.
constexpr const char* kBuffet = "Scroll/View Port/List/ItemFreeSelect/Pack0/";
constexpr const char* kChoice = "Popup_SelectItemCombo/";

TEST_F(ComboBoard, TheSupplyBuffetIsComposedBoughtAndAnnouncesItsDrones) {
  Launch();
  ASSERT_EQ(BoardManager::currentBoard(), BoardID::BoardHome);
  Tap(Find("Menu", "Bar/Btn_Cards"));
  ASSERT_EQ(BoardManager::currentBoard(), BoardID::BoardCombo) << "the menu bar's first button opens the combo board";
  EXPECT_TRUE(ComboTabs::IsComboStarted(0) && ComboTabs::IsComboStarted(1) && ComboTabs::IsComboStarted(2))
      << "a new device starts every tab";
  ASSERT_TRUE(Find(kBoard, kBuffet).activeInHierarchy()) << "the supply buffet is on offer";
  Screenshot("combo_board");

  Tap(Find(kBoard, std::string(kBuffet) + "Slot0"));
  auto& choice = Find(kBoard, "Popup_SelectItemCombo");
  ASSERT_TRUE(choice.activeSelf()) << "a slot opens the item choice";
  Tap(Find(kBoard, std::string(kChoice) + "Items/Cell0"));  // coins, the bundle's first kind
  Tap(Find(kBoard, std::string(kChoice) + "Btn_Next"));
  Tap(Find(kBoard, std::string(kChoice) + "Devices/Cell0"));  // device 1015
  Tap(Find(kBoard, std::string(kChoice) + "Btn_Next"));
  // Slots 2 and 3 need different drones, so a single one on offer could not fill the buffet.
  ASSERT_TRUE(Find(kBoard, std::string(kChoice) + "Drones/Cell1").activeSelf()) << "at least two drones are offered";
  Tap(Find(kBoard, std::string(kChoice) + "Drones/Cell0"));
  Tap(Find(kBoard, std::string(kChoice) + "Btn_Next"));
  Tap(Find(kBoard, std::string(kChoice) + "Drones/Cell0"));  // the first drone is held by slot 2, so another one
  EXPECT_TRUE(Find(kBoard, std::string(kChoice) + "Btn_Confirm").activeSelf()) << "every slot filled";
  EXPECT_FALSE(Find(kBoard, std::string(kChoice) + "Btn_Next").activeSelf());
  Screenshot("item_choice");
  Tap(Find(kBoard, std::string(kChoice) + "Btn_Confirm"));
  EXPECT_FALSE(choice.activeSelf());

  EXPECT_EQ(Slot(0), 0) << "coins";
  EXPECT_EQ(Slot(1), 1015) << "a device of rank 4";
  const int drone2 = Slot(2), drone3 = Slot(3);
  EXPECT_GE(drone2, 20001);
  EXPECT_GE(drone3, 20001);
  EXPECT_NE(drone2, drone3) << "a drone fills one slot at most";
  EXPECT_EQ(PlayerPreferences::GetInt("SLOT_ITEMS_BUFFET_PACK_0_3", -1), drone3) << "stored under its own key";

  // Taken just before the purchase, so the checks below compare differences and don't depend on
  // what a new player starts with.
  const int coins = GameDatas::Coins();
  const std::size_t devices = Device_Saved_Data::GetAllDevices().size();
  Tap(Find(kBoard, std::string(kBuffet) + "Btn_Buy"));
  FramesUntil([&] { return GameDatas::Coins() == coins + 1500000; });
  EXPECT_EQ(GameDatas::Coins(), coins + 1500000) << "the bundle's coins";
  EXPECT_EQ(Device_Saved_Data::GetAllDevices().size(), devices + 1) << "the chosen device";
  EXPECT_TRUE(Drone_Saved_Datas::IsDroneUnlocked(drone3));
  EXPECT_EQ(Drone_Saved_Datas::GetDroneRank(drone2), 4);
  engine::GameObject& cover = Find(kBoard, "CoverSupplyBuffet");
  ASSERT_TRUE(cover.activeSelf()) << "the won rewards show under a cover";
  // Cells count from 0: two rewards fill Cell (0) and Cell (1), and Cell (2) stays off. The two
  // drones get no cell, as they are announced afterwards.
  EXPECT_TRUE(Find(kBoard, "CoverSupplyBuffet/ListRewards/Cell (1)").activeSelf())
      << "the device's cell and the coins' cell";
  EXPECT_FALSE(Find(kBoard, "CoverSupplyBuffet/ListRewards/Cell (2)").activeSelf());
  Screenshot("buffet_rewards");

  e2e::CloseSharedNotice(*engine);  // the purchase's message over the cover
  Tap(Find(kBoard, "CoverSupplyBuffet/Btn_Collect"));
  auto* announce = engine->world().FindObjectOfType<Popup_NewPlayer>();
  ASSERT_NE(announce, nullptr) << "the last slot's drone is announced first";
  // A copy, since this popup is gone by the time the second name is compared with it.
  const std::string first = announce->textName->text();
  Screenshot("drone_announced");
  // Settles for 1 frame only; the usual 20 frames (0.33 s) would already outlast the 0.2 s wait.
  Tap(Find(kBoard, "Popup_NewDrone/Btn_Exit"), 1);
  EXPECT_EQ(engine->world().FindObjectOfType<Popup_NewPlayer>(), nullptr) << "the next one waits 0.2 s";
  Frames(9);  // 0.15 s
  EXPECT_EQ(engine->world().FindObjectOfType<Popup_NewPlayer>(), nullptr);
  // 0.2 s is 12 frames. The 9 before fall short of it, and these 5 bring the count to 14, just
  // past it.
  Frames(5);  // 0.23 s
  announce = engine->world().FindObjectOfType<Popup_NewPlayer>();
  ASSERT_NE(announce, nullptr) << "then slot 2's drone";
  EXPECT_NE(announce->textName->text(), first);
  EXPECT_EQ(Slot(0), 0) << "the slots stay until the last announcement closed";
  Tap(Find(kBoard, "Popup_NewDrone/Btn_Exit"));
  for (int s = 0; s < ItemBuffetPack::kSlots; ++s) EXPECT_EQ(Slot(s), -1) << s;
  EXPECT_EQ(ComboTabs::CountPurchaseComboItems(ComboBoardKind::Main), 1) << "counted on the board it was bought on";
  EXPECT_EQ(ComboTabs::CountPurchaseComboItems(ComboBoardKind::Mini), 0) << "the mini board still offers it";
  EXPECT_FALSE(PlayerPreferences::HasKey("CountPurchaseComboItems")) << "in memory only";
  EXPECT_FALSE(Find(kBoard, kBuffet).activeInHierarchy()) << "the bought buffet stays hidden until its tab restarts";
  Screenshot("after_buffet");
}

// Three launches on one folder: the first leaves the purchase pending, the second completes it,
// and the third shows that it isn't granted again.
TEST_F(ComboBoard, ASupplyBuffetLeftPendingIsGrantedOnceAtTheNextStartUp) {
  storeOutcome = "pending";
  Launch();
  Tap(Find("Menu", "Bar/Btn_Cards"));
  ASSERT_EQ(BoardManager::currentBoard(), BoardID::BoardCombo);
  // Two reward kinds and two devices, so the whole grant can be read from the coin, gem and device
  // totals.
  const int chosen[ItemBuffetPack::kSlots] = {Shop_Pack::Gcoins, Shop_Pack::Gems, 1015, 1016};
  for (int s = 0; s < ItemBuffetPack::kSlots; ++s)
    BuffetSlots::Set(BuffetSlots::Kind::Supply, 0, s, chosen[s]);  // as the choice popup stores them
  // Kept across the restarts: a second grant would show as coins + 3000000 instead of coins +
  // 1500000.
  const int coins = GameDatas::Coins(), gems = GameDatas::Gems();
  const std::size_t devices = Device_Saved_Data::GetAllDevices().size();
  Tap(Find(kBoard, std::string(kBuffet) + "Btn_Buy"));
  Frames(60);
  EXPECT_EQ(GameDatas::Coins(), coins) << "pending: nothing granted yet";
  EXPECT_EQ(Slot(2), 1015);

  // Takes effect at the next Launch, which rewrites the settings file.
  storeOutcome = "success";
  for (int start = 0; start < 2; ++start) {
    SCOPED_TRACE(start == 0 ? "the start the store completes it at" : "the start after");
    Launch();
    EXPECT_EQ(GameDatas::Coins(), coins + 1500000);
    EXPECT_EQ(GameDatas::Gems(), gems + 8000);
    EXPECT_EQ(Device_Saved_Data::GetAllDevices().size(), devices + 2) << "the two chosen devices";
    for (int s = 0; s < ItemBuffetPack::kSlots; ++s) EXPECT_EQ(Slot(s), -1) << s;
    // The count lives in memory only, so the start that grants the buffet reads 1 and the one
    // after it 0, though the slots stay empty in both.
    EXPECT_EQ(ComboTabs::CountPurchaseComboItems(ComboBoardKind::Main), start == 0 ? 1 : 0)
        << "granted with no board open it counts until the game restarts";
  }
}

// Follows the map's scrolling through the visit: off while the mini board is open, on again once
// Back has closed it.
TEST_F(ComboBoard, TheMapsComboButtonOpensTheMiniBoardWhoseBackOnlyClosesIt) {
  Launch();
  Tap(Find("Board_Home", "Btn_Map"));
  ASSERT_EQ(BoardManager::currentBoard(), BoardID::BoardMaps);
  // Stays valid to the end of the test, which launches only once.
  auto* map = engine->world().FindObjectOfType<Board_MapsView>();
  ASSERT_NE(map, nullptr);
  Tap(Find("Board_Maps", "Btn_Combo"));
  ASSERT_EQ(BoardManager::currentBoard(), BoardID::BoardMiniCombo) << "over the map";
  EXPECT_FALSE(map->scrollView->EnableScrollView()) << "the map holds still under it";
  EXPECT_TRUE(Find("Board_MiniCombo", "Scroll/View Port/List/FreeCards").activeInHierarchy())
      << "the same tabs as the main board";
  Screenshot("mini_combo");
  Tap(Find("Board_MiniCombo", "Btn_Back"));
  EXPECT_EQ(BoardManager::currentBoard(), BoardID::BoardMaps) << "back on the map, nothing else opened";
  EXPECT_TRUE(map->scrollView->EnableScrollView()) << "its opener's onExit lets the map drag again";
}

}  // namespace
}  // namespace packs_e2e
