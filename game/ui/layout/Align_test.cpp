/*
 * Checks the row layouts on a headless engine: children are created under one holder at known
 * local positions, a layout runs, and the new local positions are compared within a small
 * tolerance. Align and AlignCenter are called directly, while AlignUpdate is driven by stepping
 * frames. Each test gets a fresh fixture, so the holder carries only the layout component that the
 * test adds.
 */
#include "game/ui/layout/Align.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/MathTesting_test.h"
#include "engine/runtime/EngineTestSupport.h"
#include "game/ui/layout/AlignCenter.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using engine::testing::Near;

struct Row : ::testing::Test {
  engine::testing::HeadlessEngine h;
  GameObject& holder = GameObject::Create("Holder");

  // Children at the given local positions; those marked false are inactive.
  std::vector<GameObject*> Children(std::vector<Vector3> at, std::vector<bool> active) {
    // The two lists are read in step, so `active` needs an entry for each position in `at`.
    std::vector<GameObject*> out;
    for (std::size_t i = 0; i < at.size(); ++i) {
      GameObject& child = GameObject::Create("Child", &holder.transform());
      child.transform().SetLocalPosition(at[i]);
      child.SetActive(active[i]);
      out.push_back(&child);
    }
    return out;
  }
  static Vector3 At(const GameObject* child) { return child->transform().localPosition(); }
};

TEST_F(Row, AlignStepsFromTheFirstChildTakingActiveChildrenOrAll) {
  struct Case {
    const char* name;
    bool verticle;
    int direction;
    bool includeInactive;
    bool singleValue;
    std::vector<Vector3> expected;  // children 0..3; child 2 is inactive
  };
  const std::vector<Vector3> start = {{1, 2, 3}, {7, 8, 9}, {4, 5, 6}, {0, -1, 5}};
  // In the leftward row child 3 is the third one taken, so its x is 1 - 2 * 1.5 = -2; the skipped
  // child 2 uses up no step.
  const std::vector<Case> cases = {
      {"leftward row", false, -1, false, false, {{1, 2, 3}, {-0.5f, 2, 3}, {4, 5, 6}, {-2, 2, 3}}},
      {"row of all", false, 1, true, false, {{1, 2, 3}, {2.5f, 2, 3}, {4, 2, 3}, {5.5f, 2, 3}}},
      {"one axis only", false, 1, false, true, {{1, 2, 3}, {2.5f, 8, 3}, {4, 5, 6}, {4, -1, 3}}},
      {"column", true, 1, false, false, {{1, 2, 3}, {1, 3.5f, 3}, {4, 5, 6}, {1, 5, 3}}},
  };
  auto& align = holder.AddComponent<Align>();
  align.distance = 1.5f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto children = Children(start, {true, true, false, true});
    align.verticle = c.verticle;
    align.direction = c.direction;
    align.SetAlign(c.includeInactive, c.singleValue);
    for (std::size_t i = 0; i < children.size(); ++i) EXPECT_TRUE(Near(At(children[i]), c.expected[i], 1e-5f));
    // The holder serves all the cases, so these children must go at once; otherwise the old first
    // child would still anchor the next line.
    for (GameObject* child : children) h.world.DestroyImmediate(child);
  }
}

TEST_F(Row, AlignUpdateLinesUpTheActiveChildrenEveryFrame) {
  auto& align = holder.AddComponent<AlignUpdate>();
  align.distance = 2;
  auto children = Children({{0, 0, 0}, {5, 5, 0}, {5, 5, 0}}, {true, true, true});
  h.Frames(1);
  EXPECT_TRUE(Near(At(children[2]), {4, 0, 0}, 1e-5f));
  // The third child becomes the second one taken and moves from 2 * 2 = 4 to 1 * 2 = 2.
  children[1]->SetActive(false);
  h.Frames(1);
  EXPECT_TRUE(Near(At(children[2]), {2, 0, 0}, 1e-5f));
}

TEST_F(Row, AlignCenterSpacesTheTakenChildrenEvenlyAboutTheOrigin) {
  auto& center = holder.AddComponent<AlignCenter>();
  center.distance = 2;
  auto children = Children({{9, 9, 9}, {9, 9, 9}, {9, 9, 9}, {9, 9, 9}}, {true, false, true, true});
  center.SetAlign(false);
  EXPECT_TRUE(Near(At(children[0]), {-2, 0, 0}, 1e-5f));
  EXPECT_TRUE(Near(At(children[2]), {0, 0, 0}, 1e-5f));
  EXPECT_TRUE(Near(At(children[3]), {2, 0, 0}, 1e-5f));
  EXPECT_TRUE(Near(At(children[1]), {9, 9, 9}, 1e-5f));

  // Two children remain, so the row starts at 2 * (1 - 2) / 2 = -1.
  children[3]->SetActive(false);
  center.SetAlign(false);
  EXPECT_TRUE(Near(At(children[0]), {-1, 0, 0}, 1e-5f));
  EXPECT_TRUE(Near(At(children[2]), {1, 0, 0}, 1e-5f));

  // All four count now, which starts the row at 2 * (1 - 4) / 2 = -3.
  center.SetAlign(true);
  EXPECT_TRUE(Near(At(children[0]), {-3, 0, 0}, 1e-5f));
  EXPECT_TRUE(Near(At(children[3]), {3, 0, 0}, 1e-5f));
}

}  // namespace
