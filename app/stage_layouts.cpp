// Writes a layout for every map and wave the game can ask for that the asset folder does not
// hold yet, from the pattern families of LayoutPatterns.h with the fixed seed, one compact
// file each, and prints what it wrote per folder:
//
//   stage_layouts assets
//
// Files already there, hand-made or written before, stay as they are; delete a file to have
// it written anew. The game only reads the files; it never runs this tool.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <string>

#include "app/LayoutPatterns.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/services/json/Json.h"
#include "game/stage_content/stage_tables/ReferencedLayouts.h"

namespace {

using engine::JsonValue;

// Leaves out the members that read back as they are when left out.
void DropDefaults(JsonValue& object, const JsonValue& defaults) {
  for (auto it = object.begin(); it != object.end();) {
    const auto standard = defaults.find(it.key());
    const bool drop =
        it->is_null() || (it->is_array() && it->empty()) || (standard != defaults.end() && *standard == *it);
    it = drop ? object.erase(it) : std::next(it);
  }
}

void CompactNode(JsonValue& node) {
  DropDefaults(node, engine::ToJsonValue(LayoutNode{}));
  if (node.contains("children"))
    for (JsonValue& child : node["children"]) CompactNode(child);
}

JsonValue Compact(const WaveLayout& wave) {
  JsonValue json = engine::ToJsonValue(wave);
  DropDefaults(json, JsonValue::object());  // nulls only: the id always stands
  const JsonValue point = engine::ToJsonValue(SpawnPointLayout{});
  for (JsonValue& p : json["points"]) {
    DropDefaults(p, point);
    if (p.contains("data")) DropDefaults(p["data"], engine::ToJsonValue(CallDataLayout{}));
    for (const char* node : {"parentPoints", "warnings"})
      if (p.contains(node)) CompactNode(p[node]);
  }
  return json;
}

JsonValue Compact(const MapLayout& map) {
  JsonValue json = engine::ToJsonValue(map);
  DropDefaults(json, JsonValue::object());
  for (JsonValue& layer : json["layers"]) DropDefaults(layer, engine::ToJsonValue(MapLayerLayout{}));
  return json;
}

struct FolderCount {
  int referenced = 0;
  int written = 0;
};

class LayoutWriter {
 public:
  explicit LayoutWriter(std::filesystem::path root) : root_(std::move(root)) { world_.resources().SetAssetRoot(root_); }

  // Writes the layout that `make` gives unless the folder already holds `path`.
  template <class Make>
  bool Offer(const std::string& path, Make make) {
    FolderCount& count = counts_[path.substr(0, path.find_last_of('/'))];
    count.referenced += 1;
    if (world_.resources().HasText(path)) return true;
    const std::filesystem::path file = root_ / (path + ".json");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::trunc);
    out << engine::WriteJsonText(Compact(make())) << '\n';
    if (!out) {
      std::cerr << "cannot write " << file << '\n';
      return false;
    }
    count.written += 1;
    return true;
  }

  void Report() const {
    for (const auto& [folder, count] : counts_)
      std::cout << folder << ": " << count.referenced << " referenced, " << count.written << " written\n";
  }

 private:
  engine::World world_;  // the wave tables read the wave lists through its resources
  std::filesystem::path root_;
  std::map<std::string, FolderCount> counts_;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: stage_layouts <asset folder>\n";
    return 2;
  }
  LayoutWriter writer(argv[1]);
  bool ok = true;
  for (const WaveReference& wave : ReferencedWaves())
    ok = writer.Offer(wave.path(), [&] { return GenerateWave(wave.folder, wave.id, kLayoutSeed); }) && ok;
  for (const std::string& map : ReferencedMaps()) ok = writer.Offer(map, [&] { return GenerateMap(map); }) && ok;
  writer.Report();
  return ok ? 0 : 1;
}
