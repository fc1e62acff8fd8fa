// The shop's tabs, the cards board and the idle rewards tab as a player finds them late in the
// afternoon, when every clock runs to hours, minutes and seconds, and after two hours away, when
// the idle rewards are ready to collect: each read by the layout's rules, the ones of reward
// counts and of texts held to one line among them, with a screenshot in screenshots/.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/render/TextLabel.h"
#include "game/ui/boards/BoardManager.h"
#include "tests/e2e/common/TouchRun_test.h"
#include "tests/e2e/layout/BrokenLines_test.h"
#include "tests/e2e/layout/CellCounts_test.h"
#include "tests/e2e/layout/SceneLayout_test.h"

namespace layout_e2e {
namespace {

using namespace std::chrono;

class ShopBoards : public e2e::TouchRun {
 protected:
  ShopBoards() : TouchRun("shopboards", 29, engine::WallTime(sys_days(2026y / 5 / 6) + 16h + 24min + 48s)) {}

  BoardManager& Manager() { return *engine->world().FindObjectOfType<BoardManager>(); }

  // The faults of what shows now, the board `root` on top, with its screenshot.
  void Check(const char* root, const std::string& name) {
    Seconds(1);
    SceneDrawing scene(engine->world(), Manager().parentBoards.get());
    const engine::GameObject* top = engine->world().Find(root);
    std::vector<std::string> faults = LayoutFaults(scene, name, top, {"Menu"});
    for (auto* more : {&CountOnFrameFaults, &CellOverlapFaults, &BrokenLineFaults})
      for (std::string& fault : more(scene, name)) faults.push_back(std::move(fault));
    for (const std::string& fault : faults) ADD_FAILURE() << fault;
    Screenshot(name);
  }
  const engine::TextLabel& Label(const char* root, const char* path) {
    return *Find(root, path).GetComponent<engine::TextLabel>();
  }
};

TEST_F(ShopBoards, EveryTabOfTheShopAndTheSupplyGiftReadWithTheirClocksRunningLong) {
  Launch();
  Tap(Find("Menu", "Bar/Btn_Shop"));
  ASSERT_EQ(BoardManager::currentBoard(), BoardID::BoardShopBig);
  for (const char* tab : {"TabBar/Tab0", "TabBar/Tab1", "TabBar/Tab2", "TabBar/Tab3"}) {
    SCOPED_TRACE(tab);
    Tap(Find("Board_Shop", tab));
    Check("Board_Shop", std::string("shop_") + tab[10]);
  }
  Tap(Find("Board_Shop", "TabBar/Tab2"));
  Tap(Find("Board_Shop", "Shop_Gifts/Scroll/View Port/List/Daily/Pack0/Btn_Buy"));  // the free pack's supply gift
  ASSERT_TRUE(Find("Board_Shop", "Shop_Gifts/Popup_WatchVideos").activeInHierarchy());
  Check("Board_Shop", "shop_supply_gift");
}

// Each pack's buy button names its price; while a slot of the supply depot is empty, the depot
// says how to fill its slots and why its buy button is grey.
TEST_F(ShopBoards, TheCardsBoardPricesItsPacksAndSaysWhyTheDepotCannotBeBoughtYet) {
  Launch();
  Tap(Find("Menu", "Bar/Btn_Cards"));
  ASSERT_EQ(BoardManager::currentBoard(), BoardID::BoardCombo);
  Check("Board_Combo", "cards");
  constexpr const char* kList = "Scroll/View Port/List/";
  for (const std::string buy : {"ShipFixed/Pack0/Btn_Buy/Text", "ItemFreeSelect/Pack0/Btn_Buy/Text"}) {
    const std::string caption = Label("Board_Combo", (kList + buy).c_str()).text();
    EXPECT_NE(caption.find_first_of("0123456789"), std::string::npos) << buy << " reads \"" << caption << "\"";
  }
  EXPECT_TRUE(Find("Board_Combo", (std::string(kList) + "ItemFreeSelect/Pack0/FillSlots").c_str()).activeSelf());
  Tap(Find("Board_Combo", (std::string(kList) + "ItemFreeSelect/Pack0/Slot0").c_str()));
  ASSERT_TRUE(Find("Board_Combo", "Popup_SelectItemCombo").activeSelf());
  // Its first opening shows what each cell gives: the bundle's coins first.
  EXPECT_EQ(Label("Board_Combo", "Popup_SelectItemCombo/Items/Cell0/Cell/Number").text(), "x1500K");
  Check("Board_Combo", "cards_item_choice");
}

TEST_F(ShopBoards, TheIdleTabWithItsGiftsReadyShowsItsCollectButtonsWholeAndItsRatesNamed) {
  Launch();
  clock->Advance(hours(2));  // coins enough for the x2 by video
  Tap(Find("Board_Home", "Btn_LogIn"));
  Seconds(1);
  Tap(Find("Board_GiftLogin", "Btn_Tab1"));
  Seconds(1);
  PressEscape();  // the speed-up popup the tab opens by itself
  ASSERT_TRUE(Find("Board_GiftLogin", "ListTime/Btn_CollectX2").activeSelf());
  Check("Board_GiftLogin", "idle_ready");
  Tap(Find("Board_GiftLogin", "ListTime/Btn_Info"));
  Check("Board_GiftLogin", "idle_rates");
  for (const char* rate : {"CoinRate", "ExpRate", "ItemRate"}) {
    const std::string path = std::string("Popup_Info/") + rate + "Label";
    EXPECT_FALSE(Label("Board_GiftLogin", path.c_str()).text().empty()) << rate << " says what it counts";
  }
}

}  // namespace
}  // namespace layout_e2e
