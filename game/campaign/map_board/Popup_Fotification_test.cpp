// The zone-gate popup: which hint or the claim it shows, the abilities of each gate, the claim
// paying the gate's bonus once, the map opening the next zone on the claim, and the unlock-zone
// pack's offer, whose purchase claims the gate.
#include "game/campaign/map_board/Popup_Fotification.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/campaign/map_board/Board_MapsView.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/StoreFixture_test.h"
#include "game/records/gifts/Shop_Gifts.h"
#include "game/records/maps/Bonus_Get_Datas.h"
#include "game/records/packs/Gift_Pack.h"
#include "game/stage_content/tables/Stage_Datas.h"

namespace {

// Wires a popup from bare objects. The gift list, the bonus sprites and the collect point stay
// unset, so the tests also pass through the popup's handling of their absence.
class FotificationTest : public foundation::testing::StoreTest {
 protected:
  FotificationTest() {
    engine::GameObject& object = engine::GameObject::Create("Popup");
    popup = &object.AddComponent<Popup_Fotification>();
    auto label = [](const char* name) {
      return engine::Ref<engine::TextLabel>(engine::GameObject::Create(name).AddComponent<engine::TextLabel>());
    };
    popup->textDesc = label("Desc");
    popup->textCondition = label("Condition");
    popup->textCondition2 = label("Condition2");
    popup->btnClaim = engine::GameObject::Create("Claim");
    popup->btnCollectStars = engine::GameObject::Create("Collect");
    for (int j = 0; j < 2; ++j)
      popup->gifts.push_back(engine::GameObject::Create("Gift").AddComponent<Gift_Behaviour>());
    popup->btnUnlockZone = engine::GameObject::Create("UnlockZone");
    popup->parentOffer = engine::GameObject::Create("Map").transform();
    popup->parentGiftRewards = engine::GameObject::Create("Rewards").transform();
    popup->parentAbiUnlock = engine::GameObject::Create("Abilities");
    for (int j = 0; j < 2; ++j)
      popup->iconAbilities.emplace_back(engine::GameObject::Create("Icon").AddComponent<engine::SpriteRenderer>());
    // Each sprite carries its index in its name, so a test can tell which one was picked; 36 are
    // needed because the last pair is {34, 35}.
    for (int a = 0; a < 36; ++a) popup->allAbilities.push_back(engine::Sprite::Named("Ability_" + std::to_string(a)));
  }
  // Zone 0 open, the stage target, a star on it in mode 0 or not, and the star total.
  static void Progress(int target, bool lastWon, int stars) {
    // The zone is not written here, so a test that needs another one sets it itself. The star goes
    // on the target stage in mode 0, the same one Display reads to decide whether the last stage
    // was won.
    Stage_Datas::SetStageTarget(target);
    Stage_Datas::SetStarStageMaster(target, 0, lastWon ? 1 : 0);
    GameDatas::SetStarCount(stars);
  }

