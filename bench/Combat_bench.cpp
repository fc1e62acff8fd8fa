// A stage-like combat field stepped headless, against the same bullets moved by a bare loop
// over plain structs in the same run.
//
// The field: the stage's collision matrix, a camera, the object pool with the combat
// templates, a ship hit box at (0, -6) and 200 enemies (trigger boxes on their layer) in a
// 20 x 10 grid over the upper field, each with an enemy gun of one of five patterns, mixed
// through the grid:
//   straight  Gun_Attack down, magazines of straight bullets (80020)
//   aimed     Gun_Attack with its barrel turned at the ship, straight bullets (80022)
//   ring      Gun_Circle_Attack, rings of 12 straight bullets (80113)
//   spray     Gun_RandomAngle_Attack, accelerating darts within 30 degrees of down (80039)
//   sine      Gun_Attack down, swaying sine bullets (80045)
// After a warm-up about 3,000 bullets fly; they keep leaving the field (lifetime, border) or
// hitting the ship and going back to the pool while new ones are fired. The argument is the
// number of enemies: 200 fly about 3,000 bullets, 667 about 10,000 and 2,000 about 30,000. More
// than 200 enemies stand in a finer grid over the same part of the field, with smaller hit boxes,
// so that no two enemies' boxes overlap: enemies sharing a place would touch each other, and
// their trigger notices, which grow with the square of the enemies per place, have no part in
// the bare loop.
//
//   Combat/EngineFrame/N   one Engine frame at 1/60 s: fire schedules, every bullet's frame and
//                          physics-step work, the physics steps with the ship's hits, hit
//                          sparks, pool traffic; "time/bullet" should stay flat as N grows
//   Combat/BareLoop/N      the bullets of that field, copied into plain structs, moved by the
//                          same motion laws with the same physics steps per frame, tested by a
//                          bare circle-against-box overlap with the ship and relaunched from
//                          their shooters when they end
//   Combat/ShipWeapon/200  the engine field with damageable enemies (they never die, so the wave
//                          stays full) and the heaviest ship weapon flying at the ship's place:
//                          ship 10's turret ring at the top power level in super power, whose
//                          every strike queries its range and splashes the crowd around its
//                          target, with its rocket salvos
// First it prints the heap bytes that 3,000 flying pooled bullets take, per bullet: object,
// transform, components, collider, renderer and their engine records, and what of it the
// engine's block pool holds.
//
// Run on one core (taskset -c 2 bench_Combat) for the frames per second of one core.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <random>
#include <string>
#include <vector>

#include "bench/RatioReporter.h"
#include "engine/core/BlockPool.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/EngineTestSupport.h"
#include "game/combat/bullets/BulletAngle.h"
#include "game/combat/bullets/Bullet_Linearly.h"
#include "game/combat/bullets/Bullet_SpeedUp.h"
#include "game/combat/core/GameLayer.h"
#include "game/combat/core/Obj_Collider.h"
#include "game/combat/core/PhysicsLayers.h"
#include "game/combat/core/StandInTargets.h"
#include "game/combat/guns/Gun_Attack.h"
#include "game/combat/guns/Gun_Circle_Attack.h"
#include "game/combat/guns/Gun_RandomAngle_Attack.h"
#include "game/combat/pooled/CombatTemplates.h"
#include "game/combat/trajectories/SwayingBullet.h"
#include "game/foundation/pool/ObjectPool.h"
#include "game/foundation/pool/PoolingManager.h"
#include "game/ship/core/Player_Ingame.h"
#include "game/ship_weapons/core/Player_Attack.h"
#include "game/ship_weapons/core/ShipWeaponFactory.h"
#include "game/ship_weapons/ships/ShipWeaponLayouts.h"
#include "game/stage/datas/GP_Datas.h"
#include "game/stage/state/GP_States.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

