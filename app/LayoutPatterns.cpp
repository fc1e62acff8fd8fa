#include "app/LayoutPatterns.h"

#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Random.h"
#include "game/bosses_late/templates/LateBossRoster.h"
#include "game/enemies/hub/TypeRocket.h"
#include "game/mini_bosses/templates/MiniBossRoster.h"
#include "game/stage_content/map/Wave.h"
#include "game/stage_content/stage_tables/WaveFolders.h"
#include "game/stage_content/tables/Map_Get_Datas.h"
#include "game/stage_content/tables/StageEnemyIds.h"

namespace {

constexpr int kLineFlyer = 30001, kGuard = 30002, kSwooper = 30003, kCrosser = 30004, kWall = 30005, kChaser = 30006;
constexpr int kTurret = 30015, kTower = 30016, kRocketIn = 30020, kRocketDrop = 30021, kObstacle = 30031;
// The first-generation bosses and mini-bosses, alternating by wave id, on the boss waves the
// late bosses' roster leaves to them.
constexpr int kBosses[] = {39001, 39002}, kMiniBosses[] = {37001, 37002};
constexpr int kBossSeriesAbove = 9000;  // 9002 to 9019 bring a boss, 7001 to 7017 a mini-boss

constexpr float kStartY = 10;      // the start marker, just above the spawn line when the wave begins
constexpr float kFirstSlotY = 12;  // where the first family stands
constexpr float kEndMargin = 2;    // between the last family and the end marker
constexpr float kFieldEdge = 4.5f;
constexpr float kWarningY = 8.5f;  // warning marks sit just below the top edge
constexpr float kFacingDown = -90;

// The kinds of wave a folder holds.
enum class WaveKind { Ordinary, Boss, Evade, EvadeMarker, SpecialEnemies, Supplies };

// Ids 0 to 2 of the evade folder open, separate and close a course: markers only.
constexpr int kLastEvadeMarker = 2;

float Round1(float value) { return std::round(value * 10) / 10; }

std::uint32_t SeedOf(std::string_view folder, int id, std::uint32_t seed) {
  std::uint32_t hash = seed;  // FNV-1a over the folder, then the id
  for (char c : folder) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
  return (hash ^ static_cast<std::uint32_t>(id)) * 16777619u;
}

LayoutNode Node(float x, float y, float rotation = 0, std::vector<LayoutNode> children = {}) {
  LayoutNode node;
  node.position = {Round1(x), Round1(y)};
  node.rotation = rotation;
  node.children = std::move(children);
  return node;
}

LayoutNode Children(std::vector<LayoutNode> children) {
  LayoutNode node;
  node.children = std::move(children);
  return node;
}

// One wave under construction: its points, where the next family goes, and the draw.
class WaveBuilder {
 public:
  WaveBuilder(WaveLayout& wave, std::uint32_t seed) : wave_(wave), random_(seed) {}

  float Draw(float min, float max) { return Round1(random_.Range(min, max)); }
  int Draw(int min, int maxIncluded) { return random_.Range(min, maxIncluded + 1); }
  float Side() { return random_.Range(0, 2) == 0 ? -1.f : 1.f; }

  // A spawn point of the next family, `height` units tall; the last enemy brings items.
  SpawnPointLayout& Add(const char* name, float x, SpawnerKind kind, SpawnTypes type, std::vector<int> enemies,
                        float height) {
    SpawnPointLayout& point = wave_.points.emplace_back();
    point.name = name;
    point.position = {Round1(x), Round1(y_)};
    point.kind = kind;
    point.spawner = std::string(SpawnerKindName(kind));
    point.data.spawnType = type;
    if (!enemies.empty()) {
      point.data.listBringItems.assign(enemies.size(), false);
      point.data.listBringItems.back() = true;
    }
    point.data.listPrefabEnemies = std::move(enemies);
    y_ += height;
    return point;
  }
  void Marker(const char* name, SpawnTypes type) {
    SpawnPointLayout& point = wave_.points.emplace_back();
    point.name = name;
    point.position = {0, Round1(y_)};
    point.data.spawnType = type;
  }
  float y() const { return y_; }
  void MoveTo(float y) { y_ = y; }