  Popup_Fotification* popup = nullptr;
};

TEST_F(FotificationTest, ShowsTheClaimOnlyWhenTheGateCanOpen) {
  struct Case {
    int gate, zone, target;
    bool lastWon;
    int stars;
    bool claim;
  };
  // Gate 0 needs 10 stars. The first row meets every condition; the next two each miss one, the
  // win on stage 9 or a single star. Then comes a gate already behind the open zone, and the last
  // gate, which even 5000 stars do not open.
  const Case cases[] = {{0, 0, 9, true, 12, true},
                        {0, 0, 9, false, 12, false},
                        {0, 0, 9, true, 9, false},
                        {0, 1, 19, true, 50, false},
                        {4, 4, 49, true, 5000, false}};
  // All rows use the same popup, so the second row also proves that Display takes back the claim
  // button the first one showed.
  for (const Case& c : cases) {
    Stage_Datas::SetZoneUnlocked(c.zone);
    Progress(c.target, c.lastWon, c.stars);
    popup->Display(c.gate);
    EXPECT_EQ(popup->btnClaim->activeSelf(), c.claim) << c.gate << " " << c.target << " " << c.stars;
    EXPECT_NE(popup->btnCollectStars->activeSelf(), c.claim);
  }
}

// The labels are compared as whole sentences, so these checks rest on the English texts as well as
// on the numbers.
TEST_F(FotificationTest, HintsNameTheNextStageToWinAndNeverNegativeStars) {
  // With 20 stars the gate is not short of any, so the stage hint is reached; target 7 is the
  // stage numbered 8 for the player.
  Progress(7, false, 20);
  popup->Display(0);
  EXPECT_EQ(popup->textCondition2->text(), "Go to stage 8");
  Progress(7, true, 20);
  popup->Display(0);
  EXPECT_EQ(popup->textCondition2->text(), "Go to stage 9");
  // Stage 9 is won here, yet the star hint comes first: 10 needed less 4 held leaves 6.
  Progress(9, true, 4);
  popup->Display(0);
  EXPECT_EQ(popup->textCondition->text(), "Stars: <sprite=3> 4/10");
  EXPECT_EQ(popup->textCondition2->text(), "Collect 6 more <sprite=3>");
}

// The report goes to a real map component, so this covers the popup and the map's answer together.
TEST_F(FotificationTest, AClaimPaysTheGateOnceAndTheMapOpensTheNextZoneWithItsPack) {
  auto& map = engine::GameObject::Create("Map").AddComponent<Board_MapsView>();
  Progress(9, true, 12);
  // Balances are read beforehand, so the checks measure what the claim added, whatever the store
  // started with.
  const int coins = GameDatas::Coins(), gems = GameDatas::Gems();
  int reports = 0;
  popup->SetPopupInformations(0, [&](bool t, bool exit) {
    ++reports;
    map.CallbackFotification(t, exit);
  });
  // The first press empties the confirm. The second must pay nothing and the back press must not
  // report, which the exact balances and the count of one prove.
  popup->OnPressedButtonClaim();
  popup->OnPressedButtonClaim();
  popup->OnPressedButtonBack();
  EXPECT_EQ(reports, 1);
  EXPECT_EQ(Shop_Gifts::GetSpecPackIndex(1), 1) << "the new zone brings its pack";
  EXPECT_FALSE(Shop_Gifts::IsTimeSpecExpired(1));
  EXPECT_EQ(GameDatas::Coins(), coins + 15000);
  EXPECT_EQ(GameDatas::Gems(), gems + 600);
  EXPECT_EQ(Stage_Datas::ZoneUnlocked(), 1);
  // The target moves from 9 to 10, the first stage of the zone just opened.
  EXPECT_EQ(Stage_Datas::StageTarget(), 10);
}

TEST_F(FotificationTest, EachGateBeforeTheLastShowsItsTwoAbilitiesBesideTheRewards) {
  struct Case {
    int gate;
    const char* first;  // none: the block is hidden and the rewards are centred
    const char* second;
  };
  // The last gate comes after gates with abilities, so its row also checks that the block is
  // hidden again and the rewards move back from -2.25 to 0.
  const Case cases[] = {{0, "Ability_14", "Ability_15"},
                        {1, "Ability_16", "Ability_17"},
                        {3, "Ability_20", "Ability_21"},
                        {4, nullptr, nullptr}};
  for (const Case& c : cases) {
    Stage_Datas::SetZoneUnlocked(c.gate);
    // Goes through SetPopupInformations because Display alone does not touch the abilities.
    popup->SetPopupInformations(c.gate, [](bool, bool) {});
    EXPECT_EQ(popup->parentAbiUnlock->activeSelf(), c.first != nullptr) << c.gate;
    EXPECT_FLOAT_EQ(popup->parentGiftRewards->localPosition().x, c.first ? -2.25f : 0) << c.gate;
    if (c.first) {
      EXPECT_EQ(popup->iconAbilities[0]->sprite().name, c.first);
      EXPECT_EQ(popup->iconAbilities[1]->sprite().name, c.second);
    }
  }
  // Read from the table itself, since no gate shown above reaches the last pair.
  EXPECT_EQ(Popup_Fotification::listAllAbilityIndexs().back(), (std::array<int, 2>{34, 35}));
}

TEST_F(FotificationTest, TheCurrentGateOffersTheUnlockZonePackUntilItCanBeClaimed) {
  struct Case {
    int gate, zone, target;
    bool lastWon;
    int stars;
    bool packOn, offered;
  };
  const Case cases[] = {
      {0, 0, 5, false, 2, true, true},     // stars and stage missing
      {0, 0, 9, false, 12, true, true},    // the zone's last stage not won yet
      {0, 0, 9, true, 12, true, false},    // claimable: no offer
      {0, 0, 5, false, 2, false, false},   // the pack is off
      {1, 2, 29, true, 100, true, false},  // a gate behind
      {4, 4, 49, false, 5, true, false},   // the last gate never opens
  };
  for (const Case& c : cases) {
    Stage_Datas::SetZoneUnlocked(c.zone);
    Progress(c.target, c.lastWon, c.stars);
    // The pack's state stays in the store from row to row, so each row sets it both ways; the
    // fourth would otherwise inherit the pack turned on by the third.
    if (c.packOn) Shop_Gifts::ActiveSpecPack(Gift_Pack::kUnlockZonePack);
    else Shop_Gifts::ResetSpecPack(Gift_Pack::kUnlockZonePack);
    popup->Display(c.gate);
    EXPECT_EQ(popup->btnUnlockZone->activeSelf(), c.offered) << c.gate << " " << c.target << " " << c.stars;
  }
}

// Follows the offer through its possible endings: closed unbought, failed, bought, then late
// repeats of the callbacks.
TEST_F(FotificationTest, BuyingTheOfferedPackClaimsTheGateOnceAndClosingItUnboughtShowsTheGateAgain) {
  Progress(5, false, 2);
  Shop_Gifts::ActiveSpecPack(Gift_Pack::kUnlockZonePack);
  // Starts at a value no pack has, so an opener that was never called would fail the check below.
  int shownPack = -1;
  Gift_Pack::Exit closed;
  Gift_Pack::Purchased bought;
  // This opener shows nothing and keeps the two callbacks, so the test can run them in any order.
  // Returning true says the pack is on screen, which makes the gate popup hide itself.
  Gift_Pack::showPack() = [&](engine::Transform& parent, int pack, Gift_Pack::Exit exit,
                              Gift_Pack::Purchased purchased) {
    EXPECT_EQ(&parent, popup->parentOffer.get());
    shownPack = pack;
    closed = std::move(exit);
    bought = std::move(purchased);
    return true;
  };
  std::vector<bool> reports;
  const int coins = GameDatas::Coins();
  popup->SetPopupInformations(0, [&](bool claimed, bool) { reports.push_back(claimed); });
  popup->OnPressedButtonUnlockZone();
  EXPECT_EQ(shownPack, Gift_Pack::kUnlockZonePack);
  EXPECT_FALSE(popup->gameObject().activeSelf()) << "the pack's popup takes the gate popup's place";
  // The confirm is still held at this point, so the exit callback fills the popup again and shows
  // it.
  closed(false);
  EXPECT_TRUE(popup->gameObject().activeSelf()) << "closed unbought, the gate popup comes back";

  // Opening again replaces both kept callbacks with those of the second offer.
  popup->OnPressedButtonUnlockZone();
  bought(false);
  EXPECT_TRUE(reports.empty()) << "a failed purchase claims nothing";
  // The first success claims and empties the confirm. The second success and the exit that follows
  // then find it empty, so there is no second payment and the popup stays hidden.
  bought(true);
  bought(true);
  closed(true);
  EXPECT_EQ(reports, std::vector<bool>{true});
  EXPECT_EQ(GameDatas::Coins(), coins + 15000) << "bought, the gate pays its bonus as a claim does";
  EXPECT_FALSE(popup->gameObject().activeSelf());
}

// Entry 0 of a gate's bonus is checked for its amount and entry 1 for its type too. Gates 3 and 4
// give the same 50000, and gate 7 still gives 600 gems, so a high gate number does not read past
// the table.
TEST(BonusGetDatasTest, GatesPastTheTablePayTheLastEntryAndStagesPayNone) {
  EXPECT_EQ(Bonus_Get_Datas::GetFortificationBonus(0)[0].number, 15000);
  EXPECT_EQ(Bonus_Get_Datas::GetFortificationBonus(3)[0].number, 50000);
  EXPECT_EQ(Bonus_Get_Datas::GetFortificationBonus(4)[0].number, 50000);
  EXPECT_EQ(Bonus_Get_Datas::GetFortificationBonus(7)[1].bonusType, BonusType::Gem);
  EXPECT_EQ(Bonus_Get_Datas::GetFortificationBonus(7)[1].number, 600);
  EXPECT_TRUE(Bonus_Get_Datas::GetStageBonus().empty());
  for (int stage : {0, 9, 49}) EXPECT_TRUE(Bonus_Get_Datas::GetStageBonus(stage, 3).empty()) << stage;
}

}  // namespace
