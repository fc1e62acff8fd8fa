/*
 * Releases rocks from the pool on a repeating timer. Start draws the interval once; SpawnMeteorite
 * then draws kind, speed, spin, grey and place afresh for each rock, and reads the generator's own
 * angle and scale at that moment.
 */
#include "game/enemies/meteorites/MeteoriteGenerator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/enemies/meteorites/Meteorite.h"
#include "game/foundation/debug/Debug.h"
#include "game/foundation/pool/PoolingManager.h"

namespace {

float Draw(engine::Random& random, engine::Vector2 range) { return random.Range(range.x, range.y); }

}  // namespace

void MeteoriteGenerator::Start() {
  time = Draw(engine::Random::Global(), minmaxTime);
  if (time <= 0) {
    // A release every frame would flood the pool: such a generator stays quiet.
    Morvix::Utility::Debug::LogWarning("MeteoriteGenerator: the release interval must be positive");
    return;
  }
  InvokeRepeating(&MeteoriteGenerator::SpawnMeteorite, 1, time);
}

void MeteoriteGenerator::SpawnMeteorite() {
  engine::Random& random = engine::Random::Global();
  engine::GameObject* rock = PoolingManager::GetObject(kFirstId + random.Range(0, kKinds));
  Meteorite* meteorite = rock ? rock->GetComponent<Meteorite>() : nullptr;
  // A pool that gives nothing, or an object without a Meteorite, skips this release; the timer
  // goes on.
  if (!meteorite) return;
  const float scale = transform().localScale().x;
  rock->transform().SetLocalScale(rock->transform().localScale() * scale);
  const float speed = Draw(random, minmaxSpdMove);
  const float spin = Draw(random, minmaxSpdRotate);
  const float grey = Draw(random, minmaxColor);
  const float angle = transform().eulerAngles().z;
  // x and y are used as positions directly, while z is an offset from the generator's own z.
  const float x = random.Range(minX, maxX), y = random.Range(minY, maxY);
  const float z = transform().position().z + Draw(random, minmaxZ);
  meteorite->SetMeteorInfo(speed, spin, grey, angle, {x, y, z});
  // Switched on last, so its first frame already has its place, angle and speed.
  rock->SetActive(true);
}
