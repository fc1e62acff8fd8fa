// The crawl's rules on small boards built for them: what a player reads as crowded (a text run
// into a button, two buttons edge to edge) or unexplained (a number with nothing saying what it
// counts) is a fault, and the same parts laid out with room, or as a bar of tabs, are not.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/TextLabel.h"
#include "engine/runtime/EngineTestSupport.h"
#include "game/foundation/helpers/SceneParts.h"
#include "game/ui/buttons/ButtonEvents.h"
#include "tests/e2e/layout/SceneLayout_test.h"

namespace layout_e2e {
namespace {

using engine::GameObject;
using engine::Vector2;

// Has to lie within kSmallestText and kLargestText, or each text would add a size fault of its own
// to its case.
constexpr float kFont = 4;
constexpr Vector2 kButton{2.2f, 0.8f};

void Text(GameObject& parent, const char* name, const char* text, Vector2 at) {
  GameObject& object = SceneParts::Child(name, parent, {at.x, at.y, -0.1f});
  auto& label = object.AddComponent<engine::TextLabel>(text);
  label.SetFontSize(kFont);
  // The rectangle is wider than a button, but the rules measure the corners actually drawn, so
  // only the letters count.
  label.SetRectSize({6, 1});
  label.SetSortingOrder(2);
}

// The caption keeps the rule about buttons that show nothing from firing. As a child of the
// button, it is also left out of that button's check for texts that come too near.
GameObject& Button(GameObject& parent, const char* name, Vector2 at, Vector2 size = kButton) {
  GameObject& button = SceneParts::Child(name, parent, {at.x, at.y, -0.05f});
  SceneParts::Sprite(button, "Btn_Test", size, 1);
  button.AddComponent<ButtonEvents>();
  Text(button, "Text", "Go", {0, 0});
  return button;
}

class LayoutRules : public ::testing::Test {
 protected:
  LayoutRules() {
    GameObject& camera = GameObject::Create("Main Camera");
    camera.SetTag("MainCamera");
    camera.transform().SetPosition({0, 0, -10});
    camera.AddComponent<engine::Camera>().SetOrthographicSize(9.6f);  // the design screen, 10.8 x 19.2
  }
  // A panel with the parts `build` puts on it, and the faults found on it.
  std::vector<std::string> FaultsOf(const std::function<void(GameObject&)>& build) {
    GameObject& board = GameObject::Create("Board");
    // At 9 of the view's 10.8 across, the panel stays under kWholeView, so it counts as a picture
    // that holds texts and not as a layer over the screen.
    SceneParts::Sprite(board, "Panel_Test", {9, 8}, 0);
    build(board);
    headless.Frames(1);
    // With no boards parent given, OwnerOf climbs to the root, so each part is owned by the board
    // passed as `top`.
    SceneDrawing scene(headless.world, nullptr);
    std::vector<std::string> faults = LayoutFaults(scene, "test", &board, {});
    // The cases share one world, so this board must be gone before the next is built. The faults
    // are plain strings and outlive it.
    engine::Destroy(board);
    headless.Frames(1);
    return faults;
  }
  // Built before the constructor's body runs, so the engine is there when the camera is created.
  engine::testing::HeadlessEngine headless;
};

TEST_F(LayoutRules, CrowdedAndUnexplainedPartsAreFaultsAndRoomyOnesAreNot) {
  const struct {
    const char* what;
    std::function<void(GameObject&)> build;
    const char* fault;  // a part of the one fault named, or nullptr for none
  } cases[] = {
      {"a text well above a button",
       [](GameObject& b) {
         Text(b, "Guide", "Pick a speed", {0, 0});
         Button(b, "Btn_Ok", {0, -1.5f});
       },
       nullptr},
      {"a text run into a button below it",
       [](GameObject& b) {
         // The button's top edge is at -1.5 + 0.4 = -1.1, only 0.15 below the text's centre, so
         // the lower half of the letters uses up the clear space of kLeastGap.
         Text(b, "Guide", "Pick a speed", {0, -0.95f});
         Button(b, "Btn_Ok", {0, -1.5f});
       },
       "touches the button Board/Btn_Ok"},
      {"two buttons side by side with room",
       [](GameObject& b) {
         Button(b, "Btn_Ok", {-1.3f, -1.5f});
         Button(b, "Btn_Save", {1.3f, -1.5f});
       },
       nullptr},
      {"two buttons a hair apart",
       [](GameObject& b) {
         // Centres 2.26 apart less a width of 2.2 leave 0.06, under the kLeastGap of 0.1; the case
         // before leaves 0.4.
         Button(b, "Btn_Ok", {-1.13f, -1.5f});
         Button(b, "Btn_Save", {1.13f, -1.5f});
       },
       " touch"},
      {"a bar of tabs edge to edge",
       [](GameObject& b) {
         // The tabs need a common parent, since barOfTabs excuses touching buttons only among
         // siblings.
         GameObject& tabs = SceneParts::Child("Tabs", b);
         Button(tabs, "Tab0", {-1.1f, 3});
         Button(tabs, "Tab1", {1.1f, 3});
       },
       nullptr},
      {"a bar of tabs with the chosen one larger",
       [](GameObject& b) {
         GameObject& tabs = SceneParts::Child("Tabs", b);
         Button(tabs, "Tab0", {-1.1f, 3});
         // The larger tab is 3.3 wide, so its left edge is 1.65 - 1.65 = 0, where Tab0 ends. Equal
         // proportions and equal centre heights make it a bar.
         Button(tabs, "Tab1", {1.1f + 0.55f, 3}, {kButton.x * 1.5f, kButton.y * 1.5f});
       },
       nullptr},
      {"a smaller tab dropped out of its row",
       [](GameObject& b) {
         GameObject& tabs = SceneParts::Child("Tabs", b);
         Button(tabs, "Tab0", {-1.1f, 3});
         // Still edge to edge at x = 0 and of the same proportions, but its centre is 0.15 lower,
         // beyond the 0.01 allowed for one row.
         Button(tabs, "Tab1", {0.825f, 2.85f}, {kButton.x * 0.75f, kButton.y * 0.75f});
       },
       " touch"},
      {"a number alone on the panel", [](GameObject& b) { Text(b, "Count", "12", {0, 2}); }, "has no label or icon"},
      {"a number beside the word it counts",
       [](GameObject& b) {
         // Both texts hang on the board itself, so the word counts as near through their shared
         // parent, whatever the distance.
         Text(b, "Count", "12", {1, 2});
         Text(b, "CountLabel", "Kills", {-0.2f, 2});
       },
       nullptr},
      {"a number beside a coin",
       [](GameObject& b) {
         GameObject& row = SceneParts::Child("Row", b, {0, 2, 0});
         Text(row, "Count", "12", {0.5f, 0});
         SceneParts::Sprite(SceneParts::Child("Icon", row, {-0.3f, 0, -0.1f}), "Icon_Coin", {0.5f, 0.5f}, 2);
       },
       nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<std::string> faults = FaultsOf(c.build);
    std::string all;
    for (const std::string& fault : faults) all += "\n  " + fault;
    if (!c.fault) {
      EXPECT_TRUE(faults.empty()) << all;
      continue;
    }
    // Exactly one fault is allowed, so a layout that also trips another rule fails. ASSERT leaves
    // the test here, which keeps front() off an empty list but skips the remaining cases.
    ASSERT_EQ(faults.size(), 1u) << all;
    EXPECT_NE(faults.front().find(c.fault), std::string::npos) << all;
  }
}

}  // namespace
}  // namespace layout_e2e
