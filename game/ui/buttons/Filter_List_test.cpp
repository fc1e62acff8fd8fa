/*
 * Runs the fold-out list frame by frame and compares the entries' local positions with the open
 * and closed places worked out by hand. The fixture wires the list while its object is inactive,
 * then activates it, so that OnEnable finds its references set.
 */
#include "game/ui/buttons/Filter_List.h"

#include <gtest/gtest.h>

#include "engine/core/MathTesting_test.h"
#include "engine/runtime/EngineTestSupport.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using engine::testing::Near;

// Three entries under a list standing at local y 2; the first child of the component's
// object marks where the open list begins.
struct FoldOut : ::testing::Test {
  // Declared first, so the engine is up before the members below create objects in it.
  engine::testing::HeadlessEngine h;
  GameObject& root = Inactive("Filter");
  // Created before its siblings, which makes it child 0, the one MoveEntries reads as the open
  // list's start.
  GameObject& anchor = GameObject::Create("Anchor", &root.transform());
  GameObject& list = GameObject::Create("List", &root.transform());
  GameObject& cover = GameObject::Create("Cover", &root.transform());
  Filter_List& filter = root.AddComponent<Filter_List>();

  FoldOut() {
    anchor.transform().SetLocalPosition({1, 0.5f, -1});
    list.transform().SetLocalPosition({0, 2, 0});
    for (int i = 0; i < 3; ++i) GameObject::Create("Entry", &list.transform());
    filter.parentList = &list.transform();
    filter.coverList = &cover;
    root.SetActive(true);
  }
  static GameObject& Inactive(const char* name) {
    GameObject& go = GameObject::Create(name);
    go.SetActive(false);
    return go;
  }
  Vector3 Entry(int i) const { return list.transform().GetChild(i)->localPosition(); }
};

TEST_F(FoldOut, StartsClosedAndTheMenuButtonTogglesWhileTheCloseButtonCloses) {
  EXPECT_FALSE(filter.show);
  EXPECT_FALSE(cover.activeSelf());
  // Sixty steps of 0.4 cover 24 units, far more than any entry has to travel here.
  h.Frames(60);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(Near(Entry(i), {0, -2, 0}, 1e-5f));

  filter.OnPressedButtonMenu();
  EXPECT_TRUE(filter.show);
  EXPECT_TRUE(cover.activeSelf());
  h.Frames(1);  // 24 units a second: 0.4 a frame
  // Two steps, not one: the routine moves the entries once when the press starts it, before its
  // first wait, and again in the frame, so 2 x 0.4 = 0.8.
  EXPECT_TRUE(Near(Entry(0), Vector3::MoveTowards({0, -2, 0}, {1, 0.5f, -1}, 0.8f), 1e-5f));
  h.Frames(60);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(Near(Entry(i), {1, 0.5f + 0.8f * static_cast<float>(i), -1}, 1e-5f));

  filter.OnPressedButtonMenu();
  EXPECT_FALSE(filter.show);
  h.Frames(60);
  EXPECT_TRUE(Near(Entry(2), {0, -2, 0}, 1e-5f));

  // The menu button has closed the list already; closing must not toggle, however often it is
  // pressed.
  filter.OnPressedButtonClose();
  filter.OnPressedButtonClose();
  EXPECT_FALSE(filter.show);
  EXPECT_FALSE(cover.activeSelf());
}

}  // namespace
