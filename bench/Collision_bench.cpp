// Bullets against enemy hit boxes, one physics step at a time, against plain loops in the
// same run. Every step all bullets (trigger circles of radius 0.08, 12 units/s) and 300 enemies
// (trigger boxes 0.4 x 0.4 at random turns, 2 units/s) move inside the 10.8 x 19.2 play field;
// the step is then timed. About 44% of the bullets touch a hit box in any step (1,300 contacts
// at 3,000 bullets, 4,400 at 10,000), each giving a stay notice to both sides every step.
//
//   Collision/Physics2DStep/N   our step: placing, grid, narrow phase, contact tracking and
//                               every enter/stay/exit notice delivered to components
//   Collision/BareGrid/N        a bare uniform grid over plain structs, same overlap tests
//   Collision/AllPairs/N        every bullet against every enemy, same overlap tests
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "bench/RatioReporter.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/ShapeTests.h"

namespace {

using engine::Vector2;

// The plain variants size their stamp table and fill loops by this count, so it must equal the
// number of enemies that Scene makes.
constexpr int kEnemies = 300;
constexpr float kBulletRadius = 0.08f;
constexpr Vector2 kEnemySize{0.4f, 0.4f};
constexpr float kHalfWidth = 5.4f, kHalfHeight = 9.6f;  // the play field
// Seconds per step: a bullet at 12 units/s covers 0.24 units in one step, an enemy at 2 units/s
// covers 0.04.
constexpr float kStep = 0.02f;
constexpr int kBulletLayer = 8, kEnemyLayer = 9;

// The angle is the body's own turn, drawn apart from the heading in velocity; Advance leaves it
// alone, so the variants set rotations once and afterwards write positions only.
struct Mover {
  Vector2 position, velocity;
  float angle = 0;  // degrees
};

// The same start and motion for every variant.
struct Scene {
  std::vector<Mover> bullets, enemies;

  // The fixed seed gives every variant the same field for a given bullet count. Bullets draw from
  // the generator first, so the enemies at 3,000 bullets differ from those at 10,000.
  explicit Scene(int bulletCount) {
    std::mt19937 rng(2024);
    std::uniform_real_distribution<float> x(-kHalfWidth, kHalfWidth), y(-kHalfHeight, kHalfHeight), turn(0, 360);
    auto make = [&](float speed) {
      float a = turn(rng) * engine::kDeg2Rad;
      return Mover{{x(rng), y(rng)}, {std::cos(a) * speed, std::sin(a) * speed}, turn(rng)};
    };
    for (int i = 0; i < bulletCount; ++i) bullets.push_back(make(12));
    for (int i = 0; i < kEnemies; ++i) enemies.push_back(make(2));
  }
  void Advance() {
    // Re-enters at the opposite edge with the overshoot kept: x = 5.5 becomes 5.5 - 10.8 = -5.3.
    // One shift is enough because a step is far shorter than the field, and the density stays
    // constant however many iterations run.
    auto wrap = [](float v, float half) { return v > half ? v - 2 * half : (v < -half ? v + 2 * half : v); };
    for (auto* list : {&bullets, &enemies})
      for (Mover& m : *list) {
        m.position += m.velocity * kStep;
        m.position = {wrap(m.position.x, kHalfWidth), wrap(m.position.y, kHalfHeight)};
      }
  }
};

// Enter, stay and exit count alike, and both bullets and enemies carry a counter, so a pair that
// goes on touching adds two per step.
struct HitCounter : engine::Component {
  long notices = 0;
  void OnTriggerEnter2D(engine::Collider2D&) override { ++notices; }
  void OnTriggerStay2D(engine::Collider2D&) override { ++notices; }
  void OnTriggerExit2D(engine::Collider2D&) override { ++notices; }
};

// Builds one game object per mover, then times only physics.Step; moving the scene and writing the
// transforms happen with the clock paused.
void Physics2DStep(benchmark::State& state) {
  Scene scene(static_cast<int>(state.range(0)));
  engine::World world;
  engine::PhysicsWorld2D& physics = engine::PhysicsWorld2D::Of(world);
  // Leaves bullets against enemies as the only pairs between these objects, which are the pairs
  // the plain variants test. Without these two lines the step would also pay for bullets touching
  // bullets and enemies touching enemies.
  physics.collisionMatrix().IgnoreLayerCollision(kBulletLayer, kBulletLayer);
  physics.collisionMatrix().IgnoreLayerCollision(kEnemyLayer, kEnemyLayer);
  std::vector<engine::Transform*> bullets, enemies;
  std::vector<HitCounter*> counters;
  auto make = [&](const Mover& m, int layer) -> engine::GameObject& {
    engine::GameObject& go = engine::GameObject::Create(layer == kBulletLayer ? "bullet" : "enemy");
    go.SetLayer(layer);
    go.transform().SetPosition(m.position);
    go.transform().SetEulerAngles({0, 0, m.angle});
    counters.push_back(&go.AddComponent<HitCounter>());
    return go;
  };
  for (const Mover& m : scene.bullets) {
    engine::GameObject& go = make(m, kBulletLayer);
    auto& circle = go.AddComponent<engine::CircleCollider2D>();
    circle.SetRadius(kBulletRadius);
    circle.SetIsTrigger(true);
    // Pushed in scene order, so that index i here and in scene.bullets means the same body; the
    // copy loops below rely on it, for enemies too.
    bullets.push_back(&go.transform());
  }
  for (const Mover& m : scene.enemies) {
    engine::GameObject& go = make(m, kEnemyLayer);
    auto& box = go.AddComponent<engine::BoxCollider2D>();
    box.SetSize(kEnemySize);
    box.SetIsTrigger(true);
    enemies.push_back(&go.transform());
  }
  // An untimed first step takes the newly made colliders in before the clock runs. Its notices are
  // counted all the same, hence the division by iterations + 1 below.
  physics.Step(kStep);
  for (auto _ : state) {
    state.PauseTiming();
    scene.Advance();
    for (std::size_t i = 0; i < bullets.size(); ++i) bullets[i]->SetPosition(scene.bullets[i].position);
    for (std::size_t i = 0; i < enemies.size(); ++i) enemies[i]->SetPosition(scene.enemies[i].position);
    state.ResumeTiming();
    physics.Step(kStep);
  }
  long notices = 0;
  for (HitCounter* c : counters) notices += c->notices;
  state.counters["notices/step"] = static_cast<double>(notices) / static_cast<double>(state.iterations() + 1);
}

// Plain structs with the same Box2D primitives and the same narrow-phase test.
struct Body {
  std::vector<engine::ShapePrimitive> primitive;
  b2Transform xf;
  engine::GridBox box;
};

struct PlainScene {
  Scene scene;
  std::vector<Body> bullets, enemies;

