// The cross-promotion panel's ways out: the close button ends the moment, the remove-ads button
// runs its own action instead, and while the panel is up the back key closes only the panel.
#include "game/ads_analytics/panel/UIManager.h"

#include <gtest/gtest.h>

#include "engine/runtime/EngineTestSupport.h"
#include "game/ads_analytics/panel/CrossAdPanelTemplate.h"
#include "game/foundation/pool/PoolingManager.h"
#include "game/ui/boards/BoardTesting_test.h"

namespace {

using namespace boards_testing;

// A scene with a board manager whose home board is open, and the panel taken from the pool.
struct PanelScene {
  PanelScene() {
    RegisterCrossAdPanel();
    RegisterNotingBoard("Home");
    engine::GameObject::Create("PoolingManager").AddComponent<PoolingManager>();
    auto& boards = engine::GameObject::Create("Boards").AddComponent<BoardManager>();
    boards.boardsPrefabs = {{BoardID::BoardHome, "Test_Home"}};
    h.Frames(1);
    Open(BoardID::BoardHome, LoadBoardMode::Single);
    TakeCalls();
  }
  UIManager& Show(std::function<void()> removeAds, std::function<void()> exit) {
    engine::GameObject* object = PoolingManager::GetObject(UIManager::kPoolId);
    object->SetActive(true);
    auto& menu = *object->GetComponent<UIManager>();
    menu.ShowMenu(std::move(removeAds), std::move(exit));
    h.Frames(1);
    return menu;
  }
  engine::testing::HeadlessEngine h;
};

TEST(CrossAdPanel, EachWayOutRunsItsOwnActionOnce) {
  enum class Press { Close, RemoveAds, BackKey };
  const struct {
    const char* name;
    Press press;
    bool withExit;
    int expectRemoveAds, expectExit;
  } cases[] = {
      {"close", Press::Close, true, 0, 1},
      {"remove ads", Press::RemoveAds, true, 1, 0},
      {"back key", Press::BackKey, true, 0, 1},
      {"home moment, close", Press::Close, false, 0, 0},
  };
  for (const auto& test : cases) {
    PanelScene scene;
    int removeAds = 0, exit = 0;
    UIManager& menu =
        test.withExit ? scene.Show([&] { ++removeAds; }, [&] { ++exit; }) : scene.Show([&] { ++removeAds; }, {});
    if (test.press == Press::Close) menu.HideMenu();
    if (test.press == Press::RemoveAds) menu.RemoveAds();
    if (test.press == Press::BackKey) BackKey();
    EXPECT_FALSE(menu.gameObject().activeSelf()) << test.name << ": back in the pool";
    menu.HideMenu();  // a second close after the panel went back runs nothing
    EXPECT_EQ(removeAds, test.expectRemoveAds) << test.name;
    EXPECT_EQ(exit, test.expectExit) << test.name;
  }
}

TEST(CrossAdPanel, TheBackKeyClosesOnlyThePanelWhileItIsUp) {
  PanelScene scene;
  scene.Show({}, {});
  EXPECT_FALSE(BoardManager::interactable());
  BackKey();
  EXPECT_TRUE(TakeCalls().empty()) << "the home board beneath heard nothing";
  EXPECT_EQ(BoardManager::currentBoard(), BoardID::BoardHome);
  EXPECT_TRUE(BoardManager::interactable());
  BackKey();
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{"Home.Escape"}) << "the boards hear the back key again";
}

}  // namespace
