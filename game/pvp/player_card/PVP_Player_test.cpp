/*
 * Checks the rank text on its own, then a card built by PlayerCardParts as it goes from empty to
 * filled and back to empty.
 */
#include "game/pvp/player_card/PVP_Player.h"

#include <gtest/gtest.h>

#include "engine/runtime/EngineTestSupport.h"
#include "game/pvp/player_card/PlayerCardParts.h"

namespace {

TEST(PVP_Player, ARankIsItsNameAndTheRomanNumeralOfTheLevelAfter) {
  engine::testing::HeadlessEngine run;
  // The numeral is one above the level: level 2 reads III and level 3 reads IV.
  const struct {
    int rank, level;
    const char* text;
  } cases[] = {{2, 0, "Pilot I"}, {0, 2, "Rookie III"}, {9, 3, "Legend IV"}};
  for (const auto& c : cases) EXPECT_EQ(PVP::PVP_Player::GetRankString(c.rank, c.level), c.text);
}

TEST(PVP_Player, ACardShowsItsPlayerAsPlainTextOrItsLoadingFace) {
  engine::testing::HeadlessEngine run;
  engine::GameObject& cards = engine::GameObject::Create("Cards");
  PVP::PVP_Player& card = PlayerCardParts::Card(cards, "PVP_Player", {0, 0, 0}, 0);
  // A freshly built card must already look empty, before the first Setup call.
  EXPECT_TRUE(card.loadingObj->activeSelf());
  EXPECT_FALSE(card.activeObj->activeSelf());

  // The 2 and 0 after the avatar are rank and level, hence "Pilot I" below.
  card.Setup(PVP::Player("b", "<b>Bo</b>", 0, 2, 0, 1, 0, 0, 0));
  EXPECT_EQ(card.id, "b");
  EXPECT_FALSE(card.loadingObj->activeSelf());
  EXPECT_TRUE(card.activeObj->activeSelf());
  // The tags stay in the text as typed; the label must show them rather than apply them.
  EXPECT_EQ(card.playerNameText->text(), "<b>Bo</b>");
  EXPECT_FALSE(card.playerNameText->richText()) << "a name from another player's profile";
  EXPECT_EQ(card.rankText->text(), "Pilot I");

  // Emptying a filled card must also clear the id, or the card would still count as showing player
  // b.
  card.Setup(std::nullopt);
  EXPECT_EQ(card.id, "");
  EXPECT_TRUE(card.loadingObj->activeSelf());
  EXPECT_FALSE(card.activeObj->activeSelf());
}

}  // namespace
