/*
 * Steps the star rating through game time and checks which stars show, how wide their fills are
 * and when each one comes up. The fixture builds the stars and the catalogue under an inactive
 * object; a test picks a ship and then activates the object, which starts the routine. The frame
 * counts rest on 60 frames to a second. Error cases capture the log as well, since a missing ship
 * leaves only its message behind.
 */
#include "game/ui/buttons/SetPlayerStar.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/EngineTestSupport.h"
#include "game/foundation/debug/LogCapture_test.h"
#include "game/records/packs/Gift_Pack.h"
#include "game/records/ships/Data_Players.h"

namespace {

using engine::GameObject;

constexpr int kStars = 5;

// Five stars, each with its filled part on a child, under an inactive rating object, and a
// catalogue of four ships rated 3.5, 3.2, 3.7 and 0.
struct Stars : ::testing::Test {
  engine::testing::HeadlessEngine h;
  // Inactive until a test is ready, so OnEnable does not start the routine before the stars and
  // the catalogue are in place.
  GameObject& object = Inactive("Rating");
  std::vector<engine::SpriteRenderer*> stars, fills;
  SetPlayerStar* rating = nullptr;

  Stars() {
    auto catalogue = std::make_shared<Data_Players>();
    // Ids count up from kFirstId in this order, so 3.5 is ship 10001 and 0 is ship 10004.
    for (float star : {3.5f, 3.2f, 3.7f, 0.f})
      catalogue->allPlayers.push_back({Data_Players::kFirstId + static_cast<int>(catalogue->allPlayers.size()),
                                       engine::Sprite::Named("Ship"), star, true});
    rating = &object.AddComponent<SetPlayerStar>();
    rating->listPlayers = catalogue;
    for (int i = 0; i < kStars; ++i) {
      GameObject& star = GameObject::Create("Star" + std::to_string(i), &object.transform());
      stars.push_back(&star.AddComponent<engine::SpriteRenderer>("Star"));
      fills.push_back(&GameObject::Create("Fill", &star.transform()).AddComponent<engine::SpriteRenderer>("StarFill"));
      rating->allStars.push_back(stars.back());
    }
  }
  static GameObject& Inactive(const char* name) {
    GameObject& o = GameObject::Create(name);
    o.SetActive(false);
    return o;
  }
  // Reads each star's own switch, which holds its value whether or not the rating object is
  // active.
  std::vector<bool> Shown() const {
    std::vector<bool> out;
    for (auto* star : stars) out.push_back(star->gameObject().activeSelf());
    return out;
  }
  std::vector<float> FillWidths() const {
    std::vector<float> out;
    for (auto* fill : fills) out.push_back(fill->size().x);
    return out;
  }
};

TEST_F(Stars, ShowFullStarsThenAHalfStarForTheShipsRating) {
  struct Case {
    int ship;
    std::vector<bool> shown;
    std::vector<float> fill;
  };
  // Only the half star has a fill of 0.64. Hidden stars are sized too, so their fill reads 1.28
  // and not the sprite's own size.
  const Case cases[] = {
      {10001, {true, true, true, true, false}, {1.28f, 1.28f, 1.28f, 0.64f, 1.28f}},      // 3.5
      {10002, {true, true, true, false, false}, {1.28f, 1.28f, 1.28f, 1.28f, 1.28f}},     // 3.2
      {10003, {true, true, true, true, false}, {1.28f, 1.28f, 1.28f, 0.64f, 1.28f}},      // 3.7
      {10004, {false, false, false, false, false}, {1.28f, 1.28f, 1.28f, 1.28f, 1.28f}},  // 0
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ship);
    rating->indexPlayer = c.ship;
    object.SetActive(true);
    // Two seconds: the fifth star is handled last, at 1 + 4 x 0.1 = 1.4 s.
    h.Frames(120);
    EXPECT_EQ(Shown(), c.shown);
    EXPECT_EQ(FillWidths(), c.fill);
    for (auto* star : stars) EXPECT_EQ(star->size(), (engine::Vector2{1.28f, 1.28f}));
    // The next case needs a fresh activation, as the ship id is read in OnEnable.
    object.SetActive(false);
  }
}

TEST_F(Stars, HideAtOnceAndComeUpOneByOneFromASecondOn) {
  object.SetActive(true);  // the beginner pack's ship, 10003: 3.7
  // No frame has run yet: the routine hides the stars before its first wait.
  EXPECT_EQ(Shown(), std::vector<bool>(kStars, false));
  // 58 frames are about 0.97 s, just short of the first star's delay.
  h.Frames(58);
  EXPECT_EQ(Shown(), std::vector<bool>(kStars, false));
  // 61 frames in all, just past one second; the spare frame keeps the check off the exact
  // boundary.
  h.Frames(3);  // a second of game time
  EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false, false, false}));
  // 67 frames in all are about 1.12 s: past the second star at 1.1 s, short of the third at 1.2 s.
  h.Frames(6);  // a tenth more
  EXPECT_EQ(Shown(), (std::vector<bool>{true, true, false, false, false}));

  object.SetActive(false);  // shown again, it starts over
  object.SetActive(true);
  EXPECT_EQ(Shown(), std::vector<bool>(kStars, false));
  // 1.5 s, enough for all five steps; the fifth star stays hidden at a rating of 3.7.
  h.Frames(90);
  EXPECT_EQ(Shown(), (std::vector<bool>{true, true, true, true, false}));
}

TEST_F(Stars, AShipWithoutACatalogueEntryShowsNoStarsAndIsReported) {
  struct Case {
    const char* what;
    int ship;
    bool catalogue;
  };
  // The case without a catalogue has to come last: it drops the shared catalogue and nothing puts
  // it back.
  for (Case c : {Case{"past the catalogue's end", 10005, true}, Case{"below the first ship", 10000, true},
                 Case{"no catalogue", 10001, false}}) {
    SCOPED_TRACE(c.what);
    if (!c.catalogue) rating->listPlayers.reset();
    rating->indexPlayer = c.ship;
    // Made anew for each case and before the activation, so the single line expected below belongs
    // to this case.
    foundation::testing::LogCapture logs;
    object.SetActive(true);
    h.Frames(120);
    EXPECT_EQ(Shown(), std::vector<bool>(kStars, false));
    ASSERT_EQ(logs.lines().size(), 1u);
    EXPECT_EQ(logs.lines()[0].level, engine::LogLevel::Error);
    EXPECT_NE(logs.texts()[0].find("no entry for ship " + std::to_string(c.ship)), std::string::npos);
    object.SetActive(false);
  }
}

TEST(StarsDefault, TheBeginnerPacksShipUnlessTheSceneNamesAnother) {
  engine::testing::HeadlessEngine h;
  EXPECT_EQ(GameObject::Create("Rating").AddComponent<SetPlayerStar>().indexPlayer, 10003);
  // The constructor reads this id once, so it has to change before the second component is
  // created.
  Gift_Pack::idShipStarter() = 10007;
  EXPECT_EQ(GameObject::Create("Rating").AddComponent<SetPlayerStar>().indexPlayer, 10007);
}

}  // namespace
