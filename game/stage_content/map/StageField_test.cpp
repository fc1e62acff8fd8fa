/*
 * Builds the scene the map tests run in and records what happens there. The constructor registers
 * pooled templates, then adds the pool manager, a bus listener and a motionless map. Tests put
 * waves under that map, shift them by hand and step frames. Bus events collect in `posted` and
 * placement calls in each TestEnemy's own list, so a test reads its results from these two
 * records.
 */
#include "game/stage_content/map/StageField_test.h"

#include <algorithm>

#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "game/foundation/events/EventDispatcherExtension.h"
#include "game/foundation/paths/PathCreator.h"
#include "game/foundation/pool/ObjectPool.h"
#include "game/foundation/pool/PoolingManager.h"
#include "game/stage/state/GP_States.h"
#include "game/stage/state/GameMode.h"
#include "game/stage_content/layouts/WaveLayout.h"
#include "game/stage_content/map/LayoutTemplates.h"

namespace map_test {
namespace {

template <class Root>
void RegisterPooled(const std::string& path, int id) {
  // A path that already resolves keeps its template, so building the field again for the next test
  // does not register it twice.
  if (engine::Resources::TryLoad(path)) return;
  engine::Resources::RegisterTemplate(path, [id](engine::GameObject& root) {
    root.AddComponent<ObjectPool>().id = id;
    root.AddComponent<Root>();
    root.SetActive(false);
  });
}

// Hears the bus events of the stage content.
class BusLog : public engine::Component {
 public:
  std::vector<Posted>* log = nullptr;
  void Listen(EventID id) {
    EventDispatcherExtension::RegisterListener(*this, id, Observer::EventCallback<>(*this, [this, id] { Note(id); }));
  }
  void ListenToSpawns() {
    EventDispatcherExtension::RegisterListener(
        *this, EventID::OnSpawnEnemy, [this](engine::GameObject* enemy) { Note(EventID::OnSpawnEnemy).enemy = enemy; });
  }
  void ListenToWaveEnds() {
    EventDispatcherExtension::RegisterListener(*this, EventID::WaveEndedEvent,
                                               [this](int index) { Note(EventID::WaveEndedEvent).waveIndex = index; });
  }

