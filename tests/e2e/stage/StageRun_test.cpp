// A campaign stage played through: its map loads with its waves, the field scrolls, spawn
// points warn and fire, the enemies come in and fly, kills burst their drops, the enemies not
// killed leave the field; the boss wave's boss comes in behind its warning and is beaten by
// shooting down its turns of guns, and once the last wave has spawned and the field is clear
// the run ends in victory. With the real ship, the enemies' bullets hurt it. Mid-stage the
// picture shows the map and the enemies on it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/TempDirectory.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/SkeletonRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "game/combat/core/Damager.h"
#include "game/combat/core/DieEventStruct.h"
#include "game/combat/core/IBullet.h"
#include "game/combat/core/Obj_Collider.h"
#include "game/enemies/controller/Enemy_Sub.h"
#include "game/foundation/pool/IHealth.h"
#include "game/foundation/pool/IPooling.h"
#include "game/foundation/pool/ObjectPool.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/stage/datas/GP_Datas.h"
#include "game/stage/state/GP_States.h"
#include "game/stage_boards/endgame/Board_Endgame.h"
#include "game/stage_content/map/Call_Point.h"
#include "game/stage_content/map/MapController.h"
#include "game/stage_content/tables/StageEnemyIds.h"
#include "game/stage_content/tables/Stage_Datas.h"
#include "tests/e2e/stage/StageFixture_test.h"
#include "tests/e2e/stage/StagePicture_test.h"

namespace stage_e2e {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

constexpr int kSeed = 20;
constexpr int kStage = 0;            // the first campaign stage: a wave of fighters, then a boss wave
constexpr int kMaxFrames = 60 * 60;  // the whole stage takes well under a minute of play
constexpr float kKillHeight = 5;     // enemies are shot down once they have come this far
constexpr float kVisibleHalfHeight = 9.6f, kVisibleHalfWidth = 5.4f;

Vector2 Flat(const engine::Transform& t) { return {t.position().x, t.position().y}; }

bool OnScreen(Vector2 at) { return std::fabs(at.x) < kVisibleHalfWidth && std::fabs(at.y) < kVisibleHalfHeight; }

class StageRun : public StageTest {
 protected:
  explicit StageRun(StageShip ship = StageShip::StandIns) : StageTest(ship) {
    engine::Random::Global().Seed(kSeed);
    PlayerPreferences::SetInt("TUTORIAL", 6);  // past the first-run tutorial
    Stage_Datas::StageCurrent() = kStage;
    Record(EventID::OnSpawnEnemy, EventID::OnEnemyDie, EventID::OnPoolEnemy, EventID::BusrtItems,
           EventID::WaveEndedEvent, EventID::SpawnEndedEvent, EventID::OnVictory);
  }

  // Loads the stage and starts play with a finger held on the ship, so time runs at full speed.
  void StartHeld() {
    LoadStage();
    StartPlay();
    Press(Flat(ship()));
    Frames(30);
  }

