/*
 * Start launches one endless coroutine that moves the particles' parent and plays the systems
 * round after round.
 */
#include "game/ui/effects/RandomPositionParticle.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"

void RandomPositionParticle::Start() { StartRoutine(Sparkle()); }

engine::Routine RandomPositionParticle::Sparkle() {
  engine::Random& random = engine::Random::Global();
  // The random first wait keeps several such objects from sparkling in step.
  co_await engine::WaitForSecondsRealtime{random.Range(0.f, 1.f)};
  for (;;) {
    // Read anew each round, so the rectangle follows a moving object.
    const engine::Vector3 own = transform().position();
    parentParticle->SetPosition({own.x + random.Range(-rx, rx), own.y + random.Range(-ry, ry), 0});
    for (const auto& system : allParticles) system->Play(true);
    co_await engine::WaitForSecondsRealtime{1.6f};
  }
}