constexpr int kShipLayer = PhysicsLayers::shipHitBoxes, kEnemyLayer = PhysicsLayers::enemyHitBoxes;
constexpr engine::LayerMask kShipMask = PhysicsLayers::MaskOf(kShipLayer);
constexpr Vector2 kShipAt{0, -6}, kShipBox{1.6f, 1.6f};
constexpr int kColumns = 20, kRows = 10;  // 200 places
constexpr Vector2 kEnemyBox{0.4f, 0.4f};  // on the 200-place grid
constexpr float kFrame = 1.f / 60, kStep = 0.02f;
constexpr int kWarmUpFrames = 480;  // 8 s: the slowest bullets have crossed the field
constexpr int kTimedFrames = 600;
constexpr float kLifetime = 5;  // the guns' bullet lifetime
constexpr float kSpread = 30;   // the spray's half angle

enum class Pattern { Straight, Aimed, Ring, Spray, Sine };

struct PatternRow {
  Pattern pattern;
  int bulletId;
  float speed;
  GunData schedule;  // (timeShot, timeReload, timeRounds, countMags, countShots)
};

// Mixed through the grid by enemy index.
constexpr std::array kPatterns{
    PatternRow{Pattern::Straight, 80020, 6, GunData{0.2f, 0.2f, 0, 0, 3}},
    PatternRow{Pattern::Aimed, 80022, 7, GunData{0.15f, 0.3f, 0, 0, 3}},
    PatternRow{Pattern::Ring, 80113, 4, GunData{0, 1.2f, 0, 0, 12}},
    PatternRow{Pattern::Spray, 80039, 3, GunData{0.1f, 0.2f, 0, 0, 4}},
    PatternRow{Pattern::Sine, 80045, 2, GunData{0, 1.0f, 0, 0, 1}},
};

const PatternRow* RowOfBullet(int id) {
  for (const PatternRow& row : kPatterns)
    if (row.bulletId == id) return &row;
  return nullptr;
}

// Where an enemy fires from, as the bare loop relaunches its bullets.
struct Shooter {
  const PatternRow* row;
  Vector2 muzzle;
  float angle;  // the barrel's bullet angle
};

// The engine field, warmed up.
struct CombatScene {
  engine::testing::HeadlessEngine h;
  combat_testing::DamageProbe* ship = nullptr;  // the ship's side of a hit: the adapter leads here
  std::vector<Shooter> shooters;
  bool damageableEnemies = false;

  explicit CombatScene(int enemies, int warmUpFrames = kWarmUpFrames, bool damageableEnemies = false)
      : damageableEnemies(damageableEnemies) {
    ApplyStageCollisionMatrix(engine::Physics2D::Current().collisionMatrix());
    engine::testing::MakeMainCamera();
    GameObject::Create("Pool").AddComponent<PoolingManager>();
    MakeShip();
    // Over x from -4.75 to 4.75 and y from 1 to 9.1, 0.5 and 0.9 apart on the 200-place grid.
    const double fineness = std::sqrt(enemies / static_cast<double>(kColumns * kRows));
    const int columns = std::max(kColumns, static_cast<int>(std::ceil(kColumns * fineness)));
    const int rows = std::max(kRows, (enemies + columns - 1) / columns);
    const Vector2 shrink{static_cast<float>(kColumns - 1) / static_cast<float>(columns - 1),
                         static_cast<float>(kRows - 1) / static_cast<float>(rows - 1)};
    const Vector2 spacing{0.5f * shrink.x, 0.9f * shrink.y};
    const Vector2 box = kEnemyBox * std::min(shrink.x, shrink.y);
    for (int i = 0; i < enemies; ++i) {
      const Vector2 at{-4.75f + spacing.x * static_cast<float>(i % columns),
                       1 + spacing.y * static_cast<float>(i / columns)};
      MakeEnemy(i, at, box, kPatterns[static_cast<std::size_t>(i) % kPatterns.size()]);
    }
    h.Frames(warmUpFrames);
  }

