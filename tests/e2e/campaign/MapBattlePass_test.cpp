// The campaign map's battle-pass strip end to end: a classic season that ran out while the
// player was away hands over, on the next map, what it still owed in the map's reward cover,
// and closes; the cover closed, the player drags the map. And a running season fills the bar
// from the kill total shown last time. Screenshots campaign_map_closeout, campaign_map_dragged
// and campaign_map_battlepass. The rankings open over the map by their button and their Back
// shrinks them toward it and returns to the map (campaign_map_rankings,
// campaign_map_rankings_closing). The movie button shows the intro again over the map, which
// hides the home's bars too (campaign_map_movie).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/campaign/map_board/Board_MapsView.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/foundation/time/MyLibrary.h"
#include "game/home/startup/GamePlayMovie.h"
#include "game/rankings/board/Board_RanksView.h"
#include "game/records/battlepass/Board_BattlePass.h"
#include "game/records/bundles/Shop_Pack.h"
#include "game/ui/boards/BoardManager.h"
#include "tests/e2e/campaign/CampaignRun_test.h"

namespace campaign_e2e {
namespace {

constexpr At kHomeMap{0, 3}, kCoverClose{0, -4};
constexpr int kMapTap = 320, kCloseTap = 440, kDrag = 520;
constexpr double kFifteenDays = 15 * 86400.0;

// A player of stage target 12 with the classic pass open since an earlier map.
void PassPlayer(int killsShown, int kills) {
  PlayerPreferences::SetInt("RESET_DATA_070220", 1);  // the one-time reset ran long ago
  PlayerPreferences::SetInt("Unlock_BattlePass", 1);
  PlayerPreferences::SetInt("FirstUnlockBattlePass", 1);
  Board_BattlePass::SetTotalKillsCountOld(killsShown);
  Board_BattlePass::SetTotalKillsCount(kills);
}

Board_MapsView& Map() { return *engine::World::Current().FindObjectOfType<Board_MapsView>(); }

TEST_F(Campaign, ASeasonThatRanOutWhileAwayPaysInTheMapsCoverThenTheMapDrags) {
  Start({{kMapTap, kHomeMap}, {kCloseTap, kCoverClose}}, 12, {{kDrag, {1, -3}, {1, -7}}});
  PassPlayer(900, 900);         // levels 1 and 2 reached, nothing collected
  GameDatas::SetVipPoints(55);  // VIP 2: each free reward counts twice, with its video take
  MyLibrary::UpdateSystemTimeSaved("TIME_RESET_BATTLEPASS");  // the season began 15 days ago
  MyLibrary::UpdateSystemTimeAddSaved("TIME_RESET_BATTLEPASS", -kFifteenDays);
  const auto& packs = Shop_Pack::allBattlePassPacks();
  const int owedCoins = 2 * (packs[0][0].amounts[Shop_Pack::Gcoins] + packs[1][0].amounts[Shop_Pack::Gcoins]);
  const int coins = GameDatas::Coins();
  Launch();
  RunTo(kCloseTap - 10);
  ASSERT_EQ(BoardManager::currentBoard(), BoardID::BoardMaps);
  ASSERT_TRUE(Map().rewardCover->coverRewards->activeSelf()) << "the close-out comes in the cover";
  EXPECT_EQ(GameDatas::Coins(), coins + owedCoins);
  EXPECT_FALSE(Board_BattlePass::IsSeasonOpen());
  EXPECT_FALSE(Map().battlePassStrip->btnOpenBattlePass->activeSelf()) << "no season, no pass button";
  EXPECT_FALSE(Map().scrView->EnableScrollView()) << "the map holds still under the cover";
  Screenshot("map_closeout");

  RunTo(kDrag - 5);
  EXPECT_FALSE(Map().rewardCover->coverRewards->activeSelf());
  ASSERT_TRUE(Map().scrView->EnableScrollView());
  const float before = Map().scrView->viewPort->transform().position().y;
  RunTo(kDrag + 40);
  EXPECT_LT(Map().scrView->viewPort->transform().position().y, before - 2)
      << "dragged down, the map shows the stages before";
  EXPECT_EQ(BoardManager::currentBoard(), BoardID::BoardMaps) << "a drag is no tap on a node";
  Screenshot("map_dragged");
}

TEST_F(Campaign, ARunningSeasonFillsTheMapsBarFromTheTotalShownLastTime) {
  Start({{kMapTap, kHomeMap}}, 12);
  PassPlayer(150, 900);
  Launch();
  RunTo(kMapTap + 120);
  ASSERT_EQ(BoardManager::currentBoard(), BoardID::BoardMaps);
  const Map_BattlePassStrip& strip = *Map().battlePassStrip;
  EXPECT_TRUE(strip.btnOpenBattlePass->activeSelf());
  EXPECT_EQ(strip.textLvMax->text(), "2");
  EXPECT_NEAR(strip.processRenderer->size().x, 100.f / 700 * Map_BattlePassStrip::sizeBattlePass, 1e-3f)
      << "100 of level 2's 700 kills";
  EXPECT_FALSE(strip.textTimeReset->text().empty()) << "the season's countdown runs";
  EXPECT_EQ(Board_BattlePass::TotalKillsCountOld(), 900);
  Screenshot("map_battlepass");
}

TEST_F(Campaign, TheRankingsOpenOverTheMapAndTheirBackReturnsToIt) {
  // The rankings open under their join offer, whose Close is their Back while it shows.
  constexpr At kMapRanks{4.1f, -2}, kRanksBack{2, -4.2f};
  constexpr int kRanksTap = 420, kBackTap = 560;
  Start({{kMapTap, kHomeMap}, {kRanksTap, kMapRanks}, {kBackTap, kRanksBack}}, 12);
  PlayerPreferences::SetInt("Unlock_Rankings", 1);
  Launch();
  RunTo(kRanksTap - 10);
  ASSERT_EQ(BoardManager::currentBoard(), BoardID::BoardMaps);
  ASSERT_TRUE(Map().modeButtons->btnRanks->activeSelf()) << "open rankings show their button";
  e2e::CloseSharedNotice(*engine);  // the pass unlocked on this arrival

  RunTo(kBackTap - 10);
  const auto* ranks = engine::World::Current().FindObjectOfType<Board_RanksView>();
  ASSERT_NE(ranks, nullptr) << "the rankings button opens the rankings board";
  EXPECT_TRUE(ranks->gameObject().activeInHierarchy());
  EXPECT_FALSE(Map().scrollView->EnableScrollView()) << "the map holds still under the rankings";
  Screenshot("map_rankings");

  const engine::Vector3 opened = ranks->transform().position();
  const engine::Vector3 button = Map().modeButtons->btnRanks->transform().position();
  RunTo(kBackTap + 2 + Map_ModeButtons::kHideRankSteps / 2);
  ASSERT_TRUE(ranks->gameObject().activeInHierarchy()) << "their Back first shrinks them";
  const engine::Vector3 halfway = ranks->transform().position();
  EXPECT_GT(ranks->transform().localScale().x, 0.3f);
  EXPECT_LT(ranks->transform().localScale().x, 0.7f);
  EXPECT_LT((halfway - button).magnitude(), (opened - button).magnitude()) << "toward the rankings button";
  EXPECT_FLOAT_EQ(halfway.z, opened.z);
  Screenshot("map_rankings_closing");

  RunTo(kBackTap + 2 + Map_ModeButtons::kHideRankSteps + 5);
  EXPECT_FALSE(ranks->gameObject().activeInHierarchy()) << "then closes them";
  EXPECT_EQ(BoardManager::currentBoard(), BoardID::BoardMaps);
  EXPECT_TRUE(Map().scrollView->EnableScrollView());
  EXPECT_EQ(ranks->transform().localScale(), engine::Vector3::one()) << "put back whole for the next opening";
}

float Difference(engine::Color a, engine::Color b) {
  return std::max({std::fabs(a.r - b.r), std::fabs(a.g - b.g), std::fabs(a.b - b.b)});
}

// The home's currency and menu bars lie along the screen's edges, under the map and over it:
// while the intro shows, not a pixel of them may be seen, so the frame is the same with them
// hidden; without the intro, hiding them changes every spot probed.
class MovieOverTheMap : public Campaign {
 protected:
  void ExpectTheMovieHidesTheHomeBars() {
    engine::GameObject& bars = *engine::World::Current().Find("Menu");
    std::vector<At> spots;
    for (const engine::SpriteRenderer* part : bars.GetComponentsInChildren<engine::SpriteRenderer>())
      if (part->isActiveAndEnabled()) spots.push_back({part->transform().position().x, part->transform().position().y});
    ASSERT_GE(spots.size(), 8u) << "the five menu buttons and the balances' icons and add buttons";
    const auto movieParts = Map().movieShow->GetComponentsInChildren<engine::Renderer>();
    for (const bool movie : {true, false}) {
      for (engine::Renderer* part : movieParts) part->SetEnabled(movie);
      const engine::Image shown = e2e::Capture(*engine);
      bars.SetActive(false);
      const engine::Image hidden = e2e::Capture(*engine);
      bars.SetActive(true);
      for (const At spot : spots) {
        const float change = Difference(e2e::PixelAt(shown, spot), e2e::PixelAt(hidden, spot));
        if (movie) EXPECT_LT(change, 0.01f) << "a home bar shows through the intro at " << spot.x << ", " << spot.y;
        else EXPECT_GT(change, 0.1f) << "the spot " << spot.x << ", " << spot.y << " misses the bars";
      }
    }
    for (engine::Renderer* part : movieParts) part->SetEnabled(true);
  }
};

TEST_F(MovieOverTheMap, TheMovieButtonShowsTheIntroAgainOverTheMap) {
  constexpr At kMovie{-4.1f, -6.1f};
  constexpr int kMovieTap = 420;
  Start({{kMapTap, kHomeMap}, {kMovieTap, kMovie}}, 12);
  Launch();
  RunTo(kMovieTap - 10);
  ASSERT_EQ(BoardManager::currentBoard(), BoardID::BoardMaps);
  ASSERT_FALSE(Map().movieShow->activeSelf());
  e2e::CloseSharedNotice(*engine);  // the pass unlocked on this arrival

  RunTo(kMovieTap + 20);
  EXPECT_TRUE(Map().movieShow->activeSelf()) << "the start-up's intro ended long ago; this showing plays";
  EXPECT_FALSE(Map().scrollView->EnableScrollView()) << "the map holds still under it";
  Screenshot("map_movie");
  ExpectTheMovieHidesTheHomeBars();

  // Long enough to be seen as a showing, not a flash: three seconds on it still plays.
  RunTo(kMovieTap + 2 + 3 * 60);
  EXPECT_TRUE(Map().movieShow->activeSelf()) << "still playing";
  const int length = static_cast<int>(Map().movieShow->GetComponent<GamePlayMovie>()->duration * 60);
  RunTo(kMovieTap + 2 + length + 10);
  EXPECT_FALSE(Map().movieShow->activeSelf());
  EXPECT_TRUE(Map().scrollView->EnableScrollView());
}

}  // namespace
}  // namespace campaign_e2e
