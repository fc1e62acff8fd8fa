/*
 * Runs GP_Display in a headless engine and checks what it shows: the button cluster, the timer
 * column, cooldowns, health bar, pick-ups, mission counters and end banners. The fixture builds
 * the world with pool, run data and ship; Display() then starts one display on first use and sets
 * the game to playing. Settings that the start-up reads therefore have to be written before that
 * call. Tests act on the display by direct calls or by posted events, step time at 60 frames a
 * second and read its fields. Tables that need a fresh start-up per case use StartedDisplay() and
 * destroy the display after the case.
 */
#include "game/stage/display/GP_Display.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/SpriteGeometry.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/EngineTestSupport.h"
#include "game/foundation/events/EventDispatcher.h"
#include "game/foundation/pool/IAlive.h"
#include "game/foundation/pool/IHealth.h"
#include "game/foundation/pool/ObjectPool.h"
#include "game/foundation/pool/PoolingManager.h"
#include "game/foundation/pool/Sub_Object.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/records/ships/Player_Get_Datas.h"
#include "game/records/survival/Board_Survival.h"
#include "game/ship/core/Player_Ingame.h"
#include "game/ship_weapons/core/WeaponTesting_test.h"
#include "game/stage/datas/GP_Datas.h"
#include "game/stage/display/DisplayPoolIds.h"
#include "game/stage/display/DisplayTemplate.h"
#include "game/stage/setup/GP_Setup.h"
#include "game/stage/state/GP_States.h"
#include "game/stage/state/GP_Time.h"
#include "game/stage/state/GameMode.h"
#include "game/stage/state/Vec3AndFloat.h"
#include "game/stage/tutorials/GP_Tutorials.h"
#include "game/stage_content/tables/Stage_Datas.h"

namespace {

using Astrapod::Gameplay::GP_Display;

// Counts the level-ups that reach the weapon and still passes them to the base class. Super
// power-ups and attacks do nothing here, so they cannot disturb a test.
class CountingWeapon : public weapon_testing::IdleWeapon {
 public:
  int levels = 0;
  void LevelUp() override {
    ++levels;
    IdleWeapon::LevelUp();
  }
  void SuperPowerUp() override {}
  void StartAttack(bool) override {}
};

// Ship health under the test's control. Healing is only added up in healed and leaves health
// alone, so a test sets health by hand to hurt or kill the ship.
class ShipHealth : public engine::Component, public IHealth, public IAlive {
 public:
  float health = 1000;
  float healed = 0;
  float GetStartHealth() override { return 1000; }
  float GetCurrentHealth() override { return health; }
  void GainHealth(float amount) override { healed += amount; }
  // Adds the instant and the over-time share into one sum, so a test can compare a single number.
  // The last argument is not recorded.
  void GainHealth(float amount, float addOverTime, float) override { healed += amount + addOverTime; }
  bool IsAlive() override { return health > 0; }
  // The callback is dropped: setting health to 0 makes IsAlive() false but announces no death.
  void SetDieCallback(DieCallback) override {}
};

// The items dropped when a boss-class enemy enters, as plain pooled objects.
void RegisterBonusItems() {
  for (auto [path, id] :
       {std::pair{"PoolingObjects/Test_SuperItem", Astrapod::Gameplay::DisplayPoolIds::kSuperPowerUpItem},
        std::pair{"PoolingObjects/Test_HealItem", Astrapod::Gameplay::DisplayPoolIds::kHealItem}}) {
    // The fixture is built anew for every test, so a path that is already registered is left
    // alone.
    if (engine::Resources::TryLoad(path)) continue;
    // The id is captured by value, because the loop's variables are gone by the time a copy is
    // built from the template.
    engine::Resources::RegisterTemplate(path, [id](engine::GameObject& root) {
      root.AddComponent<ObjectPool>().id = id;
      root.AddComponent<Sub_Object>();
      // Inactive from the start, so the drop test can tell the items brought into play from the
      // rest by their active state.
      root.SetActive(false);
    });
  }
}

// The display in a stage-like world: camera, pool, run data with a ship, started and playing.
class DisplayTest : public ::testing::Test {
 protected:
  // The templates are registered before anything is built from them. Health sits on the ship's
  // root, while the weapon and Player_Ingame sit on the child body; the run data gets the root
  // before Init() is called.
  DisplayTest() {
    Astrapod::Gameplay::RegisterDisplayTemplates();
    RegisterBonusItems();
    engine::testing::MakeMainCamera();
    engine::GameObject::Create("PoolingManager").AddComponent<PoolingManager>();
    engine::GameObject& director = engine::GameObject::Create("GP_Manager");
    director.AddComponent<GP_Setup>();
    GP_Datas& datas = director.AddComponent<GP_Datas>();
    engine::GameObject& root = engine::GameObject::Create("Player");
    ship = &root.AddComponent<ShipHealth>();
    engine::GameObject& body = engine::GameObject::Create("Player_10001", &root.transform());
    weapon = &body.AddComponent<CountingWeapon>();
    body.AddComponent<Player_Ingame>().currentPlayer = *weapon;
    datas.player = root.transform();
    datas.Init();
  }