 private:
  WaveLayout& wave_;
  engine::Random random_;
  float y_ = kFirstSlotY;
};

std::vector<int> Enemies(int id, int count) { return std::vector<int>(static_cast<std::size_t>(count), id); }

void WarnAt(SpawnPointLayout& point, std::vector<float> xs) {
  std::vector<LayoutNode> marks;
  for (float x : xs) marks.push_back(Node(x, 0));
  point.warnings = Node(0, kWarningY, 0, std::move(marks));
}

// `count` points at random across the field, up to `height` above the point.
std::vector<LayoutNode> Strewn(WaveBuilder& b, int count, float height) {
  std::vector<LayoutNode> points;
  for (int i = 0; i < count; ++i) {
    const float x = b.Draw(-kFieldEdge, kFieldEdge), y = b.Draw(0.f, height);
    points.push_back(Node(x, y));
  }
  return points;
}

// ---- the families ----

// A file of flyers down one slanted line.
void Line(WaveBuilder& b) {
  const float x = b.Draw(-4.f, 4.f), drift = b.Draw(-3.f, 3.f);
  SpawnPointLayout& p =
      b.Add("Line", x, SpawnerKind::PointToPoint_Spawner, SpawnTypes::Points, Enemies(kLineFlyer, b.Draw(3, 6)), 8);
  p.data.rate = b.Draw(0.3f, 0.6f);
  p.parentPoints = Children({Node(0, 0), Node(drift, -8), Node(2 * drift, -32)});
  WarnAt(p, {x});
}

// Guards standing in a V at once.
void VShape(WaveBuilder& b) {
  const int half = b.Draw(2, 3);
  const float spread = b.Draw(1.f, 1.4f), sag = b.Draw(0.6f, 1.2f), depth = sag * b.Side();  // a V or a roof
  std::vector<LayoutNode> places;
  for (int k = -half; k <= half; ++k)
    places.push_back(Node(static_cast<float>(k) * spread, -static_cast<float>(std::abs(k)) * depth, kFacingDown));
  b.Add("VShape", 0, SpawnerKind::AirFree_Spawner, SpawnTypes::None, Enemies(kGuard, 2 * half + 1), 7).parentPoints =
      Children(std::move(places));
}

// Crossers down lanes of their own, one group of waypoints each.
void Columns(WaveBuilder& b) {
  const int lanes = b.Draw(2, 4);
  std::vector<LayoutNode> groups;
  for (int i = 0; i < lanes; ++i) {
    const float x = -3.6f + 7.2f * static_cast<float>(i) / static_cast<float>(lanes - 1);
    const float swing = b.Draw(-1.5f, 1.5f);
    groups.push_back(Children({Node(x, 0), Node(x + swing, -10), Node(x - swing, -32)}));
  }
  SpawnPointLayout& p =
      b.Add("Columns", 0, SpawnerKind::Waypoints_Spawner, SpawnTypes::Points, Enemies(kCrosser, lanes), 7);
  p.data.rate = b.Draw(0.2f, 0.5f);
  p.parentPoints = Children(std::move(groups));
}

// Cubic Bezier points (anchors with two controls between) of a path relative to the point.
using Path = std::vector<std::vector<float>>;
void PathTo(Path& path, float c1x, float c1y, float c2x, float c2y, float x, float y) {
  for (std::array<float, 2> p : {std::array{c1x, c1y}, std::array{c2x, c2y}, std::array{x, y}})
    path.push_back({Round1(p[0]), Round1(p[1])});
}

// Swoopers down into a loop of radius r, and out at the bottom.
void Circle(WaveBuilder& b) {
  const float r = b.Draw(2.f, 3.f), k = 0.5523f * r, s = b.Side();
  Path path{{0, 0}};
  PathTo(path, 0, -4, s * k, -6, s * r, -6 - r);  // down to the loop's side
  PathTo(path, s * r, -6 - r - k, s * k, -6 - 2 * r, 0, -6 - 2 * r);
  PathTo(path, -s * k, -6 - 2 * r, -s * r, -6 - r - k, -s * r, -6 - r);
  PathTo(path, -s * r, -6 - r + k, -s * k, -6, 0, -6);
  PathTo(path, s * k, -6, s * r, -10, 0, -32);  // and away
  const float x = b.Draw(-1.5f, 1.5f);
  SpawnPointLayout& p =
      b.Add("Circle", x, SpawnerKind::Path_Spawner, SpawnTypes::Path, Enemies(kSwooper, b.Draw(4, 6)), 8);
  p.data.rate = b.Draw(0.3f, 0.45f);
  p.path = std::move(path);
}

// Swoopers sweeping across the screen in an S.
void Swoop(WaveBuilder& b) {
  const float s = b.Side(), width = b.Draw(6.f, 8.5f);
  Path path{{0, 0}};
  PathTo(path, s * 2, -6, s * width, -6, s * width, -12);
  PathTo(path, s * width, -18, 0, -18, 0, -30);
  SpawnPointLayout& p =
      b.Add("Swoop", -s * 4, SpawnerKind::Path_Spawner, SpawnTypes::Path, Enemies(kSwooper, b.Draw(3, 5)), 8);
  p.data.rate = b.Draw(0.3f, 0.5f);
  p.path = std::move(path);
}

// Chasers from a top corner diving across the field.
void Chasers(WaveBuilder& b) {
  const float s = b.Side();
  SpawnPointLayout& p =
      b.Add("Chasers", s * 4, SpawnerKind::PointToPoint_Spawner, SpawnTypes::Points, Enemies(kChaser, b.Draw(2, 4)), 8);
  p.data.rate = b.Draw(0.4f, 0.8f);
  p.parentPoints = Children({Node(0, 0), Node(-s * b.Draw(2.f, 4.f), -8), Node(-s * b.Draw(6.f, 8.f), -32)});
}

// Flyers weaving left and right on their way down.
void Zigzag(WaveBuilder& b) {
  const float s = b.Side(), swing = b.Draw(2.5f, 4.f);
  std::vector<LayoutNode> turns{Node(0, 0)};
  for (int i = 1; i <= 4; ++i) turns.push_back(Node((i % 2 == 1 ? s : -s) * swing, -6.f * static_cast<float>(i)));
  turns.push_back(Node(0, -34));
  SpawnPointLayout& p =
      b.Add("Zigzag", 0, SpawnerKind::PointToPoint_Spawner, SpawnTypes::Points, Enemies(kLineFlyer, b.Draw(3, 5)), 8);
  p.data.rate = b.Draw(0.35f, 0.6f);
  p.parentPoints = Children(std::move(turns));
}

// Rockets falling in above random columns, one after the other.
void Scatter(WaveBuilder& b, int enemy) {
  const int count = b.Draw(4, 7);
  std::vector<LayoutNode> columns = Strewn(b, count, 2);
  SpawnPointLayout& p =
      b.Add("Scatter", 0, SpawnerKind::Rocket_Spawner, SpawnTypes::RandomTopDown, Enemies(enemy, count), 6);
  p.typeRocket = static_cast<int>(TypeRocket::AttackAfterEffect);
  p.data.rate = b.Draw(0.25f, 0.5f);
  p.parentPoints = Children(std::move(columns));
}

// A wall of enemies in a row, placed at once; `gap` leaves one slot open.
void Wall(WaveBuilder& b, const char* name, int enemy, SpawnerKind kind, bool gap) {
  const int slots = gap ? 6 : b.Draw(3, 5);
  const int open = gap ? b.Draw(0, slots - 1) : -1;
  std::vector<LayoutNode> places;
  for (int i = 0; i < slots; ++i) {
    if (i == open) continue;
    const float x = -kFieldEdge + 2 * kFieldEdge * static_cast<float>(i) / static_cast<float>(slots - 1);
    places.push_back(Node(x, 0, kFacingDown));
  }
  const int count = static_cast<int>(places.size());
  b.Add(name, 0, kind, SpawnTypes::None, Enemies(enemy, count), 6).parentPoints = Children(std::move(places));
}

// Obstacles strewn over the wave, riding on it.
void Boulders(WaveBuilder& b) {
  const int count = b.Draw(3, 5);
  b.Add("Boulders", 0, SpawnerKind::PinMap_Spawner, SpawnTypes::None, Enemies(kObstacle, count), 7).parentPoints =
      Children(Strewn(b, count, 4));
}

// Turrets riding on the wave, a tower standing on the terrain.
void Turrets(WaveBuilder& b) {
  const float x = b.Draw(2.5f, 4.f);
  b.Add("Turrets", 0, SpawnerKind::PinMap_Spawner, SpawnTypes::None, Enemies(kTurret, 2), 5).parentPoints =
      Children({Node(-x, 0), Node(x, 0)});
  b.Add("Tower", b.Draw(-2.f, 2.f), SpawnerKind::PinTerrain_Spawner, SpawnTypes::None, {kTower}, 4).parentPoints =
      LayoutNode{};
}

// Rockets flying in from the sides, dropping on the ship, or set at an angle.
void Rockets(WaveBuilder& b) {
  constexpr std::array kTypes = {TypeRocket::MoveInThenCheckPlayer, TypeRocket::AttackAfterCheck,
                                 TypeRocket::AttackAfterEffectHasAngle};
  const TypeRocket type = kTypes[static_cast<std::size_t>(b.Draw(0, 2))];
  const int count = b.Draw(2, 4);
  LayoutNode places;
  if (type == TypeRocket::MoveInThenCheckPlayer) {
    for (int i = 0; i < count; ++i) {
      const float s = i % 2 == 0 ? -1.f : 1.f;
      places.children.push_back(Node(s * kFieldEdge, b.Draw(9.f, 12.f), s < 0 ? -80.f : -100.f));
    }
  } else if (type == TypeRocket::AttackAfterEffectHasAngle) {
    for (int i = 0; i < count; ++i) {
      const float x = b.Draw(-4.f, 4.f), y = b.Draw(10.f, 12.f), turn = b.Draw(-25.f, 25.f);
      places.children.push_back(Node(x, y, kFacingDown + turn));
    }
  }  // above the ship: the point itself
  SpawnPointLayout& p = b.Add("Rockets", 0, SpawnerKind::Rocket_Spawner, SpawnTypes::Rocket,
                              Enemies(type == TypeRocket::MoveInThenCheckPlayer ? kRocketIn : kRocketDrop, count), 6);
  p.typeRocket = static_cast<int>(type);
  p.data.rate = b.Draw(0.6f, 1.5f);
  p.parentPoints = std::move(places);
}

// The boss of a boss wave, announced by a mark above it.
void Boss(WaveBuilder& b, int boss) {
  SpawnPointLayout& p = b.Add("Boss", 0, SpawnerKind::AirFree_Spawner, SpawnTypes::None, {boss}, 8);
  p.parentPoints = Children({Node(0, -2, kFacingDown)});
  WarnAt(p, {0});
}

// A few special enemies down a line of their own.
void SpecialEnemies(WaveBuilder& b) {
  const float x = b.Draw(-3.f, 3.f);
  SpawnPointLayout& p = b.Add("Special", x, SpawnerKind::PointToPoint_Spawner, SpawnTypes::Points,
                              Enemies(kSpecialEnemy, b.Draw(2, 3)), 6);
  p.data.rate = b.Draw(0.5f, 0.8f);
  p.parentPoints = Children({Node(0, 0), Node(-x / 2, -10), Node(-x, -32)});
}

// A supply crate drifting in, carrying its drops.
void Supply(WaveBuilder& b) {
  b.Add("Supply", 0, SpawnerKind::AirFree_Spawner, SpawnTypes::None, {kSupplyCrate}, 5).parentPoints =
      Children({Node(b.Draw(-3.5f, 3.5f), 0, kFacingDown)});
}

using Family = std::function<void(WaveBuilder&)>;

const std::vector<Family>& OrdinaryFamilies() {
  static const std::vector<Family> families = {
      Line,
      VShape,
      Columns,
      Circle,
      Swoop,
      Chasers,
      Zigzag,
      [](WaveBuilder& b) { Scatter(b, kRocketDrop); },
      [](WaveBuilder& b) { Wall(b, "Wall", kWall, SpawnerKind::AirFree_Spawner, false); },
      Turrets,
      Rockets};
  return families;
}

const std::vector<Family>& EvadeFamilies() {
  static const std::vector<Family> families = {
      [](WaveBuilder& b) { Wall(b, "Obstacles", kObstacle, SpawnerKind::PinMap_Spawner, true); },
      [](WaveBuilder& b) { Scatter(b, kRocketDrop); }, Boulders};
  return families;
}

void AddDrawnFamilies(WaveBuilder& b, const std::vector<Family>& families, int count) {
  const int last = static_cast<int>(families.size()) - 1;
  for (int i = 0; i < count; ++i) families[static_cast<std::size_t>(b.Draw(0, last))](b);
}

int BossOfWave(int id) {
  if (id <= kBossSeriesAbove) {
    const int mini = MiniBossOfWave(id);
    return mini ? MiniBossPoolId(mini) : kMiniBosses[(id + 1) % 2];
  }
  const int late = LateBossOfWave(id);
  return late ? LateBossPoolId(late) : kBosses[id % 2];
}

WaveKind KindOf(std::string_view folder, int id) {
  if (folder == kWavesEvade) return id <= kLastEvadeMarker ? WaveKind::EvadeMarker : WaveKind::Evade;
  if (folder == kWavesSpecialEnemies) return WaveKind::SpecialEnemies;
  if (folder == kWavesHelp) return WaveKind::Supplies;
  for (int c = 0; c < Map_Get_Datas::NumberChallanges; ++c)
    if (folder == ChallangeWaveFolder(c)) return WaveKind::Supplies;
  if (id > Wave::kBossWaveAbove) return WaveKind::Boss;
  return WaveKind::Ordinary;
}

void AddFamilies(WaveBuilder& b, WaveKind kind, int id) {
  switch (kind) {
    case WaveKind::Ordinary: AddDrawnFamilies(b, OrdinaryFamilies(), b.Draw(2, 4)); return;
    case WaveKind::Boss:
      AddDrawnFamilies(b, OrdinaryFamilies(), 1);
      Boss(b, BossOfWave(id));
      Rockets(b);
      return;
    case WaveKind::Evade: AddDrawnFamilies(b, EvadeFamilies(), b.Draw(2, 3)); return;
    case WaveKind::EvadeMarker: b.MoveTo(b.y() + 4); return;
    case WaveKind::SpecialEnemies:
      AddDrawnFamilies(b, OrdinaryFamilies(), b.Draw(1, 2));
      SpecialEnemies(b);
      return;
    case WaveKind::Supplies:
      AddDrawnFamilies(b, OrdinaryFamilies(), b.Draw(1, 3));
      Supply(b);
      return;
  }
}

std::string_view LastPart(std::string_view path) { return path.substr(path.find_last_of('/') + 1); }

}  // namespace

