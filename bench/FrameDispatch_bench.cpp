// Frame dispatch and routine scheduling against plain loops in the same run.
//
//   FrameDispatch/Engine      one engine frame over 10,000 objects with one updating component
//   FrameDispatch/PlainLoop   the same virtual Update calls over the same heap objects
//   Routines/Sleeping         100 running routines with 10,000 asleep beside them
//   Routines/RunningOnly      the 100 alone
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/RatioReporter.h"
#include "engine/runtime/EngineTestSupport.h"

namespace {

// Also the number of sleeping routines, so changing it shifts both pairs of benchmarks.
constexpr int kObjects = 10000;

struct Spinner : engine::Component {
  float angle = 0;
  void Update() override { angle += 1.f; }
};

void FrameDispatchEngine(benchmark::State& state) {
  engine::testing::HeadlessEngine h;
  engine::Engine& e = h.engine;
  for (int i = 0; i < kObjects; ++i) engine::GameObject::Create("s").AddComponent<Spinner>();
  // One untimed frame, so that whatever the first frame does for newly created objects stays out
  // of the measurement.
  e.Frame();
  for (auto _ : state) e.Frame();
}

void FrameDispatchPlainLoop(benchmark::State& state) {
  // No engine here: the loop calls Update itself through base pointers, so both sides pay for the
  // same virtual call and addition.
  engine::World world;
  std::vector<engine::Component*> list;
  for (int i = 0; i < kObjects; ++i) list.push_back(&engine::GameObject::Create("s").AddComponent<Spinner>());
  for (auto _ : state)
    for (engine::Component* c : list) c->Update();
}

struct Sleeper : engine::Component {
  int ticks = 0;
  // 1e9 seconds is about 31 years, so a sleeper never wakes during a run and costs only what the
  // scheduler spends on keeping it.
  engine::Routine Sleep() { co_await engine::WaitForSeconds{1e9f}; }
  engine::Routine Tick() {
    for (;;) {
      ++ticks;
      co_await engine::NextFrame{};
    }
  }
};

// One component hosts all the routines. The 100 ticking ones are the same in both variants, so the
// difference in time comes from the sleepers alone.
void RunRoutines(benchmark::State& state, int sleeping) {
  engine::testing::HeadlessEngine h;
  engine::Engine& e = h.engine;
  auto& host = engine::GameObject::Create("host").AddComponent<Sleeper>();
  for (int i = 0; i < sleeping; ++i) host.StartRoutine(host.Sleep());
  for (int i = 0; i < 100; ++i) host.StartRoutine(host.Tick());
  for (auto _ : state) e.Frame();
  benchmark::DoNotOptimize(host.ticks);
}

void RoutinesSleeping(benchmark::State& state) { RunRoutines(state, kObjects); }
void RoutinesRunningOnly(benchmark::State& state) { RunRoutines(state, 0); }

BENCHMARK(FrameDispatchEngine)->Name("FrameDispatch/Engine");
BENCHMARK(FrameDispatchPlainLoop)->Name("FrameDispatch/PlainLoop");
BENCHMARK(RoutinesSleeping)->Name("Routines/Sleeping");
BENCHMARK(RoutinesRunningOnly)->Name("Routines/RunningOnly");

}  // namespace

int main(int argc, char** argv) {
  // 1.05 lets 10,000 sleepers add 5 percent: if the 100 alone take 10 us a frame, 10.5 us still
  // passes.
  return bench::RunWithRatios(
      argc, argv,
      {{"FrameDispatch/Engine", "FrameDispatch/PlainLoop", 3.0}, {"Routines/Sleeping", "Routines/RunningOnly", 1.05}});
}