  // Appends bodies in mover order, since Place pairs the two lists by index. Rotations are set
  // here once, in radians, because the movers' angles don't change.
  explicit PlainScene(int count) : scene(count) {
    for (const Mover& m : scene.bullets) {
      bullets.emplace_back();
      engine::AddCirclePrimitive(bullets.back().primitive, {}, kBulletRadius);
      bullets.back().xf.q.Set(m.angle * engine::kDeg2Rad);
    }
    for (const Mover& m : scene.enemies) {
      enemies.emplace_back();
      engine::AddBoxPrimitive(enemies.back().primitive, {}, {}, kEnemySize);
      enemies.back().xf.q.Set(m.angle * engine::kDeg2Rad);
    }
  }
  // Moves, then places every body from the scene (part of the timed work, as it is for ours).
  static void Place(std::vector<Body>& bodies, const std::vector<Mover>& movers) {
    for (std::size_t i = 0; i < bodies.size(); ++i) {
      Body& b = bodies[i];
      b.xf.p.Set(movers[i].position.x, movers[i].position.y);
      // Has to follow the position update: the bounds are taken through xf, and a stale box would
      // make both the grid cells and the early reject in Touch wrong.
      b2AABB a = engine::ShapeBounds({b.primitive, b.xf});
      b.box = {a.lowerBound.x, a.lowerBound.y, a.upperBound.x, a.upperBound.y};
    }
  }
  void PlaceAll() {
    Place(bullets, scene.bullets);
    Place(enemies, scene.enemies);
  }
  static bool Touch(const Body& a, const Body& b) {
    // The cheap bounds test goes first, so the exact shape test runs only for pairs whose boxes
    // overlap.
    return a.box.Overlaps(b.box) && engine::ShapesOverlap({a.primitive, a.xf}, {b.primitive, b.xf});
  }
};

// Rebuilds the grid every step by a counting sort: count the enemies per cell, turn the counts
// into start offsets, then fill one flat array. Each bullet then reads the cells its box covers.
void BareGrid(benchmark::State& state) {
  PlainScene plain(static_cast<int>(state.range(0)));
  // Covers x from -6 to 6 and y from -10 to 10. A 0.4 box reaches at most about 0.28 from its
  // centre, so one centred at 5.4 ends near 5.68, still inside.
  constexpr float kOriginX = -6, kOriginY = -10, kCell = 1;
  constexpr int kColumns = 12, kRows = 20;
  // cellStart has one entry more than there are cells, so the last cell also has an end. Stamps
  // start at -1, which no pass equals, as the first pass is 1.
  std::vector<int> cellStart(kColumns * kRows + 1), cursor, cellEnemies, stamp(kEnemies, -1);
  // Gives inclusive cell ranges, clamped to the grid so that the indexes stay valid: minX = -0.1
  // gives floor(5.9) = 5.
  auto cellRange = [](const engine::GridBox& b, int& x0, int& y0, int& x1, int& y1) {
    auto clampTo = [](float v, int n) { return std::max(0, std::min(n - 1, static_cast<int>(std::floor(v)))); };
    x0 = clampTo((b.minX - kOriginX) / kCell, kColumns);
    x1 = clampTo((b.maxX - kOriginX) / kCell, kColumns);
    y0 = clampTo((b.minY - kOriginY) / kCell, kRows);
    y1 = clampTo((b.maxY - kOriginY) / kCell, kRows);
  };
  long overlaps = 0;
  int pass = 0;
  for (auto _ : state) {
    state.PauseTiming();
    plain.scene.Advance();
    state.ResumeTiming();
    plain.PlaceAll();
    std::fill(cellStart.begin(), cellStart.end(), 0);
    int x0, y0, x1, y1;
    for (const Body& e : plain.enemies) {
      cellRange(e.box, x0, y0, x1, y1);
      // Counts go one slot past their cell, so that the running sum leaves each cell's start in
      // its own slot. Counts of 2, 0 and 3 are stored as 0, 2, 0, 3 and become 0, 2, 2, 5: the
      // third cell owns entries 2 to 4.
      for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) ++cellStart[y * kColumns + x + 1];
    }
    for (std::size_t c = 1; c < cellStart.size(); ++c) cellStart[c] += cellStart[c - 1];
    cellEnemies.resize(static_cast<std::size_t>(cellStart.back()));
    // The fill advances this copy, because the bullet loop still needs the untouched starts.
    cursor.assign(cellStart.begin(), cellStart.end() - 1);
    for (int i = 0; i < kEnemies; ++i) {
      // Must yield the same ranges as the counting pass, or the writes would run into another
      // cell's entries.
      cellRange(plain.enemies[static_cast<std::size_t>(i)].box, x0, y0, x1, y1);
      for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) cellEnemies[static_cast<std::size_t>(cursor[y * kColumns + x]++)] = i;
    }
    for (const Body& b : plain.bullets) {
      ++pass;
      cellRange(b.box, x0, y0, x1, y1);
      for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
          for (int k = cellStart[y * kColumns + x]; k < cellStart[y * kColumns + x + 1]; ++k) {
            int e = cellEnemies[static_cast<std::size_t>(k)];
            // A bullet and an enemy can share several cells; the stamp lets the pair be tested
            // once per bullet. As pass keeps rising across steps, the stamps never need clearing.
            if (stamp[static_cast<std::size_t>(e)] == pass) continue;
            stamp[static_cast<std::size_t>(e)] = pass;
            overlaps += PlainScene::Touch(b, plain.enemies[static_cast<std::size_t>(e)]);
          }
    }
  }
  benchmark::DoNotOptimize(overlaps);
  // Counts each touching pair once, whereas notices/step above counts both sides, so expect
  // roughly half that figure.
  state.counters["overlaps/step"] = static_cast<double>(overlaps) / static_cast<double>(state.iterations());
}

