#pragma once
// The map and wave templates of "Datas/Maps", built from their JSON layouts. Registering makes
// every layout file under the asset folder a template under its own path; building it reads
// the file again, so a template always shows the file as it stands. A malformed file is one
// logged error naming the file and gives an empty template (a wave without points ends at
// once; a map without layers does not scroll).
namespace engine {
class GameObject;
class Resources;
}  // namespace engine
struct MapLayout;
struct WaveLayout;

void RegisterMapTemplates(const engine::Resources& resources);

// The objects of a layout under `root`.
void BuildWave(engine::GameObject& root, const WaveLayout& layout);
void BuildMap(engine::GameObject& root, const MapLayout& layout);
