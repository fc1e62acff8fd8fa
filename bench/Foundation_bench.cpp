// The object pool and the event bus against what they stand in for, in the same run.
//
//   Pool/TakeAndReturn     take a pooled bullet (five objects), switch it on, give it back
//   Pool/MakeAndDestroy    make the same bullet from its template and destroy it
//   EventBus/Post          one post reaching 10 listeners
//   EventBus/PlainCalls    the same 10 calls through a plain list of functions
#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

#include "bench/RatioReporter.h"
#include "engine/core/Resources.h"
#include "engine/runtime/EngineTestSupport.h"
#include "game/foundation/events/EventDispatcherExtension.h"
#include "game/foundation/pool/PoolingManager.h"
#include "game/foundation/pool/Sub_Object.h"

namespace {

struct Bullet : Sub_Object {
  int fired = 0;
  void OnEnable() override { ++fired; }
};

struct Leaf : engine::Component {};

// A bullet as the game's are made: a root with its pool id and behaviour, and a few parts.
void BuildBullet(engine::GameObject& root) {
  root.AddComponent<ObjectPool>().id = 88001;
  root.AddComponent<Bullet>();
  for (const char* part : {"Sprite", "Trail", "HitBox", "Glow"})
    engine::GameObject::Create(part, &root.transform()).AddComponent<Leaf>();
}

void PoolTakeAndReturn(benchmark::State& state) {
  engine::testing::HeadlessEngine run;
  engine::GameObject::Create("Pool").AddComponent<PoolingManager>();
  for (auto _ : state) {
    engine::GameObject* bullet = PoolingManager::GetObject(88001, engine::Vector3{1, 2, 0});
    bullet->SetActive(true);
    PoolingManager::PoolObject(bullet);
  }
}

void PoolMakeAndDestroy(benchmark::State& state) {
  engine::testing::HeadlessEngine run;
  const engine::Template& bullet = *engine::Resources::Load("PoolingObjects/Bullet_88001");
  for (auto _ : state) {
    engine::GameObject* made = run.world.resources().Instantiate(bullet, engine::Vector3{1, 2, 0}, {});
    run.world.DestroyImmediate(made);
  }
}

constexpr int kListeners = 10;

struct Listener : engine::Component {
  int heard = 0;
  void OnEvent(int points) { heard += points; }
};

void EventBusPost(benchmark::State& state) {
  engine::testing::HeadlessEngine run;
  engine::Component& poster = engine::GameObject::Create("Poster").AddComponent<engine::Component>();
  for (int i = 0; i < kListeners; ++i) {
    Listener& listener = engine::GameObject::Create("Listener").AddComponent<Listener>();
    EventDispatcherExtension::RegisterListener(listener, EventID::AddPoints, &Listener::OnEvent);
  }
  for (auto _ : state) EventDispatcherExtension::PostEvent(poster, EventID::AddPoints, 1);
}

void EventBusPlainCalls(benchmark::State& state) {
  engine::testing::HeadlessEngine run;
  std::vector<std::function<void(int)>> calls;
  for (int i = 0; i < kListeners; ++i) {
    Listener& listener = engine::GameObject::Create("Listener").AddComponent<Listener>();
    calls.emplace_back([&listener](int points) { listener.OnEvent(points); });
  }
  for (auto _ : state) {
    const int points = 1;
    for (const auto& call : calls) call(points);
  }
}

BENCHMARK(PoolTakeAndReturn)->Name("Pool/TakeAndReturn");
BENCHMARK(PoolMakeAndDestroy)->Name("Pool/MakeAndDestroy");
BENCHMARK(EventBusPost)->Name("EventBus/Post");
BENCHMARK(EventBusPlainCalls)->Name("EventBus/PlainCalls");

}  // namespace

int main(int argc, char** argv) {
  engine::Resources::RegisterTemplate("PoolingObjects/Bullet_88001", BuildBullet);
  return bench::RunWithRatios(
      argc, argv, {{"Pool/TakeAndReturn", "Pool/MakeAndDestroy", 0.5}, {"EventBus/Post", "EventBus/PlainCalls", 2.5}});
}
