/*
 * Turns parsed map and wave layouts into trees of game objects with their components. Registration
 * stores one builder per layout path; when a template is built, its builder reads the layout and
 * fills the given root through BuildMap or BuildWave. A wave becomes a row of spawn points, each
 * with its data, trigger and spawner, and a map becomes scrolling layers of tiles with a parent
 * for waves on the second layer. MapController and the spawners later rely on the child order and
 * the references set here.
 */
#include "game/stage_content/map/LayoutTemplates.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "game/foundation/paths/PathCreator.h"
#include "game/stage_content/layouts/LayoutFiles.h"
#include "game/stage_content/map/Call_Data.h"
#include "game/stage_content/map/Call_Point.h"
#include "game/stage_content/map/MapController.h"
#include "game/stage_content/map/Spawner_Kinds.h"
#include "game/stage_content/map/Wave.h"

using engine::GameObject;

namespace {

// Every tile picture is stretched to this width, whatever the size of the picture itself.
constexpr float kScreenWidth = 10.8f;
constexpr int kMapTileOrder = -90;  // behind the play field

// The position is relative to the parent and the rotation is in degrees about z, so a child
// follows when its parent scrolls or turns.
GameObject& Child(const std::string& name, GameObject& parent, engine::Vector3 local, float degrees = 0) {
  GameObject& child = GameObject::Create(name, &parent.transform());
  child.transform().SetLocalPosition(local);
  child.transform().SetLocalEulerAngles({0, 0, degrees});
  return child;
}

// Builds depth first, so children keep the order of the layout; EnemySpawner::PlacementPoint picks
// them by that index. Unnamed children are called Point_0, Point_1 and so on, while the fallback
// name given by the caller serves the top node alone.
GameObject& BuildNode(const LayoutNode& node, GameObject& parent, const std::string& fallbackName) {
  GameObject& object = Child(node.name.empty() ? fallbackName : node.name, parent, node.localPosition(), node.rotation);
  for (std::size_t i = 0; i < node.children.size(); ++i)
    BuildNode(node.children[i], object, "Point_" + std::to_string(i));
  object.SetActive(node.active);
  return object;
}

void AddSpawner(GameObject& point, const SpawnPointLayout& layout) {
  switch (layout.kind) {
    case SpawnerKind::Spawner: point.AddComponent<Spawner>(); return;
    case SpawnerKind::Path_Spawner: point.AddComponent<Path_Spawner>(); return;
    case SpawnerKind::PointToPoint_Spawner: point.AddComponent<PointToPoint_Spawner>(); return;
    case SpawnerKind::Waypoints_Spawner: point.AddComponent<Waypoints_Spawner>(); return;
    case SpawnerKind::AirFree_Spawner: point.AddComponent<AirFree_Spawner>(); return;
    case SpawnerKind::PinMap_Spawner: point.AddComponent<PinMap_Spawner>(); return;
    case SpawnerKind::PinTerrain_Spawner: point.AddComponent<PinTerrain_Spawner>(); return;
    // The one kind with a setting of its own, copied from the layout as a plain number.
    case SpawnerKind::Rocket_Spawner:
      point.AddComponent<Rocket_Spawner>().typeRocket = static_cast<TypeRocket>(layout.typeRocket);
      return;
  }
}

// The path is kept around the point; the spawner moves it with the point before it is flown.
PathCreator& BuildPath(const std::vector<std::vector<float>>& points, GameObject& point) {
  PathCreator& creator = Child("Path", point, engine::Vector3::zero()).AddComponent<PathCreator>();
  // Drops whatever points a new component starts with, so the path holds the layout's points and
  // no others.
  creator.path.points.clear();
  for (const std::vector<float>& p : points) {
    const engine::Vector3 at = LayoutPoint(p);
    creator.path.points.push_back({at.x, at.y});
  }
  creator.center = {0, 0};
  return creator;
}

// Data comes first because the trigger refers to it. The point's active flag is set last, when all
// its components and children are in place.
void BuildSpawnPoint(const SpawnPointLayout& layout, GameObject& wave, int index) {
  GameObject& point = Child(layout.name.empty() ? "Point_" + std::to_string(index) : layout.name, wave,
                            LayoutPoint(layout.position), layout.rotation);
  Call_Data& data = point.AddComponent<Call_Data>();
  data.spawnType = layout.data.spawnType;
  data.listPrefabEnemies = layout.data.listPrefabEnemies;
  data.listBringItems = layout.data.listBringItems;
  data.ySpawn = layout.data.ySpawn;
  data.number = layout.data.number;
  data.rate = layout.data.rate;
  // Without this node the reference stays empty, and PlacementPoint then returns null for each
  // enemy. A node without children is itself the place for all of them.
  if (layout.parentPoints) data.parentPoints = BuildNode(*layout.parentPoints, point, "Points").transform();
  if (!layout.path.empty()) data.pathScript = BuildPath(layout.path, point);

  Call_Point& trigger = point.AddComponent<Call_Point>();
  trigger.dataScript = data;
  if (layout.warnings) {
    const GameObject& warnings = BuildNode(*layout.warnings, point, "Warnings");
    // Just the direct children of the node become warning points; the node itself adds its offset
    // but gets no mark.
    for (engine::Transform* mark : warnings.transform().children()) trigger.warningPoints.emplace_back(*mark);
  }
  AddSpawner(point, layout);
  point.SetActive(layout.active);
}

// Pads the index to two digits: index 3 with the name Enemy gives "Layer_03 (Enemy)", and index 12
// gives "Layer_12" with no extra zero.
std::string LayerName(std::size_t index, const std::string& name) {
  const std::string number = std::to_string(index);
  return "Layer_" + std::string(number.size() < 2 ? 1 : 0, '0') + number + " (" + name + ")";
}

}  // namespace