// The upper reference, with no broad phase: 3,000 bullets against 300 enemies make 900,000 Touch
// calls per step, and 10,000 make 3,000,000.
void AllPairs(benchmark::State& state) {
  PlainScene plain(static_cast<int>(state.range(0)));
  long overlaps = 0;
  for (auto _ : state) {
    state.PauseTiming();
    plain.scene.Advance();
    state.ResumeTiming();
    plain.PlaceAll();
    for (const Body& b : plain.bullets)
      for (const Body& e : plain.enemies) overlaps += PlainScene::Touch(b, e);
  }
  benchmark::DoNotOptimize(overlaps);
  state.counters["overlaps/step"] = static_cast<double>(overlaps) / static_cast<double>(state.iterations());
}

// The checks in main spell out these names with the argument appended, so a rename here has to be
// made there as well.
BENCHMARK(Physics2DStep)->Name("Collision/Physics2DStep")->Arg(3000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BareGrid)->Name("Collision/BareGrid")->Arg(3000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(AllPairs)->Name("Collision/AllPairs")->Arg(3000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  // Ours within 3x of the bare grid, and at least 3x faster than all pairs.
  std::vector<bench::RatioCheck> checks;
  for (const char* n : {"3000", "10000"}) {
    std::string ours = std::string("Collision/Physics2DStep/") + n;
    checks.push_back({ours, std::string("Collision/BareGrid/") + n, 3.0});
    // The limit is our time over the other's: if all pairs took 900 us, ours could take 300 us.
    checks.push_back({ours, std::string("Collision/AllPairs/") + n, 1.0 / 3.0});
  }
  return bench::RunWithRatios(argc, argv, std::move(checks), bench::kInterleavedRepetitions);
}