 private:
  // Appends an entry stamped with the current clock and frame. The reference is good only until
  // the next post grows the vector, so callers fill in their extra field at once.
  Posted& Note(EventID id) {
    const engine::TimeState& time = world().time();
    return log->emplace_back(Posted{id, time.time(), time.frameCount(), time.inFixedStep()});
  }
};

}  // namespace

// Stamps the game time over whatever the caller passed, and stores the call before activating, so
// the record is there when the enemy wakes.
void TestEnemy::Record(Placement placement, bool activate) {
  placement.time = world().time().time();
  placements.push_back(std::move(placement));
  if (activate) gameObject().SetActive(true);
}

void TestEnemy::SetPathFollower(PathCreator& path) {
  const engine::Vector2 start = path.path.points.front();
  Record({"Path", {start.x, start.y, 0}});
}
void TestEnemy::SetWaypoints(const std::vector<engine::Vector2>& waypoints) {
  Record({"Waypoints", {waypoints[0].x, waypoints[0].y, 0}, 0, waypoints});
}
void TestEnemy::SetPosition(float x, float y, float z) { Record({"Position", {x, y, z}}); }
// An angle alone does not say where the enemy stands, so this call leaves it inactive.
void TestEnemy::SetAngle(float degrees) { Record({"Angle", {}, degrees}, false); }
void TestEnemy::SetPositionAndAngle(float x, float y, float z, float degrees) {
  Record({"PositionAndAngle", {x, y, z}, degrees});
}
void TestEnemy::SetMoveLinearly(float x, float y, float z, float degrees) {
  Record({"MoveLinearly", {x, y, z}, degrees});
}

StageField::StageField() {
  RegisterPooled<TestEnemy>("PoolingObjects/Test/Enemy30001", kEnemy);
  RegisterPooled<Sub_Object>("PoolingObjects/Test/Rock30002", kRock);
  RegisterPooled<Sub_Object>("PoolingObjects/Test/WarningMark90009", 90009);
  engine::GameObject::Create("Pool").AddComponent<PoolingManager>();
  GameMode::playMode() = PlayMode::Normal;
  GP_States::gameState() = GameState::Playing;

  auto& bus = engine::GameObject::Create("Bus").AddComponent<BusLog>();
  // Set before any listener is registered, because Note writes through this pointer unchecked.
  bus.log = &posted;
  bus.ListenToSpawns();
  bus.ListenToWaveEnds();
  for (EventID id :
       {EventID::SpawnEndedEvent, EventID::WaveStartEvent, EventID::WaveBossStartEvent, EventID::SpawnStartEvent})
    bus.Listen(id);

  // The map stands still (both layers at speed 0) with its enemy layer switched on, and is
  // disabled, so it neither scrolls nor loads waves of its own.
  engine::GameObject& root = engine::GameObject::Create("Map");
  // Inactive while the map's fields are filled in, so nothing wakes half built; it is switched on
  // after the controller has been disabled.
  root.SetActive(false);
  engine::GameObject& background = engine::GameObject::Create("Background", &root.transform());
  engine::GameObject& enemies = engine::GameObject::Create("Enemy", &root.transform());
  engine::GameObject& waves = engine::GameObject::Create("Waves", &enemies.transform());
  map = &root.AddComponent<MapController>();
  map->allMoveLayers = {{background.transform(), 0}, {enemies.transform(), 0}};
  map->parentWaves = waves.transform();
  map->isMoveEnemyLayer = true;
  map->SetEnabled(false);
  root.SetActive(true);
}

// The 1e-6 margin absorbs rounding in the summed frame times: with an end of 1, a clock at
// 0.9999999 stops the loop instead of running one more frame. Game time must be advancing, or the
// loop does not finish.
void StageField::Seconds(double seconds) {
  const double end = Now() + seconds;
  while (Now() < end - 1e-6) Frames(1);
}

double StageField::Now() const { return world.time().time(); }

engine::GameObject& StageField::AddWave(const std::string& layout, engine::Vector3 local) {
  LayoutResult<WaveLayout> read = ParseWaveLayout(layout);
  // ASSERT cannot be used in a function that returns a value, so a bad layout is reported here and
  // the caller still gets an object, with no wave built on it.
  EXPECT_TRUE(read) << read.error;
  engine::GameObject& root = engine::GameObject::Create("Wave", map->parentWaves.get());
  root.SetActive(false);
  if (read) BuildWave(root, *read.value);
  root.transform().SetLocalPosition(local);
  root.SetActive(true);
  return root;
}

// Shifts the whole wave by the distance the point has to go, so the points keep their spacing.
// With the wave at y 0 and the point at 5, a target of 9.6 moves the wave to 4.6.
void StageField::MovePointTo(engine::GameObject& wave, const std::string& name, float worldY) {
  engine::Transform* point = wave.transform().Find(name);
  ASSERT_NE(point, nullptr) << name;
  engine::Vector3 at = wave.transform().position();
  at.y += worldY - point->position().y;
  wave.transform().SetPosition(at);
}

std::vector<Posted> StageField::Events(EventID id) const {
  std::vector<Posted> out;
  std::copy_if(posted.begin(), posted.end(), std::back_inserter(out), [id](const Posted& p) { return p.id == id; });
  return out;
}

std::vector<TestEnemy*> StageField::PlacedEnemies() const {
  std::vector<TestEnemy*> out;
  // Gives one entry per spawn event, so an enemy that is reused from the pool appears again.
  for (const Posted& p : Events(EventID::OnSpawnEnemy)) {
    if (p.enemy) out.push_back(p.enemy->GetComponent<TestEnemy>());
  }
  return out;
}

}  // namespace map_test
