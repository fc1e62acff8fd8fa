/*
 * Checks how a ranking row shows its entry and what the join popup offers. RowsRun registers the
 * templates and creates a small shop pack, and its Row() makes rows from the real template, so a
 * test calls Setup and reads the labels, sprites and colours back. The popup test builds its
 * object by hand instead and has it fill itself by switching it on.
 */
#include "game/rankings/board/ItemRank.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/runtime/EngineTestSupport.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/home/scene/HomeTemplates.h"
#include "game/rankings/board/Popup_JoinRank.h"
#include "game/rankings/board/RankTemplates.h"
#include "game/records/bundles/DataShopPack.h"
#include "game/stage_content/tables/Stage_Datas.h"

namespace {

using Rankings::ItemRank;
using Rankings::RankStruct;

struct RowsRun {
  RowsRun() {
    RegisterHomeTemplates();
    RegisterRankTemplates();
    // Two ships and two avatars are enough to step past either end of both lists with small
    // numbers.
    auto& pack = engine::GameObject::Create("DataShop").AddComponent<DataShopPack>();
    pack.listSpritePlayers = {engine::Sprite::Named("Ship_1"), engine::Sprite::Named("Ship_2")};
    pack.listAvatars = {engine::Sprite::Named("Avatar_0"), engine::Sprite::Named("Avatar_1")};
    engine.Frames(1);
  }
  // Each call makes a new row, so a case cannot pass on what an earlier one left behind.
  ItemRank& Row() {
    engine::GameObject* made = engine::Instantiate(*engine::Resources::Load(ItemRank::kTemplate));
    made->SetActive(true);
    return *made->GetComponent<ItemRank>();
  }
  engine::testing::HeadlessEngine engine;
};

// Nine and ten characters stand on either side of the cut. The six two-byte letters take 12 bytes,
// so counting bytes instead of characters would cut them wrongly. An empty name and a missing one
// read the same.
TEST(ItemRankTest, NamesAreCutFromTenCharactersOnAndAMissingOneReadsNoName) {
  const struct {
    std::optional<std::string> name;
    const char* shown;
  } cases[] = {{"ABCDEFGHIJ", "ABCDEFGHI..."},
               {"ABCDEFGHI", "ABCDEFGHI"},
               // Cut by characters: six letters of two bytes each stay whole, ten lose the tenth.
               {"\u0416\u0416\u0416\u0416\u0416\u0416", "\u0416\u0416\u0416\u0416\u0416\u0416"},
               {"\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9",
                "\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9..."},
               {"", "no name"},
               {std::nullopt, "no name"}};
  for (const auto& c : cases) EXPECT_EQ(ItemRank::ShownName(c.name), c.shown);
}

// The cases reach past the lists on purpose. Ship 10003 is one beyond the two in the pack, and -1
// and 0 lie below the first id. Avatar 7 falls back to the last picture and -4 to the first, so an
// avatar is shown in every case, while an unknown ship shows none.
TEST(ItemRankTest, ARowShowsItsPlaceBoxBackgroundShipsAndAvatarWithinTheRegistry) {
  RowsRun run;
  const struct {
    int rank;
    bool isMine;
    int ship1, ship2, avatar;
    const char* box;
    const char* background;
    const char* avatarShown;
  } cases[] = {
      {0, true, 10001, 10002, 1, "Box_Rank_1", "Box_RankRow_Mine", "Avatar_1"},
      {2, false, -1, 0, 7, "Box_Rank_3", "Box_RankRow", "Avatar_1"},
      {19, false, 10003, 10001, -4, "Box_Rank_4", "Box_RankRow", "Avatar_0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rank);
    ItemRank& row = run.Row();
    row.Setup(RankStruct("u" + std::to_string(c.rank), "Bo", 1234, c.avatar, c.ship1, c.ship2), c.rank, c.isMine,
              false);
    EXPECT_EQ(row.textRankNum->text(), std::to_string(c.rank + 1));
    EXPECT_EQ(row.boxRankNumRen->sprite().name, c.box);
    EXPECT_EQ(row.bgRens[0]->sprite().name, c.background);
    // Ranks 0 and 2 take the first colour and rank 19 the second.
    EXPECT_EQ(row.bgRens[0]->color(), row.bgColors[c.rank % 2]);
    EXPECT_EQ(row.textName->color(), row.nameColors[c.isMine ? 0 : 1]);
    EXPECT_EQ(row.avatarRen->sprite().name, c.avatarShown);
    EXPECT_EQ(row.textPoints->text(), "1234");
    EXPECT_EQ(row.id, "u" + std::to_string(c.rank));
    // Ship ids outside the catalogue (none, a missing key, past its end) show no icon.
    for (int s = 0; s < 2; ++s) {
      const int id = s == 0 ? c.ship1 : c.ship2;
      const bool known = id == 10001 || id == 10002;
      EXPECT_EQ(row.iconShipRens[s]->gameObject().activeSelf(), known);
      // The sprite is compared only for a known ship, since a hidden icon is not given a new one.
      if (known) {
        EXPECT_EQ(row.iconShipRens[s]->sprite().name, id == 10001 ? "Ship_1" : "Ship_2");
      }
    }
  }
}

// 425 seconds are 7 minutes and 5 seconds, and both parts are padded to two digits.
TEST(ItemRankTest, ATimedRowShowsMinutesAndSeconds) {
  RowsRun run;
  ItemRank& row = run.Row();
  row.Setup(RankStruct("u", "Bo", 425, 0, -1, -1), 0, false, true);
  EXPECT_EQ(row.textPoints->text(), "07:05");
}

TEST(PopupJoinRankTest, ThePopupOffersThePriceAndTheRewardsOfThePlayersBracket) {
  RowsRun run;
  // The stage target picks the bracket, and with it the price and the rewards expected below.
  Stage_Datas::SetStageTarget(30);  // SeedD (the stage target stops at 49)
  engine::GameObject& root = engine::GameObject::Create("Join");
  // The object stays off while its labels and rows are attached, so the popup does not run before
  // its references are set.
  root.SetActive(false);
  auto& popup = root.AddComponent<Popup_JoinRank>();
  popup.textJoinRankings = root.AddComponent<engine::TextLabel>();
  for (int i = 0; i < 6; ++i) {
    engine::GameObject& row = engine::GameObject::Create("Row", &root.transform());
    auto& reward = row.AddComponent<RewardRank_Behaviour>();
    reward.textRank = engine::GameObject::Create("Rank", &row.transform()).AddComponent<engine::TextLabel>();
    reward.textReward = engine::GameObject::Create("Reward", &row.transform()).AddComponent<engine::TextLabel>();
    // All six places are filled, so the first and the last reward can both be read back.
    popup.allRewards[i] = reward;
  }
  // Switching the object on is what makes the popup write its texts; the test makes no other call
  // to it.
  root.SetActive(true);
  EXPECT_EQ(popup.textJoinRankings->text(), "Join with <sprite=0>2,000");
  // The first row's place label stays empty, while the second names a range of places. The last
  // reward reads "0" rather than being left blank.
  EXPECT_EQ(popup.allRewards[0]->textRank->text(), "");
  EXPECT_EQ(popup.allRewards[0]->textReward->text(), "250,000");
  EXPECT_EQ(popup.allRewards[1]->textRank->text(), "2~3");
  EXPECT_EQ(popup.allRewards[5]->textReward->text(), "0");
}

}  // namespace