void BuildWave(GameObject& root, const WaveLayout& layout) {
  Wave& wave = root.AddComponent<Wave>();
  wave.indexWave = layout.indexWave;
  // Start and end are heights above the wave's own origin. A mark missing in the layout leaves the
  // reference empty, which differs from a mark at 0.
  if (layout.startPoint) wave.startPoint = Child("StartPoint", root, {0, *layout.startPoint, 0}).transform();
  if (layout.endPoint) wave.endPoint = Child("EndPoint", root, {0, *layout.endPoint, 0}).transform();
  for (std::size_t i = 0; i < layout.points.size(); ++i) BuildSpawnPoint(layout.points[i], root, static_cast<int>(i));
}

void BuildMap(GameObject& root, const MapLayout& layout) {
  MapController& map = root.AddComponent<MapController>();
  map.boostSpeed = layout.boostSpeed;
  map.bgLength = layout.bgLength;
  if (layout.waveList) {
    map.fixedWaves = layout.waveList->waves;
    map.fixedWaveFolder = layout.waveList->folder;
  }
  // The layers hang under one unscaled, unmoved parent; each of them is scrolled by itself.
  GameObject& moving = Child("Parent_Move", root, engine::Vector3::zero());
  for (std::size_t i = 0; i < layout.layers.size(); ++i) {
    const MapLayerLayout& layer = layout.layers[i];
    GameObject& object = Child(LayerName(i, layer.name), moving, {0, 0, layer.z});
    for (std::size_t k = 0; k < layer.tiles.size(); ++k) {
      // Tile k is centred at bgLength * k, so with a length of 20 the tiles sit at 0, 20 and 40
      // and touch without a gap.
      GameObject& tile = Child("Tile_" + std::to_string(k), object, {0, layout.bgLength * static_cast<float>(k), 0});
      // Each tile is its picture and, above it, the picture mirrored: every seam, inside a tile
      // or between two, joins the same edge of the pictures, so no seam shows as a band.
      for (const bool upper : {false, true}) {
        // With a bgLength of 20 the halves are centred at -5 and +5 and are 10 high, which fills
        // the tile from -10 to 10.
        GameObject& half = Child(upper ? "Upper" : "Lower", tile, {0, layout.bgLength / 4 * (upper ? 1.f : -1.f), 0});
        auto& sprite = half.AddComponent<engine::SpriteRenderer>(layer.tiles[k]);
        sprite.SetSize({kScreenWidth, layout.bgLength / 2});
        sprite.SetFlipY(upper);
        sprite.SetSortingOrder(kMapTileOrder);
      }
    }
    // Pushed in file order, and the order matters: index 1 is the enemy layer for the line that
    // makes the parent of the waves and again in MapController::Awake.
    map.allMoveLayers.push_back({object.transform(), layer.speed});
  }
  // The waves ride on the enemy layer, the second one.
  map.parentWaves = Child("Waves", map.allMoveLayers[1].parentLayer->gameObject(), engine::Vector3::zero()).transform();
}

void RegisterMapTemplates(const engine::Resources& resources) {
  for (const std::string& path : resources.ListTexts(kLayoutsFolder)) {
    if (IsMapLayoutPath(path)) {
      // The path is captured by value because the builder outlives the loop. The resources come
      // from the root's own world when the template is built, not from the reference passed in
      // here.
      engine::Resources::RegisterTemplate(path, [path](GameObject& root) {
        if (auto layout = ReadMapLayout(root.world().resources(), path)) BuildMap(root, *layout);
      });
    } else if (IsWaveLayoutPath(path)) {
      engine::Resources::RegisterTemplate(path, [path](GameObject& root) {
        if (auto layout = ReadWaveLayout(root.world().resources(), path)) BuildWave(root, *layout);
        else root.AddComponent<Wave>();
      });
    }
  }
}
