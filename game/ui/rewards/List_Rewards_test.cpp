/*
 * Lays out a row of five cells and checks the scale, the positions and which children take part.
 * Each cell starts at an odd place, so one that the layout skipped can be told from one it placed.
 */
#include "game/ui/rewards/List_Rewards.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/runtime/EngineTestSupport.h"

namespace {

using engine::GameObject;
using engine::Vector3;

struct Row : ::testing::Test {
  engine::testing::HeadlessEngine run;
  GameObject& rowObject = GameObject::Create("Rewards");
  List_Rewards& row = rowObject.AddComponent<List_Rewards>();
  std::vector<GameObject*> cells = Cells(5);

  std::vector<GameObject*> Cells(int n) {
    std::vector<GameObject*> made;
    for (int i = 0; i < n; ++i) {
      made.push_back(&GameObject::Create("Cell", &rowObject.transform()));
      // No layout in these tests yields 9, 9, 9, so finding it later proves the cell was not
      // touched.
      made.back()->transform().SetLocalPosition({9, 9, 9});
    }
    return made;
  }
  static void ExpectPlaced(const GameObject* cell, float x, float scale) {
    EXPECT_NEAR(cell->transform().localPosition().x, x, 1e-4f);
    EXPECT_EQ(cell->transform().localPosition().y, 0);
    EXPECT_NEAR(cell->transform().localScale().x, scale, 1e-4f);
    EXPECT_EQ(cell->transform().localScale().z, 1);
  }
};

TEST_F(Row, ShrinksTheCellsToTheLengthBetweenHalfAndFullSizeKeepingTheSpacing) {
  struct Case {
    float length;
    float scale;
  };
  row.boxSize = 1.5f;
  row.spacing = 0.25f;
  // With four gaps taking 1 unit, length 6 leaves 5 for five cells of 1.5, a scale of 0.667.
  // Length 3 would give 0.267 and is held at 0.5; length 20 would give 2.53 and is held at 1.
  for (Case c : {Case{6, 5.f / 5 / 1.5f}, Case{3, 0.5f}, Case{20, 1}}) {
    SCOPED_TRACE(c.length);
    row.length = c.length;
    row.OnUpdateList(-1);
    const float pitch = c.scale * 1.5f + 0.25f;
    // The middle cell, index 2, sits at 0 and the others step away from it by one pitch.
    for (int j = 0; j < 5; ++j) ExpectPlaced(cells[j], (static_cast<float>(j) - 2) * pitch, c.scale);
  }
}

TEST_F(Row, ACountTakesTheFirstChildrenActiveOrNotAndNoCountTheActiveOnes) {
  row.boxSize = 1;
  row.spacing = 0;
  row.length = 20;
  // Inactive on purpose: a count of three still includes it, while the call without a count passes
  // over it.
  cells[1]->SetActive(false);

  row.OnUpdateList(3);
  ExpectPlaced(cells[0], -1, 1);
  ExpectPlaced(cells[1], 0, 1);
  ExpectPlaced(cells[2], 1, 1);
  EXPECT_EQ(cells[3]->transform().localPosition(), (Vector3{9, 9, 9}));

  row.OnUpdateList(-1);  // cells 0, 2, 3 and 4
  ExpectPlaced(cells[0], -1.5f, 1);
  ExpectPlaced(cells[2], -0.5f, 1);
  ExpectPlaced(cells[4], 1.5f, 1);
  // The 0 comes from the layout of three before, where this cell was the middle one.
  EXPECT_EQ(cells[1]->transform().localPosition().x, 0) << "the inactive cell keeps its place";

  row.OnUpdateList(9);  // more than there are: all five
  ExpectPlaced(cells[4], 2, 1);
}

TEST_F(Row, NothingToLayOutLeavesTheRowAlone) {
  for (GameObject* cell : cells) cell->SetActive(false);
  // A count of 0 means the active children, just as -1 does, and here there are none.
  row.OnUpdateList(0);
  for (GameObject* cell : cells) EXPECT_EQ(cell->transform().localPosition(), (Vector3{9, 9, 9}));
}

}  // namespace