  // Built on the first call and not in the constructor, so that a test can first write preferences
  // or the game mode. Later calls return the same display, with whatever state earlier steps left
  // on it.
  GP_Display& Display() {
    if (!display_) {
      display_ = &StartedDisplay();
      GP_States::gameState() = GameState::Playing;
    }
    return *display_;
  }
  // A new display on the settings as they stand, through its start-up: listeners, counters.
  GP_Display& StartedDisplay() {
    GP_Display& display = Astrapod::Gameplay::BuildDisplay(engine::GameObject::Create("GP_Display"));
    // One frame lets the start-up run. The game state is left as it is here; only Display() sets
    // it to playing.
    Frames(1);
    return display;
  }
  void Frames(int n) { headless.Frames(n); }
  // Rounds to whole frames at 60 a second: 0.15 s is 9 frames and 7.6 s is 456.
  void Seconds(float s) { Frames(static_cast<int>(std::lround(s * 60))); }
  template <class Key, class... Payload>
  void Post(Key id, const Payload&... payload) {
    Observer::EventDispatcher::Instance().PostEvent(id, payload...);
  }
  static float Progress(const GP_Display& d, int timer) {
    // Reads the first fill only, as SetTimerFills gives all fills of a timer the same share.
    return d.itemRenderers[timer][0]->material().GetFloat("_Progress");
  }

  // A member, so it exists before the constructor's body creates the first object.
  engine::testing::HeadlessEngine headless;
  ShipHealth* ship = nullptr;
  CountingWeapon* weapon = nullptr;