  std::vector<Enemy_Sub*> ActiveEnemies() {
    std::vector<Enemy_Sub*> enemies;
    for (const engine::Ref<GameObject>& enemy : GP_Datas::Instance().listActiveEnemies)
      if (enemy && enemy->activeInHierarchy()) enemies.push_back(enemy->GetComponent<Enemy_Sub>());
    return enemies;
  }
  // What the ship can shoot of an enemy: the enemy itself, or a boss's guns now out.
  static std::vector<Enemy_Sub*> Targets(Enemy_Sub& enemy) {
    if (Obj_Collider::Of(&enemy.gameObject())) return {&enemy};
    std::vector<Enemy_Sub*> guns;
    for (Enemy_Sub* part : enemy.gameObject().GetComponentsInChildren<Enemy_Sub>())
      if (part != &enemy && part->IsAlive()) guns.push_back(part);
    return guns;
  }
  int Count(EventID id) const {
    return static_cast<int>(
        std::count_if(recorded.begin(), recorded.end(), [id](const PostedEvent& e) { return e.id == id; }));
  }
  // Whether `enemy` has been sent back to the pool since the recording began.
  bool Pooled(const GameObject* enemy) const {
    return std::any_of(recorded.begin(), recorded.end(), [enemy](const PostedEvent& e) {
      return e.id == EventID::OnPoolEnemy && PayloadOf(e, EventID::OnPoolEnemy) == enemy;
    });
  }
  bool WarningShown() {
    for (ObjectPool* pooled : world().FindObjectsOfType<ObjectPool>())
      if (pooled->id == Call_Point::kPoolWarningMark) return true;
    return false;
  }
};

TEST_F(StageRun, TheFirstCampaignStageScrollsSpawnsAndEndsInVictoryOnceTheFieldIsClear) {
  StartHeld();
  MapController* map = MapController::instance().get();
  ASSERT_NE(map, nullptr) << "the stage's map is loaded";
  ASSERT_EQ(map->parentWaves->childCount(), 2) << "both waves of the stage are stacked on the map";
  const float enemyLayerStart = map->enemyParentMove.parentLayer->localPosition().y;

  std::map<GameObject*, Vector2> firstSeen;
  std::map<GameObject*, bool> moved;
  bool warnedBeforeTheFirstEnemy = false;
  int killed = 0, gunsShot = 0, bosses = 0;
  double bossSpawnedAt = -1, firstGunOutAt = -1;
  // The first enemy of the stage is let go to fly off the field; the others are shot.
  GameObject* spared = nullptr;
  int frame = 0;
  for (; frame < kMaxFrames && Count(EventID::OnVictory) == 0; ++frame) {
    if (Count(EventID::OnSpawnEnemy) == 0 && WarningShown()) warnedBeforeTheFirstEnemy = true;
    for (Enemy_Sub* enemy : ActiveEnemies()) {
      GameObject* object = &enemy->gameObject();
      const Vector2 at = Flat(enemy->transform());
      auto [seen, first] = firstSeen.try_emplace(object, at);
      if (!first && Vector2::Distance(seen->second, at) > 0.1f) moved[object] = true;
      const bool boss = object->tag() == "Boss";
      if (boss && first) {
        ++bosses;
        bossSpawnedAt = engine::Time::time();
      }
      if (!spared) spared = object;
      if (at.y > kKillHeight || (object == spared && !Pooled(spared))) continue;
      for (Enemy_Sub* target : Targets(*enemy)) {
        if (boss && firstGunOutAt < 0) firstGunOutAt = engine::Time::time();
        Damager shot(target->GetStartHealth());
        ASSERT_TRUE(Obj_Collider::Damage(&target->gameObject(), shot)) << "the hit reaches it through its hit box";
        ++killed;
        gunsShot += boss;
      }
    }
    Frames(1);
  }

  EXPECT_LT(frame, kMaxFrames) << "the run ends in bounded time";
  EXPECT_LT(map->enemyParentMove.parentLayer->localPosition().y, enemyLayerStart - 20) << "the field scrolled";
  EXPECT_TRUE(warnedBeforeTheFirstEnemy);
  const int spawned = Count(EventID::OnSpawnEnemy);
  EXPECT_EQ(spawned, GP_Datas::Instance().spawnCount);
  EXPECT_GE(spawned, 10);
  EXPECT_EQ(moved.size(), firstSeen.size()) << "every enemy flies";
  EXPECT_EQ(bosses, 1) << "the boss wave brought its boss";
  EXPECT_GE(firstGunOutAt - bossSpawnedAt, 3.5) << "the boss's guns come out after its warning";
  EXPECT_GE(gunsShot, 3) << "the boss fought its turns";
  EXPECT_EQ(killed - gunsShot, spawned - 1 - bosses) << "every common enemy but the spared one was shot";
  // Every kill and the boss's defeat burst their drops and count as a kill.
  EXPECT_EQ(Count(EventID::BusrtItems), killed + bosses);
  EXPECT_EQ(Count(EventID::OnEnemyDie), killed + bosses);
  // The run counts the pooled enemies it spawned; a boss's guns are parts of the boss.
  const int kills = killed - gunsShot + bosses;
  EXPECT_EQ(GP_Datas::killCount(), kills);
  EXPECT_GE(Count(EventID::OnPoolEnemy), spawned) << "the enemy let go left the field";
  EXPECT_EQ(Count(EventID::WaveEndedEvent), 2);
  EXPECT_EQ(Count(EventID::SpawnEndedEvent), 1);
  EXPECT_TRUE(GP_Datas::Instance().listActiveEnemies.empty());
  EXPECT_EQ(GP_States::gameState(), GameState::Endgame);
  EXPECT_EQ(shipRoot().victories, 1);

  Seconds(8);  // the ship flies out and the results are handed off
  EXPECT_TRUE(Board_Endgame::victory()) << "nearly every enemy was shot down";
  EXPECT_EQ(Board_Endgame::killCount(), kills);
}

// The third campaign stage brings turrets and a tower pinned to the map, which its enemy count
// leaves out. Shot down with everything else, they burst and die like any enemy, but the run's
// kills stay within the stage's total: every counted enemy shot is one kill, nothing more.
TEST_F(StageRun, KillsOfEnemiesTheStagesCountLeavesOutDoNotCountAndTheKillsMatchTheTotal) {
  Stage_Datas::StageCurrent() = 2;
  StartHeld();
  const int total = GP_Datas::Instance().countEnemies;
  ASSERT_EQ(total, 10) << "two fly-ins, a wall of five and three chasers";
  for (int frame = 0; frame < kMaxFrames && Count(EventID::OnVictory) == 0; ++frame) {
    for (Enemy_Sub* enemy : ActiveEnemies())
      for (Enemy_Sub* target : Targets(*enemy)) {
        Damager shot(target->GetStartHealth());
        Obj_Collider::Damage(&target->gameObject(), shot);
      }
    Frames(1);
  }
  ASSERT_EQ(Count(EventID::OnVictory), 1);
  int leftOut = 0;
  for (const PostedEvent& e : recorded) {
    if (e.id != EventID::OnEnemyDie) continue;
    const engine::GameObject* dead = PayloadOf(e, EventID::OnEnemyDie).go.get();
    const IPooling* pooled = dead ? dead->GetComponent<IPooling>() : nullptr;
    leftOut += pooled && IsIgnoredEnemy(pooled->GetID());
  }
  EXPECT_GE(leftOut, 2) << "the turrets were shot down too";
  EXPECT_EQ(Count(EventID::OnEnemyDie), total + leftOut);
  EXPECT_EQ(GP_Datas::killCount(), total);
  Seconds(8);  // the results are handed off
  EXPECT_EQ(Board_Endgame::killCount(), Board_Endgame::countEnemies());
}

// However long the stage runs (a boss left alive holds the last wave on the field), the map's
// background tiles cover the whole screen: no strip of the field is left without them.
TEST_F(StageRun, TheBackgroundTilesCoverTheScreenForTheWholeStage) {
  for (int stage : {kStage, 3}) {
    SCOPED_TRACE(stage);
    Stage_Datas::StageCurrent() = stage;
    StartHeld();
    MapController* map = MapController::instance().get();
    ASSERT_NE(map, nullptr);
    const float half = map->bgLength / 2;
    for (int frame = 0; frame < 4 * kMaxFrames; ++frame) {
      std::vector<std::pair<float, float>> spans;
      for (const engine::Ref<engine::Transform>& tile : map->listBackgrounds)
        spans.emplace_back(tile->position().y - half, tile->position().y + half);
      std::sort(spans.begin(), spans.end());
      float covered = -kVisibleHalfHeight;
      for (const auto& [bottom, top] : spans)
        if (bottom <= covered + 0.01f) covered = std::max(covered, top);
      ASSERT_GE(covered, kVisibleHalfHeight) << "frame " << frame << ": the tiles end at " << covered;
      Frames(1);
    }
  }
}

// The same stage with the ship subsystem's own ship: the enemies aim at it and their bullets
// wear its health down through its hit box.
class StageRunWithShip : public StageRun {
 protected:
  StageRunWithShip() : StageRun(StageShip::Real) {}
};

TEST_F(StageRunWithShip, TheEnemiesFireAtTheShipAndTheirBulletsHurtIt) {
  StartHeld();
  IHealth* health = ship().gameObject().GetComponent<IHealth>();
  ASSERT_NE(health, nullptr) << "the stage has the real ship";
  const float full = health->GetStartHealth();
  ASSERT_FLOAT_EQ(health->GetCurrentHealth(), full);
  // Whether an enemy bullet is about to reach the ship's hit box.
  auto enemyBulletClose = [&] {
    for (IBullet* bullet : world().FindObjectsOfType<IBullet>()) {
      const auto* component = dynamic_cast<engine::Component*>(bullet);
      if (bullet->GetBulletForce() == BulletForceType::Enemy && component &&
          Vector2::Distance(Flat(component->transform()), Flat(ship())) < 1.5f)
        return true;
    }
    return false;
  };
  bool closeBeforeTheHit = false;
  for (int frame = 0; frame < kMaxFrames && health->GetCurrentHealth() >= full; ++frame) {
    closeBeforeTheHit = enemyBulletClose();
    Frames(1);
  }
  EXPECT_TRUE(closeBeforeTheHit) << "an enemy bullet was at the ship when it lost health";
  EXPECT_LT(health->GetCurrentHealth(), full) << "enemy bullets hurt the ship";
}

class StageRunPicture : public StageRun {
 protected:
  engine::Image Shoot(const std::filesystem::path& saveTo = {}) { return picture.Shoot(world(), saveTo); }
  static Color PixelAt(const engine::Image& shot, Vector2 world) { return StagePicture::PixelAt(shot, world); }
  static void Show(const std::vector<engine::SpriteRenderer*>& sprites, bool shown) {
    StagePicture::Show(sprites, shown);
  }