WaveLayout GenerateWave(std::string_view folder, int id, std::uint32_t seed) {
  WaveLayout wave;
  wave.indexWave = id;
  wave.startPoint = kStartY;
  WaveBuilder b(wave, SeedOf(folder, id, seed));
  b.MoveTo(kStartY);
  b.Marker("Start", SpawnTypes::StartWavePoint);
  b.MoveTo(kFirstSlotY);
  AddFamilies(b, KindOf(folder, id), id);
  b.MoveTo(b.y() + kEndMargin);
  b.Marker("End", SpawnTypes::EndMapPoint);
  wave.endPoint = b.y();
  return wave;
}

MapLayout GenerateMap(std::string_view path) {
  static constexpr std::array kBackgrounds = {"Map_Space_", "Map_Nebula_", "Map_Planet_"};
  const std::string_view name = LastPart(path);  // "Map-0012"
  const int number = std::stoi(std::string(name.substr(name.find('-') + 1)));
  const std::string tiles = kBackgrounds[static_cast<std::size_t>(number) % kBackgrounds.size()];
  MapLayout map;
  map.layers.push_back({"Background", 25, 0.2f, {tiles + "0", tiles + "1", tiles + "2"}});
  map.layers.push_back({"Enemy", 7, 1, {}});
  return map;
}