 private:
  GP_Display* display_ = nullptr;
};

// ---- the button cluster ----

TEST_F(DisplayTest, AReleasedShipTakesTheClusterAlongOnlyWhenSetToAndNeverPastItsBounds) {
  struct Case {
    int autoChangePosition;
    engine::Vector3 release;
  } cases[] = {{0, {10, 30, 3}}, {1, {10, 30, 3}}, {1, {-1, -20, 3}}};
  // The cases share one display, so the setting is changed while it is running and has to take
  // effect at the next release.
  for (const Case& c : cases) {
    GameDatas::SetAutoChangePosition(c.autoChangePosition);
    GP_Display& display = Display();
    engine::Transform& cluster = *display.parentUiButtons;
    engine::Transform& change = *display.allButtons[GP_Display::kChangeButton];
    // Holding brings the cluster back to its left-hand place, which also undoes where the previous
    // case left it.
    display.HoldPlayer({});
    EXPECT_EQ(cluster.localPosition(), display.posLeft);
    EXPECT_EQ(change.localPosition(), (engine::Vector3{0, -2.186f, 2}));  // the column
    display.ReleasePlayer(c.release);
    EXPECT_TRUE(display.isReleased);
    if (c.autoChangePosition == 0) {
      EXPECT_EQ(cluster.localPosition(), display.posLeft);
      // With the setting off nothing moves, so the checks of the new place do not apply.
      continue;
    }
    const Boundary& b = display.boudary;
    EXPECT_FLOAT_EQ(cluster.localPosition().x, std::clamp(c.release.x, b.xMin, b.xMax));
    // The release height is shifted by deltaPosCam before it is clamped. The expected value uses
    // the display's own bounds, so it holds if these are changed.
    EXPECT_FLOAT_EQ(cluster.localPosition().y, std::clamp(display.deltaPosCam + c.release.y, b.yMin, b.yMax));
    EXPECT_EQ(change.localPosition(), (engine::Vector3{0, 2, 2}));  // the ring, without a talent

    display.lockUiTut = true;  // a lesson holds the cluster where it is
    const engine::Vector3 held = cluster.localPosition();
    display.HoldPlayer({});
    EXPECT_EQ(cluster.localPosition(), held);
    // Released again because the next case uses the same display.
    display.lockUiTut = false;
  }
}

TEST_F(DisplayTest, TheChangeButtonComesBackOnlyAfterTheFirstLessonsAndNeverAfterTheEnd) {
  GP_Display& display = Display();
  engine::GameObject& change = display.allButtons[GP_Display::kChangeButton]->gameObject();
  display.HideChangeButton();
  display.ShowChangeButton();
  EXPECT_FALSE(change.activeSelf());  // the first-run tutorial
  // The index stays at 1 to the end, so the last check can fail only because of OffButtons and not
  // because of the tutorial.
  Astrapod::Gameplay::GP_Tutorials::SetIndexTutorial(1);
  display.ShowChangeButton();
  EXPECT_TRUE(change.activeSelf());
  display.OffButtons();
  display.ShowChangeButton();
  EXPECT_FALSE(change.activeSelf());
}

// ---- the column of timers and boxes ----

TEST_F(DisplayTest, TheColumnStacksOnlyWhatIsShownInRowOrder) {
  GP_Display& d = Display();
  d.SetHealTimer(5);
  // Alone in the column, the heal timer takes the top place although its row comes after the
  // boxes.
  EXPECT_FLOAT_EQ(d.itemTimers[GP_Display::kHealTimer]->transform().localPosition().y, 7.1f);
  d.SetLuckyStarBox();  // a box above it pushes it one row down
  EXPECT_FLOAT_EQ(d.luckyStarBox->localPosition().y, 7.1f);
  EXPECT_FLOAT_EQ(d.itemTimers[GP_Display::kHealTimer]->transform().localPosition().y, 5.6f);
  // The super timer is not running, yet its place can be asked for: of the rows before it only the
  // lucky star is present, giving 7.1 - 1.5 = 5.6.
  EXPECT_FLOAT_EQ(d.GetPosition(GP_Display::kFirstTimerRow + GP_Display::kSuperTimer).y, 5.6f);
  EXPECT_FLOAT_EQ(d.GetPosition(GP_Display::kCoinEventRow).y, 7.1f);
  EXPECT_FLOAT_EQ(d.GetPosition(GP_Display::kRows - 1).y, 5.6f);  // a row does not count itself
}

TEST_F(DisplayTest, ATimerEmptiesItsFillAndLeavesTheColumnWhenItEnds) {
  GP_Display& d = Display();
  d.SetHealTimer(2);
  Seconds(1);
  // Half of the 2 seconds is gone. One frame is worth 1/120 of the fill, so the tolerance of 0.02
  // allows for about two frames.
  EXPECT_NEAR(Progress(d, GP_Display::kHealTimer), 0.5f, 0.02f);
  // Ends at 2.1 seconds, safely past the end of the timer.
  Seconds(1.1f);
  EXPECT_FALSE(d.itemTimers[GP_Display::kHealTimer]->activeSelf());
  EXPECT_FALSE(d.inTime[GP_Display::kHealTimer]);
}

TEST_F(DisplayTest, ATimerWhoseObjectIsHiddenIsLeftAsItIs) {
  GP_Display& d = Display();
  d.SetDroid1Timer(1);  // its caller shows it; here nobody does
  // Half a second beyond the timer's length, so only the hidden object keeps the flag set.
  Seconds(1.5f);
  EXPECT_TRUE(d.inTime[GP_Display::kDroidTimer]);
}

TEST_F(DisplayTest, SuperPowerUpsQueueBehindTheRunningOneAndEachRunsItsFullLength) {
  GP_Display& d = Display();
  // The event carries the place of the pick-up and the length of the power-up, here 10 seconds.
  // The timer starts only after the flight to the column.
  Post(EventID::OnPlayerSupperUp, Vec3AndFloat({0, -5, 3}, 10));
  Seconds(2);  // grow, pause, fly, shrink
  ASSERT_TRUE(d.inTime[GP_Display::kSuperTimer]);
  const float firstEnd = d.timeItem[GP_Display::kSuperTimer];
  EXPECT_LT(firstEnd, static_cast<float>(engine::Time::time()) + 10);  // shortened by the flight
  EXPECT_GT(firstEnd, static_cast<float>(engine::Time::time()) + 7);

  Post(EventID::OnPlayerSupperUp, Vec3AndFloat({0, -5, 3}, 10));
  Seconds(2);
  // The first power-up is still running, so the second is counted as waiting and does not extend
  // it.
  EXPECT_EQ(d.countTimeSuper, 1);
  EXPECT_TRUE(d.textCountSupper->gameObject().activeSelf());
  EXPECT_EQ(d.textCountSupper->text(), "1");

  // Steps to about three frames past the first one's end, enough for StepTimers to take the next
  // from the queue.
  Seconds(firstEnd - static_cast<float>(engine::Time::time()) + 0.05f);
  EXPECT_EQ(d.countTimeSuper, 0);
  EXPECT_FALSE(d.textCountSupper->gameObject().activeSelf());
  // About 10 seconds remain, the full length. Unlike the first, the queued one loses nothing to
  // its flight.
  EXPECT_NEAR(d.timeItem[GP_Display::kSuperTimer] - static_cast<float>(engine::Time::time()), 10, 0.1f);
  EXPECT_TRUE(d.itemTimers[GP_Display::kSuperTimer]->activeSelf());
}

// ---- drone cooldowns ----

TEST_F(DisplayTest, ADroneCooldownCountsDownThenReadiesTheSlotOnce) {
  // Puts drone 20001 into slot 0; SetDroneTimer needs a drone there to look up the length of its
  // skill.
  PlayerPreferences::SetInt("DroneUsed0", 20001);
  GP_Display& d = Display();
  d.SetDroneTimer(0, 8);
  Frames(1);
  // After one frame about 7.98 seconds are left, and the label rounds to the nearest whole number.
  EXPECT_EQ(d.droneTimeText[0]->text(), "8");
  EXPECT_FLOAT_EQ(d.droneTimers[0]->transform().localScale().x, 0.6f);
  EXPECT_TRUE(d.droneTimeText[0]->transform().GetChild(0)->gameObject().activeSelf());
  Seconds(7.6f);
  // With the first frame, 457 of the 480 frames have passed. The 0.38 seconds left are shown as 0,
  // while the slot is still cooling.
  EXPECT_EQ(d.droneTimeText[0]->text(), "0");  // the last half second
  Seconds(0.4f);
  EXPECT_EQ(d.droneTimeText[0]->text(), "");
  EXPECT_FLOAT_EQ(d.droneTimers[0]->transform().localScale().x, 1);
  EXPECT_TRUE(d.droneBtnFocusEfx[0]->isPlaying());
  EXPECT_FALSE(d.droneTimeText[0]->transform().GetChild(0)->gameObject().activeSelf());

  // Stopped by hand, so that an effect found playing below could only come from the reset.
  d.droneBtnFocusEfx[0]->Stop();
  d.ResetDroneTimer();  // already ready: no second effect
  EXPECT_FALSE(d.droneBtnFocusEfx[0]->isPlaying());
}

TEST_F(DisplayTest, TheSkillButtonsComeBackWhenTheDroneSkillIsOverAndFreeTheNextSkill) {
  PlayerPreferences::SetInt("DroneUsed0", 20001);
  GP_Display& d = Display();
  GP_Datas::Instance().isUsingSkill = true;
  // The cooldown of 20 seconds is far longer than the skill, so buttons that are back after 5.1
  // seconds must follow the skill's length.
  d.SetDroneTimer(0, 20);
  EXPECT_FALSE(d.allButtons[GP_Display::kDroneButton0]->gameObject().activeSelf());
  Seconds(5.1f);  // drone 20001's skill lasts 5 s
  EXPECT_FALSE(GP_Datas::Instance().isUsingSkill);
  EXPECT_TRUE(d.allButtons[GP_Display::kDroneButton0]->gameObject().activeSelf());
}

// ---- health ----

TEST_F(DisplayTest, TheHealthBarShowsTheShareAndGlowsWhenLow) {
  GP_Display& d = Display();
  const float full = Player_Get_Datas::GetStartHp();
  // Full health is 2500. At 0.4 points the text shows 1 and not 0, since the ship still lives,
  // while the width keeps to the true share; at 0 both the glow and the text are gone.
  struct Case {
    float hp;
    float width;
    bool glow;
    const char* text;
  } cases[] = {
      {full, 3.96f, false, "2500"},
      {0.3f * full, 0.3f * 3.96f, true, "<color=red>750</color>"},
      {0.4f, 0.4f / full * 3.96f, true, "<color=red>1</color>"},
      {0, 0, false, ""},
  };
  for (const Case& c : cases) {
    d.SetHealthBar(c.hp);
    EXPECT_NEAR(d.hpRenderer->size().x, c.width, 1e-4f) << c.hp;
    EXPECT_EQ(d.hpLowFxActive->activeSelf(), c.glow) << c.hp;
    EXPECT_EQ(d.textHp->text(), c.text) << c.hp;
  }
}

// The fill grows from the bar's left end, inside its frame, whatever the share.
TEST_F(DisplayTest, TheHealthBarFillsItsFrameFromTheLeftEnd) {
  GP_Display& d = Display();
  const float full = Player_Get_Datas::GetStartHp();
  // Finds the left and right ends of what is really drawn, from the tiles of the sprite's layout,
  // and adds the object's x. It takes the renderer to be unscaled.
  const auto span = [](const engine::SpriteRenderer& r) {
    float low = 1e9f, high = -1e9f;
    for (const engine::SpriteTile& tile : engine::LayoutSprite(r.sprite(), r.size(), r.drawMode()))
      low = std::min(low, tile.local.xMin()), high = std::max(high, tile.local.xMax());
    const float x = r.transform().position().x;
    return std::pair{x + low, x + high};
  };
  const auto& frame = *d.hpBar->Find("Frame")->gameObject().GetComponent<engine::SpriteRenderer>();
  const float barLeft = d.hpBar->position().x;
  // A bar that grew from its middle would pass at full share if it were centred on the frame; the
  // share of 0.3 also fixes the left end.
  for (const float share : {1.f, 0.3f}) {
    d.SetHealthBar(share * full);
    const auto [left, right] = span(*d.hpRenderer);
    EXPECT_NEAR(left, barLeft, 1e-4f) << share;
    EXPECT_NEAR(right, barLeft + share * d.hpBarSize.x, 1e-4f) << share;
    // Both ends are held against the frame's drawn extent, so the fill may not stick out at either
    // side.
    EXPECT_GE(left, span(frame).first) << share;
    EXPECT_LE(right, span(frame).second) << share;
  }
}

TEST_F(DisplayTest, EveryLossFlashesUntilFourTenthsOfASecondAfterTheLastAndARiseNever) {
  GP_Display& d = Display();
  const float full = Player_Get_Datas::GetStartHp();
  // The first call is itself a loss and flashes, so the flash is switched off by hand before the
  // rise is tested.
  d.SetHealthBar(full * 0.5f);
  d.OffHitEffect();
  d.SetHealthBar(full * 0.8f);  // a rise
  EXPECT_FALSE(d.hpHitFxActive->gameObject().activeSelf());

  d.SetHealthBar(full * 0.7f);
  Seconds(0.3f);
  d.SetHealthBar(full * 0.6f);
  Seconds(0.3f);
  // 0.6 seconds after the first loss but only 0.3 after the second: the later loss has restarted
  // the wait.
  EXPECT_TRUE(d.hpHitFxActive->gameObject().activeSelf());
  // Now 0.45 seconds after the last loss, just past the 0.4 for which the flash stays.
  Seconds(0.15f);
  EXPECT_FALSE(d.hpHitFxActive->gameObject().activeSelf());
}

// ---- pick-ups ----

TEST_F(DisplayTest, AnEventCoinFliesToTheTopRowAndShowsTheRunsCount) {
  GP_Display& d = Display();
  // The event brings only a place, so the count shown at the end comes from the run data.
  GP_Datas::countCointEvent1() = 4;
  Post(EventID::OnGetCoinEvent1, Vec3AndFloat({1, -4, 3}, 0));
  Frames(1);
  engine::GameObject* copy = engine::World::Current().Find("Fly_CoinEvent_93013");
  ASSERT_NE(copy, nullptr);
  EXPECT_TRUE(copy->activeSelf());
  // The row is not taken until the coin arrives; until then only the flying copy can be seen.
  EXPECT_FALSE(d.hasCoinEvent);
  Seconds(2);
  EXPECT_FALSE(copy->activeSelf());  // back in the pool
  EXPECT_TRUE(d.hasCoinEvent);
  EXPECT_TRUE(d.eventCoinBox->gameObject().activeSelf());
  EXPECT_EQ(d.eventCoinBox->gameObject().GetComponentInChildren<engine::TextLabel>(true)->text(), "4");
  EXPECT_FLOAT_EQ(d.eventCoinBox->localPosition().y, 7.1f);
}

TEST_F(DisplayTest, TheCoinCounterFollowsTheRunsCoins) {
  GP_Display& d = Display();
  // Set before the event, which carries no number: the display reads the total itself.
  GP_Datas::coinCount() = 37;
  Post(EventID::AddCoin);
  EXPECT_EQ(d.textTimeDebug->text(), "<sprite=0>37");
}

TEST_F(DisplayTest, AHealingItemHealsTheLivingShipAndStartsTheHealTimer) {
  GP_Display& d = Display();
  Post(EventID::OnGetItemHp, engine::Vector3{0, -6, 3});
  Seconds(1.5f);
  // The sum covers both the instant and the over-time share, because ShipHealth adds them
  // together.
  EXPECT_FLOAT_EQ(ship->healed, Player_Get_Datas::GetGainHpItem() + Player_Get_Datas::GetGainHpItemAddOverTime());
  EXPECT_TRUE(d.itemTimers[GP_Display::kHealTimer]->activeSelf());
}

TEST_F(DisplayTest, AHealingItemCollectedAfterDeathOnlyFlies) {
  GP_Display& d = Display();
  // The ship is dead before the item is collected, so the flight still plays, but neither the
  // healing nor the timer may follow.
  ship->health = 0;
  Post(EventID::OnGetItemHp, engine::Vector3{0, -6, 3});
  // Held as a Ref and checked again after the flight, since the copy has to outlive it before its
  // active state can be read.
  engine::Ref<engine::GameObject> copy(engine::World::Current().Find("Fly_Heal_90018"));
  ASSERT_NE(copy, nullptr);
  Seconds(1.5f);
  EXPECT_FLOAT_EQ(ship->healed, 0);
  EXPECT_FALSE(d.inTime[GP_Display::kHealTimer]);
  ASSERT_NE(copy, nullptr);
  EXPECT_FALSE(copy->activeSelf());  // back in the pool
}

TEST_F(DisplayTest, ALevelUpItemAtTheHighestLevelNeitherFliesNorLevels) {
  GP_Display& d = Display();
  // The display judges the limit by its own points, so setting them is enough; the weapon itself
  // is not at its highest level.
  d.points = Player_Get_Datas::GetMaxPowerUpPoints();
  Post(EventID::OnGetItemLvUp, engine::Vector3{0, -6, 3});
  Seconds(1.5f);
  EXPECT_EQ(engine::World::Current().Find("Fly_LevelUp_90019"), nullptr);
  EXPECT_EQ(weapon->levels, 0);

  // Deliberately different from the weapon's level. Counting up from 2 would give 3, so the 1
  // below shows that the points are taken from the ship's report.
  d.points = 2;
  Post(EventID::OnGetItemLvUp, engine::Vector3{0, -6, 3});
  Seconds(1.5f);
  EXPECT_EQ(weapon->levels, 1);
  EXPECT_EQ(d.points, 1);  // the ship's level, reported back through OnPlayerUpdateLevel
}

TEST_F(DisplayTest, ABossClassEnemyDropsTheBoughtBonusItemsTheHealingOneOnceTheShipIsHurt) {
  // Both drops are bought before the display starts.
  PlayerPreferences::SetInt("DROPITEMS_POINTS2_2", 1);  // super power-up drop
  PlayerPreferences::SetInt("DROPITEMS_POINTS3_1", 1);  // healing drop
  Display();
  // Counts only the copies that are active, and checks on the way that each one enters at height
  // 10.
  auto dropped = [](int id) {
    int count = 0;
    for (ObjectPool* pooled : engine::World::Current().FindObjectsOfType<ObjectPool>())
      if (pooled->id == id && pooled->gameObject().activeInHierarchy()) {
        EXPECT_FLOAT_EQ(pooled->transform().position().y, 10);
        ++count;
      }
    return count;
  };
  // An enemy is reduced to what the event needs: a pool id that tells its class, and a Sub_Object.
  auto spawn = [this](int id) {
    engine::GameObject& enemy = engine::GameObject::Create("Enemy");
    enemy.AddComponent<ObjectPool>().id = id;
    enemy.AddComponent<Sub_Object>();
    Post(EventID::OnSpawnEnemy, &enemy);
  };
  using Astrapod::Gameplay::DisplayPoolIds::kHealItem;
  using Astrapod::Gameplay::DisplayPoolIds::kSuperPowerUpItem;

  spawn(36001);  // a boss class, but not one that brings drops
  spawn(30005);
  Seconds(1);
  EXPECT_EQ(dropped(kSuperPowerUpItem), 0);
  spawn(37002);
  spawn(39001);
  // No time is stepped between the spawns and this check, so the super power-ups have to drop
  // within the event itself.
  EXPECT_EQ(dropped(kSuperPowerUpItem), 2);
  Seconds(3);
  EXPECT_EQ(dropped(kHealItem), 0);  // the ship is at full health
  // 900 of 1000: any loss is enough to release the healing items, which then appear between 0.4
  // and 0.6 seconds later.
  ship->health = 900;
  Seconds(0.4f);
  EXPECT_EQ(dropped(kHealItem), 0);
  Seconds(0.2f);
  EXPECT_EQ(dropped(kHealItem), 2);  // each enemy queued its own
}

// ---- mission counters ----

TEST_F(DisplayTest, TheKillCounterCountsDownToZeroThenFreezes) {
  // Stage 0's waves in assets/ hold 15 enemies; mode 0 asks for 0.8 of them.
  GP_Display& d = Display();
  // 0.8 of 15 enemies is 12.
  EXPECT_EQ(d.maxKill, 12);
  EXPECT_EQ(d.textCountKill->text(), "12");
  struct Case {
    int kills;
    const char* shown;
    bool done;
  } cases[] = {{1, "11", false}, {11, "1", false}, {12, "0", true}, {15, "0", true}};
  for (const Case& c : cases) {
    // The event carries the total of kills so far and not the newest ones: 11 kills leave 12 - 11
    // = 1. A total of 15 goes past the goal and still shows 0.
    GP_Datas::Instance().eventKillEnemy.Invoke(c.kills);
    EXPECT_EQ(d.textCountKill->text(), c.shown) << c.kills;
    EXPECT_EQ(d.missionDone, c.done) << c.kills;
  }
  EXPECT_EQ(d.remainCount, 0);
}

TEST_F(DisplayTest, ACampaignStageShowsTheOneCounterOfItsKind) {
  enum Counter { Kills, SpecialKills, Supplies, Stars };
  struct Case {
    const char* name;
    bool branch;
    int stage;
    Counter shown;
  } cases[] = {
      {"main stage", false, 4, Kills},
      {"branch 4, star stage", true, 4, Stars},
      {"branch 7, special enemies", true, 7, SpecialKills},
      {"branch 9, escort", true, 9, Kills},
      {"branch 11, supplies", true, 11, Supplies},
  };
  for (const Case& c : cases) {
    Stage_Datas::IsBranch() = c.branch;
    // Both stage numbers are set, so the case holds whichever of them the branch flag selects.
    Stage_Datas::StageCurrent() = Stage_Datas::StageBranchCurrent() = c.stage;
    // The kind of counter depends on the stage, so each case starts a display of its own after the
    // stage is set.
    GP_Display& d = StartedDisplay();
    d.StartPlay();
    // Normal and special kills share one counter object; only the icon tells them apart.
    const bool kills = c.shown == Kills || c.shown == SpecialKills;
    EXPECT_EQ(d.killCountObject->activeSelf(), kills) << c.name;
    EXPECT_EQ(d.supplyCountObj->activeSelf(), c.shown == Supplies) << c.name;
    EXPECT_EQ(d.starCountObj->activeSelf(), c.shown == Stars) << c.name;
    EXPECT_EQ(d.killIconRenderer->sprite() == d.iconSpecial, c.shown == SpecialKills) << c.name;
    if (c.shown == Stars) {
      EXPECT_EQ(d.textCountStars->text(), "0/3") << c.name;
    }
    // Destroyed at once, so that no earlier display is left listening when the next case starts.
    headless.world.DestroyImmediate(&d.gameObject());
  }
}

TEST_F(DisplayTest, TheObstacleCourseClockSpeedsTheRunUpToFourTimes) {
  GameMode::playMode() = PlayMode::Survival;
  Board_Survival::type() = EndlessType::Obstacle;
  GP_Display& d = Display();
  d.StartPlay();
  Seconds(300);
  // The same as 300 seconds at 0.005 each: 1 + 1.5 = 2.5.
  EXPECT_NEAR(GP_Time::rawTimeScale(), 1 + 600 * 0.0025f, 0.01f);  // 0.005 a game second
  EXPECT_NEAR(GP_Datas::survivalTime(), 300, 0.6f);
  EXPECT_EQ(d.textSurvivalTime->text(), "05:00");
  // The cap of 4 is 3 above the start and takes 600 seconds at 0.005; 700 have passed by now.
  Seconds(400);
  EXPECT_FLOAT_EQ(GP_Time::rawTimeScale(), 4);  // the cap
  GP_States::gameState() = GameState::Paused;   // the clock stands while the game does not play
  const float before = GP_Datas::survivalTime();
  Seconds(5);
  EXPECT_FLOAT_EQ(GP_Datas::survivalTime(), before);
}

TEST_F(DisplayTest, ThePowerPointsFillUpToTheReportedLevel) {
  GP_Display& d = Display();
  Post(EventID::OnPlayerUpdateLevel, 3);
  EXPECT_EQ(d.points, 3);
  int marks = 0;
  for (int i = 0; i < d.parentPointLv->childCount(); ++i) {
    const engine::Transform* point = d.parentPointLv->GetChild(i);
    // Children without a child of their own are not level marks and are left out of the count.
    if (point->childCount() == 0) continue;  // the row's effects, after the points
    EXPECT_EQ(point->GetChild(0)->gameObject().activeSelf(), i < 3) << "point " << i;
    ++marks;
  }
  // Makes sure that the loop has really tested ten marks and not skipped them all.
  EXPECT_EQ(marks, 10);
}

TEST_F(DisplayTest, TheEndBannerFollowsThePlayModeAndABossFightShowsItsOnlyAfterTheLastWave) {
  enum Banner { None, Victory, Failed, GameOver };
  struct Case {
    const char* name;
    PlayMode mode;
    int wave;
    bool victory;
    Banner shown;
  } cases[] = {
      {"campaign won", PlayMode::Normal, 0, true, Victory},
      {"campaign lost", PlayMode::Normal, 0, false, Failed},
      {"survival, always over", PlayMode::Survival, 0, true, GameOver},
      {"arena won", PlayMode::Arena, 0, true, Victory},
      {"arena lost", PlayMode::Arena, 0, false, GameOver},
      {"boss fight, waves left", PlayMode::FightBoss, 2, true, None},
      {"boss fight, last wave", PlayMode::FightBoss, 7, true, Victory},
      {"boss fight lost", PlayMode::FightBoss, 2, false, Failed},
  };
  for (const Case& c : cases) {
    GameMode::playMode() = c.mode;
    GameMode::indexBoss() = 0;
    GameMode::waveIndex() = c.wave;
    // A fresh display for each case, so a banner shown by the case before cannot be mistaken for
    // this one's.
    GP_Display& d = StartedDisplay();
    d.SetEndgame(c.victory);
    EXPECT_EQ(d.objVictory->activeSelf(), c.shown == Victory) << c.name;
    EXPECT_EQ(d.objFailed->activeSelf(), c.shown == Failed) << c.name;
    EXPECT_EQ(d.objGameover->activeSelf(), c.shown == GameOver) << c.name;
    headless.world.DestroyImmediate(&d.gameObject());
  }
}

TEST_F(DisplayTest, AbilityThreeReportsThreeLevelsEvenAtTheTop) {
  GP_Display& d = Display();
  // Done before the listener below is registered, so a report caused by this call is not counted.
  Player_Ingame::Of(&weapon->transform())->SetLevel(Player_Attack::maxLv());
  int reports = 0;
  Observer::EventDispatcher::Instance().RegisterListener(EventID::OnPlayerUpdateLevel,
                                                         Observer::EventCallback<>([&reports] { ++reports; }));
  // Three reports are due although no level can be gained, and the weapon's LevelUp is not called
  // for any of them.
  Post(EventID::OnGetDropAbility, 3);
  EXPECT_EQ(reports, 3);
  EXPECT_EQ(weapon->levels, 0);
  EXPECT_EQ(d.points, Player_Attack::maxLv());
  // The ability is also noted in the run data, as the newest entry.
  EXPECT_EQ(GP_Datas::allAbilities().back(), 3);
}

}  // namespace
