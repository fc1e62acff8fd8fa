// The map's node pictures, its stage arithmetic and its zone gates, over a fresh store.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/campaign/map_board/Data_Boss.h"
#include "game/campaign/map_board/StageNode.h"
#include "game/campaign/map_board/Zone.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/StoreFixture_test.h"
#include "game/records/maps/Board_Maps.h"
#include "game/stage_content/tables/Map_Get_Datas.h"
#include "game/stage_content/tables/Stage_Datas.h"

namespace {

// The first flag outranks the stars: an unreached stage keeps its kind's plain picture even with
// 15 stars and both later flags. Once it is reached, 12 stars with the third field give the S
// picture and 15 with the fourth give X, which wins when both hold, as the last MiniBoss row
// shows. With 11 stars both flags are ignored.
TEST(StageNodeTest, PictureFollowsKindReachAndStars) {
  struct Case {
    StageType type;
    NodeStars stars;
    const char* picture;
  };
  const Case cases[] = {
      {StageType::Normal, {false, 15, true, true}, "Stage_Normal_0"},
      {StageType::Normal, {true, 11, true, true}, "Stage_Normal_1"},
      {StageType::Normal, {true, 12, false, false}, "Stage_Normal_1"},
      {StageType::Normal, {true, 12, true, true}, "Stage_S_0"},  // X needs 15
      {StageType::Normal, {true, 15, true, false}, "Stage_S_0"},
      {StageType::Normal, {true, 15, false, true}, "Stage_X_0"},
      {StageType::Boss, {false, 0, false, false}, "Stage_Boss_0"},
      {StageType::MiniBoss, {false, 0, false, false}, "Stage_MiniBoss_0"},
      {StageType::Boss, {true, 3, false, false}, "Stage_MiniBoss_1"},  // a reached boss wears the mini-boss set
      {StageType::Boss, {true, 14, true, false}, "Stage_S_1"},
      {StageType::MiniBoss, {true, 15, true, true}, "Stage_X_1"},
      {StageType::Combat, {false, 0, false, false}, "Stage_Combat_0"},
      {StageType::Combat, {true, 0, false, false}, "Stage_Combat_1"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(NodePicture(c.type, c.stars), c.picture) << static_cast<int>(c.type) << " " << c.stars.count;
}

// Indices count from 0 and labels from 1, so index 5 reads "6". A true second argument makes the
// stage Combat before its place is looked at: index 4 is a MiniBoss without it.
TEST(StageNodeTest, KindsAndLabelsByPlace) {
  EXPECT_EQ(StageTypeOf(0, false), StageType::Boss);
  EXPECT_EQ(StageTypeOf(4, false), StageType::MiniBoss);
  EXPECT_EQ(StageTypeOf(49, false), StageType::Boss);
  EXPECT_EQ(StageTypeOf(5, false), StageType::Normal);
  EXPECT_EQ(StageTypeOf(4, true), StageType::Combat);
  EXPECT_EQ(StageLabel(StageType::Normal, 5), "6");
  EXPECT_EQ(StageLabel(StageType::Combat, 0), "E-1");
  EXPECT_EQ(StageLabel(StageType::Boss, 9), "10");
  EXPECT_EQ(StageLabel(StageType::Boss, 0), "1") << "the first stage's boss node";
}

TEST(StageNodeTest, ALinkLineTurnsTowardItsTargetAndIsLitWhileItsStageIsOpen) {
  struct Case {
    float toX, toY;
    float degrees, length;
  };
  // From (1, 1): straight up, to the right, up-left, and lower-left.
  for (const Case& c :
       {Case{1, 2.28f, 0, 2}, Case{2.28f, 1, -90, 2}, Case{0, 2, 45, 2.2097f}, Case{0, 0, -225, 2.2097f}}) {
    // The length is the distance divided by 0.64: 1.28 gives 2, and the diagonal 1.4142 gives
    // 2.2097. Up is 0 degrees and a turn to the left is positive. The numbers themselves are
    // compared, so 135 would fail for the lower-left line although it is the same direction as
    // -225.
    const LinkPose pose = LinkTowards(1, 1, c.toX, c.toY);
    EXPECT_NEAR(pose.degrees, c.degrees, 1e-3f) << c.toX << "," << c.toY;
    EXPECT_NEAR(pose.length, c.length, 1e-3f) << c.toX << "," << c.toY;
  }
  // The arguments are the stage a line leaves, the stage target and the open zone. Stage 4 is
  // below target 5, so its line is lit. A zone holds ten stages, so stage 9 ends zone 0 and stays
  // dark at target 20 until zone 1 is open.
  EXPECT_TRUE(IsLinkLit(4, 5, 0));
  EXPECT_FALSE(IsLinkLit(5, 5, 0)) << "the target's own line waits";
  EXPECT_FALSE(IsLinkLit(9, 20, 0)) << "the open zone's last stage leads to its gate";
  EXPECT_TRUE(IsLinkLit(9, 20, 1));
}

TEST(StageNodeTest, BossNodesTakeTheBossWavesInOrderEachWithItsPicture) {
  const Data_Boss data{{{9010, "Boss_9010"}, {7008, "Boss_7008"}}};
  // Wave 9999 has no entry but must still use up node 9; if it were skipped, a later wave would
  // slide onto the wrong node.
  const std::vector<std::string> pictures = BossPictures(data, {9010, 7008, 9999}, 20);
  for (int node = 0; node < 20; ++node) {
    const char* expected = node == 0 ? "Boss_9010" : node == 4 ? "Boss_7008" : "";
    EXPECT_EQ(pictures[static_cast<std::size_t>(node)], expected)
        << node;  // 9: a wave without a picture; 14: none left
  }
}

// Roots lie five stages apart from stage 6, so 21 gives (21 - 6) / 5 = 3. Stages before the first
// root or between two roots give -1.
TEST(BoardMapsTest, BranchOfEachStage) {
  const int expected[][2] = {{5, -1}, {6, 0}, {11, 1}, {16, 2}, {21, 3}, {46, 8}, {12, -1}, {49, -1}};
  for (const auto& [stage, branch] : expected)
    EXPECT_EQ(Board_Maps::GetIndexBranchFromStageIndex(stage), branch) << stage;
  // Branch b hangs off stage 6 + 5b, and the arithmetic finds it back from there.
  for (int branch = 1; branch < 9; ++branch)
    EXPECT_EQ(Board_Maps::GetIndexBranchFromStageIndex(Stage_Datas::GetStageIndexRootOfBranch(branch)), branch);
}

class MapStoreTest : public foundation::testing::StoreTest {};

TEST_F(MapStoreTest, EveryBossWaveOfTheCampaignHasItsPicture) {
  const Data_Boss data = Data_Boss::Load();
  const std::vector<int> waves = Map_Get_Datas::GetListBossWaveNormal();
  // An empty wave list would let the loop below pass without checking anything.
  ASSERT_FALSE(waves.empty());
  for (const int wave : waves) EXPECT_EQ(data.SpriteOf(wave), "Boss_" + std::to_string(wave));
}

// One thing falls short at a time, so the expectations separate the steps of the search. A main
// stage with 3 stars is reported by its index, while a branch is content with 3. A branch with 2
// is reported as its root stage negated: branch 1 hangs off 6 + 5 * 1, hence -11.
TEST_F(MapStoreTest, MinStageFindsAStageThenABranchThenTheTarget) {
  Stage_Datas::SetStageTarget(13);
  for (int stage = 0; stage < 13; ++stage) Stage_Datas::SetStarStageMaster(stage, 0, 4);
  for (int branch = 0; branch < 2; ++branch) Stage_Datas::SetStarStageBranch(branch, 0, 3);
  Stage_Datas::SetStarStageMaster(8, 0, 3);
  EXPECT_EQ(Board_Maps::GetMinStage(), 8);
  Stage_Datas::SetStarStageMaster(8, 0, 4);
  Stage_Datas::SetStarStageBranch(1, 0, 2);  // the branch hanging off stage 11
  EXPECT_EQ(Board_Maps::GetMinStage(), -11);
  Stage_Datas::SetStarStageBranch(1, 0, 3);
  EXPECT_EQ(Board_Maps::GetMinStage(), 0) << "every stage below the target has 4 but not 5 stars";
}

TEST_F(MapStoreTest, AGateOpensOnlyAtItsZonesLastStageWithAStarAndNeverTheLast) {
  engine::GameObject& object = engine::GameObject::Create("Zone");
  Zone& zone = object.AddComponent<Zone>();
  struct Case {
    int gate, zoneUnlocked, target, starOnLast, stars;
    bool canUnlock;
  };
  const Case cases[] = {
      {0, 0, 9, 1, 12, true},   {0, 0, 9, 0, 12, false},  {0, 0, 8, 1, 12, false},    {0, 0, 9, 1, 9, false},
      {1, 0, 9, 1, 500, false}, {3, 3, 39, 1, 500, true}, {4, 4, 49, 1, 5000, false},
  };
  for (const Case& c : cases) {
    // The rows share one Zone and one store, so the loop rewrites all the values a row depends on.
    // The second row, for example, must clear the star that the first one left on stage 9.
    Stage_Datas::SetZoneUnlocked(c.zoneUnlocked);
    Stage_Datas::SetStageTarget(c.target);
    Stage_Datas::SetStarStageMaster(c.target, 0, c.starOnLast);
    GameDatas::SetStarCount(c.stars);
    zone.index = c.gate;
    EXPECT_EQ(zone.IsCanUnlock(), c.canUnlock) << "gate " << c.gate << " target " << c.target << " stars " << c.stars;
  }
  // The first number is shown as it is, not capped at the second.
  EXPECT_EQ(ZoneCondition(12, 10), "<sprite=3> 12/10");
}

}  // namespace