  void MakeShip() {
    GameObject& object = GameObject::Create("Player");
    object.SetLayer(kShipLayer);
    object.transform().SetPosition({kShipAt.x, kShipAt.y, GameLayer::layerPlayer});
    auto& box = object.AddComponent<engine::BoxCollider2D>();
    box.SetSize(kShipBox);
    box.SetIsTrigger(true);
    object.AddComponent<engine::SpriteRenderer>("Ship_Player");
    object.AddComponent<Obj_Collider>().rootTransform = &object.transform();
    ship = &object.AddComponent<combat_testing::DamageProbe>(1000.f);
    GP_Datas::Instance().player = &object.transform();
  }

  void MakeEnemy(int index, Vector2 at, Vector2 boxSize, const PatternRow& row) {
    GameObject& enemy = GameObject::Create("Enemy");
    enemy.SetActive(false);
    enemy.SetLayer(kEnemyLayer);
    enemy.transform().SetPosition({at.x, at.y, GameLayer::layerEnemy});
    enemy.AddComponent<engine::SpriteRenderer>("Enemy_Gunner");
    auto& box = enemy.AddComponent<engine::BoxCollider2D>();
    box.SetSize(boxSize);
    box.SetIsTrigger(true);
    if (damageableEnemies) {
      enemy.AddComponent<ObjectPool>().id = 30001;
      enemy.AddComponent<combat_testing::DamageProbe>(1e6f);
      enemy.AddComponent<Obj_Collider>().rootTransform = &enemy.transform();
    }
    GameObject& barrels = GameObject::Create("Barrels", &enemy.transform());
    GameObject& barrel = GameObject::Create("Barrel", &barrels.transform());
    const Vector2 muzzle{at.x, at.y - 0.3f};
    const float angle = row.pattern == Pattern::Aimed ? BulletAngle::Of(kShipAt - muzzle) : 180.f;
    barrel.transform().SetPosition({muzzle.x, muzzle.y, GameLayer::layerBullet});
    barrel.transform().SetEulerAngles({0, 0, angle});
    shooters.push_back({&row, muzzle, angle});

    Gun_Attack& gun = AddGun(enemy, row.pattern);
    gun.parentBarrels = &barrels.transform();
    gun.gunType = GunType::Auto;
    gun.allGunDatas = {row.schedule};
    gun.targetLayer = kShipMask;
    gun.bltId = row.bulletId;
    gun.bltSpeed = row.speed;
    gun.bltLifetime = kLifetime;
    gun.bltDamage = 1;
    gun.timeStart = 0.05f * static_cast<float>(index % 23) + 0.013f * static_cast<float>(index / (kColumns * kRows));
    enemy.SetActive(true);
  }

  static Gun_Attack& AddGun(GameObject& enemy, Pattern pattern) {
    switch (pattern) {
      case Pattern::Ring: {
        auto& ring = enemy.AddComponent<Gun_Circle_Attack>();
        ring.number = 12;
        return ring;
      }
      case Pattern::Spray: {
        auto& spray = enemy.AddComponent<Gun_RandomAngle_Attack>();
        spray.leftAngle = -kSpread;
        spray.rightAngle = kSpread;
        return spray;
      }
      default: return enemy.AddComponent<Gun_Attack>();
    }
  }

  template <class B>
  std::vector<B*> Flying() const {
    std::vector<B*> flying;
    for (B* bullet : h.world.FindObjectsOfType<B>())
      if (bullet->gameObject().activeInHierarchy()) flying.push_back(bullet);
    return flying;
  }
  std::size_t BulletsFlying() const { return Flying<Bullet_Object>().size(); }
};

int EnemiesOf(const benchmark::State& state) { return static_cast<int>(state.range(0)); }

