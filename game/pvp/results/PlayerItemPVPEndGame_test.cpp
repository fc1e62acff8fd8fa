/*
 * Builds one result row with its labels and marks by hand, then fills it repeatedly with different
 * scores and places. Reusing the row also shows that Setup clears what the previous player left
 * behind.
 */
#include "game/pvp/results/PlayerItemPVPEndGame.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/runtime/EngineTestSupport.h"
#include "game/foundation/store/DataUser.h"

namespace {

TEST(PlayerItemPVPEndGame, ShowsThePlaceTheScoreAndTheOwnAndDestroyedMarks) {
  engine::testing::HeadlessEngine headless;
  DataUser::SetUserID("me");
  engine::GameObject& root = engine::GameObject::Create("Row");
  auto& row = root.AddComponent<GamePVP::PlayerItemPVPEndGame>();
  const auto child = [&root](const char* name) -> engine::GameObject& {
    engine::GameObject& object = engine::GameObject::Create(name);
    object.transform().SetParent(&root.transform());
    return object;
  };
  row.playerNameText = child("Name").AddComponent<engine::TextLabel>();
  row.rankText = child("Rank").AddComponent<engine::TextLabel>();
  row.scoreText = child("Score").AddComponent<engine::TextLabel>();
  row.mineObj = child("Mine");
  row.deadObj = child("Dead");
  // Places 4 and 6 lie beyond the row's three texts. The destroyed b is followed by the living c,
  // so the destroyed mark must go off again, and the last case needs both marks at once.
  const struct {
    const char* id;
    int life, place;
    const char* rank;
  } cases[] = {{"me", 2, 1, "1st"}, {"b", 0, 2, "2nd"}, {"c", 1, 3, "3rd"}, {"d", 0, 4, "4th"}, {"me", 0, 6, "6th"}};
  for (const auto& c : cases) {
    // The name carries a markup tag, which must appear as plain text and not be applied.
    PVP::PlayerScore score(c.id, std::string("<b>") + c.id, 700);
    score.life = c.life;
    row.Setup(score, c.place);
    EXPECT_EQ(row.rankText->text(), c.rank);
    EXPECT_EQ(row.playerNameText->text(), std::string("<b>") + c.id);  // shown as typed
    EXPECT_FALSE(row.playerNameText->richText());
    EXPECT_EQ(row.scoreText->text(), "700");
    EXPECT_EQ(row.mineObj->activeSelf(), std::string(c.id) == "me") << c.place;
    EXPECT_EQ(row.deadObj->activeSelf(), c.life == 0) << c.place;
  }
}

}  // namespace
