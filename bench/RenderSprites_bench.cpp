// Drawing 3,000 moving sprites offscreen at the phone's 1080 x 1920, frames per second.
//
//   RenderSprites/Frame       the draw list and the pixels, through SDL's software renderer
//   RenderSprites/DrawList    the draw list alone: gathering, placing and sorting the sprites
//   RenderSprites/EmptyFrame  a frame with the camera and nothing else (clearing and reading)
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderTesting_test.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/sdl/SdlRenderer.h"

namespace {

constexpr int kSprites = 3000;

// The world comes first because the render world is taken from it and the objects are created in
// it. The transform pointers are borrowed from those objects, and moving[i] goes with velocity[i].
struct Scene {
  engine::World world;
  engine::RenderWorld& render = engine::RenderWorld::Of(world);
  engine::Camera* camera = nullptr;
  std::vector<engine::Transform*> moving;
  std::vector<engine::Vector2> velocity;

  explicit Scene(int sprites) {
    camera = &engine::testing::MakeMainCamera();
    // A constant seed, so that the variants with sprites draw the same layout.
    engine::Random random(7);
    // As in a busy stage: mostly bullets, some coins and gems, a few ships.
    struct Kind {
      // The ten entries repeat, so 3,000 sprites give 1,800 bullets, 600 coins, 300 gems and 300
      // ships.
      const char* picture;
      float size;
      bool turned;  // flies turned along its way
    } kinds[] = {{"Bullet_Player", 0.3f, false}, {"Bullet_Enemy", 0.3f, true},   {"Bullet_Enemy", 0.3f, true},
                 {"Bullet_Player", 0.3f, false}, {"Coin", 0.5f, false},          {"Gem", 0.5f, false},
                 {"Bullet_Enemy", 0.3f, true},   {"Bullet_Player", 0.3f, false}, {"Coin", 0.5f, false},
                 {"Enemy_30001", 1.2f, false}};
    for (int i = 0; i < sprites; ++i) {
      const Kind& kind = kinds[i % 10];
      engine::GameObject& go = engine::GameObject::Create(kind.picture);
      go.transform().SetPosition({random.Range(-5.4f, 5.4f), random.Range(-9.6f, 9.6f), random.Range(4.f, 7.f)});
      auto& r = go.AddComponent<engine::SpriteRenderer>(kind.picture);
      // Pictures whose name starts with B, the bullets, are 1.6 times as tall as wide: 0.3 by
      // 0.48.
      r.SetSize({kind.size, kind.size * (kind.picture[0] == 'B' ? 1.6f : 1.f)});
      // Three orders against ten kinds: each picture turns up in all three orders, so sorting has
      // to mix the pictures.
      r.SetSortingOrder(i % 3);
      engine::Vector2 v{random.Range(-1.f, 1.f), random.Range(-3.f, 3.f)};
      // The angle turns the sprite's up axis onto its velocity: (0, 3) gives 0 degrees and (1, 0)
      // gives -90. Velocities never change, so it is set once.
      if (kind.turned) go.transform().SetEulerAngles({0, 0, std::atan2(-v.x, v.y) * engine::kRad2Deg});
      moving.push_back(&go.transform());
      velocity.push_back(v);
    }
  }

  // Advances a fixed 1/60 s per call, whatever the real frame time. A sprite past an edge
  // reappears at the opposite one: y = 9.62 becomes -9.62. It overshoots by no more than one step,
  // so the next step brings it back inside instead of flipping it again.
  void Move() {
    for (std::size_t i = 0; i < moving.size(); ++i) {
      engine::Vector3 p = moving[i]->position() + engine::Vector3(velocity[i] / 60.f);
      if (std::abs(p.y) > 9.6f) p.y = -p.y;
      if (std::abs(p.x) > 5.4f) p.x = -p.x;
      moving[i]->SetPosition(p);
    }
  }
};

void RenderFrames(benchmark::State& state, int sprites) {
  Scene scene(sprites);
  std::string error;
  auto renderer = engine::sdl::SdlRenderer::Open(engine::sdl::SdlRenderer::Target::Offscreen, scene.render.screen(),
                                                 "bench", error);
  if (!renderer) {
    state.SkipWithError(error.c_str());
    return;
  }
  renderer->Render(scene.render);  // the pictures are made once, before timing
  for (auto _ : state) {
    scene.Move();
    renderer->Render(scene.render);
  }
  // kIsRate divides the count by the measured seconds: 600 frames in 2 s show as 300.
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void Frame(benchmark::State& state) { RenderFrames(state, kSprites); }
void EmptyFrame(benchmark::State& state) { RenderFrames(state, 0); }

void DrawListOnly(benchmark::State& state) {
  Scene scene(kSprites);
  // Moving the sprites and allocating a fresh list are part of the measured time.
  for (auto _ : state) {
    scene.Move();
    engine::DrawList list = engine::BuildDrawList(scene.render, *scene.camera);
    benchmark::DoNotOptimize(list.items.data());
  }
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

BENCHMARK(Frame)->Name("RenderSprites/Frame")->Unit(benchmark::kMillisecond);
BENCHMARK(DrawListOnly)->Name("RenderSprites/DrawList")->Unit(benchmark::kMillisecond);
BENCHMARK(EmptyFrame)->Name("RenderSprites/EmptyFrame")->Unit(benchmark::kMillisecond);

}  // namespace

// No ratio limits here: the frame rates are only printed.
BENCHMARK_MAIN();