// Seconds of a frame per bullet flying, as the counter shows it.
benchmark::Counter PerBullet(double bullets, double frames) {
  return benchmark::Counter(bullets * frames, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void EngineFrame(benchmark::State& state) {
  CombatScene scene(EnemiesOf(state));
  const std::size_t hitsBefore = scene.ship->hits.size();
  for (auto _ : state) scene.h.engine.Frame();
  const double frames = static_cast<double>(state.iterations());
  const auto bullets = static_cast<double>(scene.BulletsFlying());
  state.counters["bullets"] = bullets;
  state.counters["hits/frame"] = static_cast<double>(scene.ship->hits.size() - hitsBefore) / frames;
  state.counters["fps"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
  state.counters["time/bullet"] = PerBullet(bullets, frames);
}

// Ship 10's weapon at the ship's place, at the top power level, in a super power that lasts.
void ShipWeapon(benchmark::State& state) {
  CombatScene scene(EnemiesOf(state), kWarmUpFrames, true);
  GP_States::gameState() = GameState::Playing;
  GameObject& root = GameObject::Create("ShipRoot");
  root.transform().SetPosition({kShipAt.x, kShipAt.y, 0});
  Player_Ingame& ship = root.AddComponent<Player_Ingame>();
  ship.superDuration = 1e6f;
  GameObject& body = GameObject::Create("Body", &root.transform());
  body.SetActive(false);
  Player_Attack* weapon = ShipWeaponFactory::AttachTo(body, 10010);
  weapon->rank = 6;
  weapon->maincannonActived = true;
  body.SetActive(true);
  ship.currentPlayer = *weapon;
  ship.SetLevel(Player_Attack::maxLv());
  weapon->StartAttack(true);
  weapon->SuperPowerUp();
  scene.h.Frames(60);
  auto enemyHits = [&scene] {
    std::size_t hits = 0;
    for (const combat_testing::DamageProbe* probe : scene.h.world.FindObjectsOfType<combat_testing::DamageProbe>())
      if (probe != scene.ship) hits += probe->hits.size();
    return hits;
  };
  const std::size_t hitsBefore = enemyHits();
  for (auto _ : state) scene.h.engine.Frame();
  state.counters["bullets"] = static_cast<double>(scene.BulletsFlying());
  state.counters["weapon hits/frame"] =
      static_cast<double>(enemyHits() - hitsBefore) / static_cast<double>(state.iterations());
}

// ---- the bare loop ----

enum class Motion { Straight, SpeedUp, Sine };

struct PlainBullet {
  Motion motion = Motion::Straight;
  int shooter = 0;
  float radius = 0;               // of its hit circle, world units
  std::array<float, 4> border{};  // left x, right x, bottom y, top y
  Vector2 position;
  // Straight kinds.
  Vector2 direction;
  float speed = 0, topSpeed = 0, acceleration = 0;
  double endsAt = 0;
  // Sine: a base point moving along `up` while the bullet sways along `axis`.
  Vector2 base, up, axis;
  float swayClock = 0, moveSpeed = 0, frequency = 0, magnitude = 0;
};

struct BareField {
  std::vector<Shooter> shooters;
  std::vector<PlainBullet> bullets;
  double clock = 0;
  double owed = 0;  // physics time not yet stepped
  long hits = 0;
  std::minstd_rand random{7};

  // The bullets flying in `scene`, each given a shooter of its pattern (round robin).
  explicit BareField(const CombatScene& scene) : shooters(scene.shooters) {
    std::vector<std::size_t> next(kPatterns.size(), 0);
    auto shooterFor = [&](const PatternRow* row) {
      std::size_t& cursor = next[static_cast<std::size_t>(row - kPatterns.data())];
      while (shooters[cursor % shooters.size()].row != row) ++cursor;
      return static_cast<int>(cursor++ % shooters.size());
    };
    auto common = [&](Bullet_Object& b, Motion motion) {
      const int id = b.GetComponent<ObjectPool>()->id;
      const PooledBullet& look = *FindPooledBullet(id);
      PlainBullet p;
      p.motion = motion;
      p.shooter = shooterFor(RowOfBullet(id));
      p.radius = look.radius * look.scale;
      p.position = b.transform().position();
      return p;
    };
    const double now = engine::Time::time();
    for (Bullet_Linearly* b : scene.Flying<Bullet_Linearly>()) {
      PlainBullet p = common(*b, Motion::Straight);
      p.border = b->border;
      p.direction = b->velocityVector;
      p.speed = b->rootBltSpd;
      p.endsAt = b->lifeTime - now;
      if (auto* speedUp = dynamic_cast<Bullet_SpeedUp*>(b)) {
        p.motion = Motion::SpeedUp;
        p.topSpeed = speedUp->maxSpeed;
        p.acceleration = speedUp->delta;
      }
      bullets.push_back(p);
    }
    for (SwayingBullet* b : scene.Flying<SwayingBullet>()) {
      PlainBullet p = common(*b, Motion::Sine);
      p.border = b->destroyBorder();
      p.base = b->pos;
      p.up = b->transform().up();
      p.axis = b->axis;
      p.swayClock = b->lifeTime;
      p.moveSpeed = b->MoveSpeed;
      p.frequency = b->frequency;
      p.magnitude = b->magnitude;
      bullets.push_back(p);
    }
  }

  // A fresh shot from the bullet's shooter, as its pattern fires it.
  void Relaunch(PlainBullet& b) {
    const Shooter& s = shooters[static_cast<std::size_t>(b.shooter)];
    b.position = b.base = s.muzzle;
    b.swayClock = 0;
    b.speed = s.row->speed;
    b.endsAt = clock + kLifetime;
    switch (s.row->pattern) {
      case Pattern::Ring: break;  // keeps its place in the ring
      case Pattern::Spray:
        b.direction =
            BulletAngle::Direction(s.angle + std::uniform_real_distribution<float>(-kSpread, kSpread)(random));
        break;
      default: b.direction = BulletAngle::Direction(s.angle);
    }
  }

  static bool TouchesShip(const PlainBullet& b) {
    const Vector2 half = kShipBox * 0.5f;
    const float dx = b.position.x - std::clamp(b.position.x, kShipAt.x - half.x, kShipAt.x + half.x);
    const float dy = b.position.y - std::clamp(b.position.y, kShipAt.y - half.y, kShipAt.y + half.y);
    return dx * dx + dy * dy <= b.radius * b.radius;
  }

  // The physics step's work: ends by lifetime or border, hits on the ship.
  void Step() {
    clock += kStep;
    for (PlainBullet& b : bullets) {
      const bool out = b.position.x < b.border[0] || b.position.x > b.border[1] || b.position.y < b.border[2] ||
                       b.position.y > b.border[3];
      const bool aged = b.motion != Motion::Sine && clock >= b.endsAt;
      if (TouchesShip(b)) {
        ++hits;
        Relaunch(b);
      } else if (out || aged) {
        Relaunch(b);
      }
    }
  }

  // The frame's work: each bullet moves by its law.
  void Move(float dt) {
    for (PlainBullet& b : bullets) switch (b.motion) {
        case Motion::Straight: b.position += b.direction * (b.speed * dt); break;
        case Motion::SpeedUp:
          b.position += b.direction * (b.speed * dt);
          b.speed = std::min(b.topSpeed, b.speed + b.acceleration * dt);
          break;
        case Motion::Sine:
          b.swayClock += dt;
          b.base += b.up * (dt * b.moveSpeed);
          b.position = b.base + b.axis * (std::sin(b.swayClock * b.frequency) * b.magnitude);
          break;
      }
  }

  void Frame() {
    for (owed += kFrame; owed >= kStep - 1e-6; owed -= kStep) Step();
    Move(kFrame);
  }
};

void BareLoop(benchmark::State& state) {
  BareField field{CombatScene{EnemiesOf(state)}};  // counts its hits from here
  for (auto _ : state) field.Frame();
  benchmark::DoNotOptimize(field.bullets.data());
  const double frames = static_cast<double>(state.iterations());
  state.counters["bullets"] = static_cast<double>(field.bullets.size());
  state.counters["hits/frame"] = static_cast<double>(field.hits) / frames;
  state.counters["time/bullet"] = PerBullet(static_cast<double>(field.bullets.size()), frames);
}

// ---- memory ----

// The heap this program holds through the plain operator new, as the allocator counts it: each
// block's usable size and its header word. The block pool takes its huge-page regions through
// the aligned operator new and counts them itself.
std::atomic<long long> heapBytes{0};

long long BlockBytes(void* block) { return static_cast<long long>(malloc_usable_size(block) + sizeof(std::size_t)); }

// Measured before any bench runs: blocks that earlier worlds gave back would be taken again
// unseen.
void ReportBulletBytes() {
  constexpr int kBullets = 3000;
  CombatScene scene(0, 1);  // no guns: only the bullets below fly
  const long long before = heapBytes.load();
  const std::size_t pooledBefore = engine::PooledBytesReserved();
  for (int i = 0; i < kBullets; ++i) {
    GameObject* shot = PoolingManager::GetObject(kPatterns[0].bulletId, {0, 8, GameLayer::layerBullet});
    shot->SetActive(true);
  }
  scene.h.Frames(1);  // placed, started and enrolled
  const auto pooled = static_cast<double>(engine::PooledBytesReserved() - pooledBefore);
  std::printf("bytes per flying pooled bullet: %.0f (of it in the block pool: %.0f)\n",
              (static_cast<double>(heapBytes.load() - before) + pooled) / kBullets, pooled / kBullets);
}

// Fixed frame counts, so each field is built and warmed up once.
constexpr int kBareFrames = kTimedFrames * 10;
constexpr std::array kEnemyCounts{200, 667, 2000};  // about 3,000, 10,000 and 30,000 bullets
// The most an engine frame may cost against the bare loop, per field: the largest field works
// out of main memory rather than the cache, as the bare loop's structs do not.
constexpr std::array kFrameLimits{10.0, 10.0, 12.0};

void Counts(benchmark::internal::Benchmark* b) {
  for (int enemies : kEnemyCounts) b->Arg(enemies);
}
BENCHMARK(EngineFrame)
    ->Name("Combat/EngineFrame")
    ->Apply(Counts)
    ->Iterations(kTimedFrames)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BareLoop)->Name("Combat/BareLoop")->Apply(Counts)->Iterations(kBareFrames)->Unit(benchmark::kMicrosecond);
BENCHMARK(ShipWeapon)
    ->Name("Combat/ShipWeapon")
    ->Arg(kEnemyCounts[0])
    ->Iterations(kTimedFrames)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

// The replacements hand out and take back malloc's blocks, which the compiler cannot see.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  void* block = std::malloc(size ? size : 1);
  if (!block) throw std::bad_alloc();
  heapBytes += BlockBytes(block);
  return block;
}
void operator delete(void* block) noexcept {
  if (!block) return;
  heapBytes -= BlockBytes(block);
  std::free(block);
}
void operator delete(void* block, std::size_t) noexcept { operator delete(block); }
#pragma GCC diagnostic pop

int main(int argc, char** argv) {
  RegisterCombatTemplates();
  ShipWeaponLayouts::RegisterAll();
  ReportBulletBytes();
  auto named = [](const char* name, int enemies, int frames) {
    return std::string(name) + "/" + std::to_string(enemies) + "/iterations:" + std::to_string(frames);
  };
  std::vector<bench::RatioCheck> checks;
  for (std::size_t i = 0; i < kEnemyCounts.size(); ++i)
    checks.push_back({named("Combat/EngineFrame", kEnemyCounts[i], kTimedFrames),
                      named("Combat/BareLoop", kEnemyCounts[i], kBareFrames), kFrameLimits[i]});
  checks.push_back({named("Combat/ShipWeapon", kEnemyCounts[0], kTimedFrames),
                    named("Combat/BareLoop", kEnemyCounts[0], kBareFrames), 15.0});
  return bench::RunWithRatios(argc, argv, std::move(checks), bench::kInterleavedRepetitions);
}
