// The arena's row filled from a room entry, and the rules and prizes popup: the rules with the
// applied settings, the prize bands and their place texts, the list built once.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/runtime/EngineTestSupport.h"
#include "game/arena/rows/ArenaRankItem.h"
#include "game/arena/rows/ArenaRowTemplates.h"
#include "game/arena/rows/Popup_ArenaInfo.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/records/arena/ArenaManager.h"
#include "game/records/bundles/DataShopPack.h"
#include "game/ui/layout/Align.h"

namespace {

using language::LanguageManager;

// Shared setup for tests that build rows: the templates are registered and a shop object supplies
// the ship and avatar pictures that rows look up.
struct RowsRun {
  RowsRun() {
    RegisterArenaRowTemplates();
    auto& pack = engine::GameObject::Create("DataShop").AddComponent<DataShopPack>();
    // The position decides the picture: ship id 10001 shows the first sprite, 10003 the third.
    // Avatars are looked up by their index from 0.
    pack.listSpritePlayers = {engine::Sprite::Named("Ship_1"), engine::Sprite::Named("Ship_2"),
                              engine::Sprite::Named("Ship_3")};
    pack.listAvatars = {engine::Sprite::Named("Avatar_0"), engine::Sprite::Named("Avatar_1")};
    // Runs one frame so that the new shop object has been through an update before a test uses it.
    engine.Frames(1);
  }
  // Members are built before the constructor's body runs, so the engine already exists when
  // templates and objects are created there. The member shares its name with the namespace, but a
  // name before "::" still finds the namespace.
  engine::testing::HeadlessEngine engine;
};

TEST(ArenaRankItemTest, ARowShowsItsEntrysNamePlacePointsShipsAvatarAndId) {
  RowsRun run;
  engine::GameObject& made = *engine::Instantiate(*engine::Resources::Load(ArenaRankItem::kTemplate));
  made.SetActive(true);
  auto& row = *made.GetComponent<ArenaRankItem>();
  // Places count from 0, so 3 must show as "4" and pick the box sprite for rank 4. The two ships
  // differ, which would reveal swapped slots.
  row.Setup(ArenaUserStruct("u7", "Commander", 1, 10003, 10002, 4321), 3, true);
  EXPECT_EQ(row.textName->text(), "Commander");
  EXPECT_EQ(row.textRankNum->text(), "4");
  EXPECT_EQ(row.textPoints->text(), "4321");
  EXPECT_EQ(row.iconShipRens[0]->sprite().name, "Ship_3");
  EXPECT_EQ(row.iconShipRens[1]->sprite().name, "Ship_2");
  EXPECT_EQ(row.avatarRen->sprite().name, "Avatar_1");
  EXPECT_EQ(row.boxRankNumRen->sprite().name, "Box_Rank_4");
  EXPECT_EQ(row.id, "u7");
  // Fills the same row a second time, as a list does when it reuses rows, so values left from the
  // first entry would show.
  row.Setup(ArenaUserStruct("u8", "Commanders", 0, 10001, 10001, 5), 0, false);
  EXPECT_EQ(row.textName->text(), "Commander...") << "ten characters are cut to nine";
  EXPECT_FALSE(row.textName->richText()) << "a name's tags show as typed";
  // Setup returns before it reaches the general row, so the id of the previous entry stays.
  row.Setup(std::nullopt, 1, false);
  EXPECT_EQ(row.id, "u8") << "no entry changes nothing";
}

TEST(ArenaInfoTest, TheRulesShowTheAppliedSettingsInTheSlantedBlock) {
  engine::testing::HeadlessEngine engine;
  // Applied first, because the rules text is filled with the current settings.
  ArenaManager::ApplyConfig();
  const std::string rules = Popup_ArenaInfo::RulesText();
  // Searching backwards from position 0 can only match at the start, so this checks that the text
  // begins with "1. ".
  EXPECT_EQ(rules.rfind("1. ", 0), 0u);
  // The expected words come from the language table, so the check covers the line break and the
  // opening italic tag, not one language's wording.
  EXPECT_NE(rules.find("\n<i>- " + LanguageManager::GetText("txt_rule_desc6")), std::string::npos);
  EXPECT_NE(rules.find("<color=yellow>50</color>"), std::string::npos);
  EXPECT_NE(rules.find("<color=yellow>60'</color>"), std::string::npos);
  EXPECT_NE(rules.find("<color=green>10<sprite=14></color>)"), std::string::npos);
}

TEST(ArenaInfoTest, APrizeStringReadsAsItsBandsWithTheirPlaceTexts) {
  engine::testing::HeadlessEngine engine;
  using Band = Popup_ArenaInfo::PrizeBand;
  const std::vector<Band> bands = Popup_ArenaInfo::PrizeBands(ArenaManager::rewards()[4]);
  // Ends the test on a wrong count, since fixed positions are read below.
  ASSERT_EQ(bands.size(), 6u);
  EXPECT_EQ(bands[0], (Band{"1", 1500, 500}));
  // The place range stays text here, "3-4", for display; the amounts agree with what ArenaPrizeOf
  // gives for places 3 and 4 of this level.
  EXPECT_EQ(bands[2], (Band{"3-4", 700, 240}));
  EXPECT_EQ(bands[5], (Band{"46-50", 130, 40}));
  // A band that names only gems reads as 0 medals, and the surrounding quotes are dropped.
  EXPECT_EQ(Popup_ArenaInfo::PrizeBands("\"#2[Gems:5]\""), (std::vector<Band>{{"2", 0, 5}}));
  const std::string place = LanguageManager::GetText("txt_reward_for_place");
  EXPECT_EQ(Popup_ArenaInfo::PlaceText("11-45"), place + " 11-45");
  EXPECT_EQ(Popup_ArenaInfo::PlaceText("1"), place + " 1");
}

TEST(ArenaInfoTest, ThePrizeListIsBuiltOnceWithAHeaderPerLevelAndARowPerBand) {
  RowsRun run;
  engine::GameObject& object = engine::GameObject::Create("Popup_ArenaInfo");
  auto& popup = object.AddComponent<Popup_ArenaInfo>();
  engine::GameObject& list = engine::GameObject::Create("ParentRewards", &object.transform());
  list.AddComponent<Align>().verticle = true;
  popup.parentRewards = list.transform();
  // One emblem for each of the ten levels, created under the popup so that the later move into a
  // header can be seen.
  for (int level = 0; level < 10; ++level)
    popup.allRankObjects.emplace_back(
        &engine::GameObject::Create("Emblem" + std::to_string(level), &object.transform()));
  popup.SetInfo();
  // The repeated call is the point of the test: a list built again would hold 140 children.
  popup.SetInfo();
  // Ten headers and sixty band rows make 70.
  ASSERT_EQ(list.transform().childCount(), 70);
  // Headers are told apart by their component, since bands and headers are children of the same
  // list.
  int headers = 0;
  for (int i = 0; i < 70; ++i)
    headers += list.transform().GetChild(i)->gameObject().GetComponent<Rank_Header>() ? 1 : 0;
  EXPECT_EQ(headers, 10);
  const auto* first = list.transform().GetChild(0)->gameObject().GetComponent<Rank_Header>();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->textName->text(), LanguageManager::GetText("txt_arena_level_name0"));
  // The emblem is moved and not copied: its parent changes from the popup to the icon of the first
  // header.
  EXPECT_EQ(popup.allRankObjects[0]->transform().parent(), &first->iconRenderer->transform())
      << "the emblem sits in its header";
  // Child 0 is the first level's header, so child 3 is that level's third prize band.
  const auto* band = list.transform().GetChild(3)->gameObject().GetComponent<Rank_Rewards>();
  ASSERT_NE(band, nullptr);
  EXPECT_EQ(band->textMedalNumber->text(), "320");
  EXPECT_EQ(band->textGemsNumber->text(), "120");
}

}  // namespace