  StagePicture picture;
  const engine::TempDirectory& shots = picture.shots;
};

// Where two background pictures meet, inside a tile or between two tiles, the colours on
// either side of the seam match: no dark band crosses the field as the background scrolls.
TEST_F(StageRunPicture, TheBackgroundsSeamsShowNoBand) {
  StartHeld();
  MapController* map = MapController::instance().get();
  ASSERT_NE(map, nullptr);
  engine::Transform& background = *map->allMoveLayers.front().parentLayer;
  for (engine::Renderer* part : world().FindObjectsOfType<engine::Renderer>())
    if (!part->transform().IsChildOf(background)) part->SetEnabled(false);
  const struct {
    float layerY;  // puts a seam at the screen's middle
    const char* seam;
  } cases[] = {{-map->bgLength / 2, "between two tiles"}, {0, "inside a tile"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.seam);
    const engine::Vector3 at = background.position();
    background.SetPosition({at.x, c.layerY, at.z});
    const engine::Image shot = Shoot();
    for (float x : {-4.f, -2.f, 0.f, 2.f, 4.f})
      EXPECT_LT(Difference(PixelAt(shot, {x, 0.15f}), PixelAt(shot, {x, -0.15f})), 0.06f) << "at x " << x;
  }
}

TEST_F(StageRunPicture, MidStageTheScreenshotShowsTheMapAndTheEnemiesOnIt) {
  StartHeld();
  std::vector<Enemy_Sub*> shown;
  for (int frame = 0; frame < kMaxFrames && shown.size() < 3; ++frame) {
    Frames(1);
    shown.clear();
    for (Enemy_Sub* enemy : ActiveEnemies())
      if (OnScreen(Flat(enemy->transform()))) shown.push_back(enemy);
  }
  ASSERT_GE(shown.size(), 3u) << "enemies came onto the screen";

  const std::filesystem::path path = shots.path() / "stage_run.png";
  const engine::Image shot = Shoot(path);
  ASSERT_GT(shot.width, 0);
  EXPECT_GT(std::filesystem::file_size(path), 0u);

  // What the map and the enemies add: the same frame drawn without them.
  const GameObject& background = MapController::instance()->allMoveLayers[0].parentLayer->gameObject();
  const std::vector<engine::SpriteRenderer*> tiles = background.GetComponentsInChildren<engine::SpriteRenderer>();
  ASSERT_FALSE(tiles.empty());
  std::vector<engine::SpriteRenderer*> enemySprites;
  for (Enemy_Sub* enemy : shown)
    enemySprites.push_back(enemy->transform().Find("Body")->gameObject().GetComponent<engine::SpriteRenderer>());
  Show(tiles, false);
  Show(enemySprites, false);
  const engine::Image bare = Shoot();
  Show(tiles, true);
  Show(enemySprites, true);

  for (Enemy_Sub* enemy : shown) {
    const Vector2 at = Flat(enemy->transform());
    EXPECT_GT(Difference(PixelAt(shot, at), PixelAt(bare, at)), kDrawn)
        << "enemy " << enemy->GetID() << " at " << at.x << ", " << at.y << " is drawn";
  }
  // Open spots of the field, away from the enemies and the ship, show the map's tiles.
  int open = 0;
  for (float x : {-4.f, 0.f, 4.f})
    for (float y : {-3.f, 0.f, 3.f}) {
      const Vector2 spot{x, y};
      const bool clear = std::none_of(shown.begin(), shown.end(),
                                      [&](Enemy_Sub* e) { return Vector2::Distance(Flat(e->transform()), spot) < 2; });
      if (!clear || Vector2::Distance(Flat(ship()), spot) < 2) continue;
      ++open;
      // The tiles are dark, like the start's background under them, but they are on top.
      EXPECT_GT(Difference(PixelAt(shot, spot), PixelAt(bare, spot)), kOneStep) << "the map at " << x << ", " << y;
    }
  EXPECT_GE(open, 4);
}

TEST_F(StageRunPicture, TheBossFightsOnTheScreenshotOnceItsWarningIsOver) {
  StartHeld();
  Enemy_Sub* boss = nullptr;
  for (int frame = 0; frame < kMaxFrames && !(boss && !Targets(*boss).empty()); ++frame) {
    Frames(1);
    for (Enemy_Sub* enemy : ActiveEnemies())
      if (enemy->gameObject().tag() == "Boss") boss = enemy;
  }
  ASSERT_NE(boss, nullptr) << "the boss wave brought its boss";
  ASSERT_FALSE(Targets(*boss).empty()) << "its first turn's guns are out";
  const Vector2 at = Flat(boss->transform());
  EXPECT_TRUE(OnScreen(at));

  const std::filesystem::path path = shots.path() / "stage_boss.png";
  const engine::Image shot = Shoot(path);
  ASSERT_GT(shot.width, 0);
  EXPECT_GT(std::filesystem::file_size(path), 0u);
  engine::SpriteRenderer* body = boss->transform().Find("Body")->gameObject().GetComponent<engine::SpriteRenderer>();
  Show({body}, false);
  const engine::Image bare = Shoot();
  Show({body}, true);
  EXPECT_GT(Difference(PixelAt(shot, at + Vector2{0, 1}), PixelAt(bare, at + Vector2{0, 1})), kDrawn)
      << "the boss is drawn";

  // Its skeleton's slots show their parts over the body (where no gun of the turn covers them).
  auto* skeleton = boss->gameObject().GetComponentInChildren<engine::anim::SkeletonAnimation>();
  ASSERT_NE(skeleton, nullptr);
  auto* parts = skeleton->gameObject().GetComponent<engine::SkeletonRenderer>();
  ASSERT_NE(parts, nullptr);
  parts->SetEnabled(false);
  const engine::Image withoutParts = Shoot();
  parts->SetEnabled(true);
  int partsDrawn = 0;
  for (const engine::anim::SlotData& slot : skeleton->skeletonData()->slots) {
    const engine::Vector3 part = *skeleton->GetSlotPosition(slot.name);
    partsDrawn += Difference(PixelAt(shot, {part.x, part.y}), PixelAt(withoutParts, {part.x, part.y})) > kDrawn;
  }
  EXPECT_GE(partsDrawn, 3) << "the slots' attachments are drawn";
}

}  // namespace
}  // namespace stage_e2e
