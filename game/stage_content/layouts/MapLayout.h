#pragma once
// The JSON form of a map template ("Datas/Maps/Terrains/Map-0003" and the other map folders).
//
//   {
//     "layers": [
//       {"name": "Background", "z": 25, "speed": 0.2, "tiles": ["Map_Space_0", "Map_Space_1"]},
//       {"name": "Enemy", "z": 7, "speed": 1}
//     ],
//     "boostSpeed": 1, "bgLength": 25,
//     "waveList": {"folder": "Datas/Maps/Waves/Wave_", "waves": [25, 9010]}
//   }
//
// `layers` are the scrolling layers in order: the first is the background, whose tiles (one
// sprite each, `bgLength` high, stacked upwards from the origin) recycle into an endless
// strip; the second is the enemy layer that carries the waves. Without `waveList` the map
// plays the wave list of the run's play mode from the wave tables; with it, the map plays
// that fixed list from that folder.
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/services/json/JsonField.h"
#include "game/stage_content/layouts/LayoutResult.h"

struct MapLayerLayout {
  std::string name;
  float z = 0;
  float speed = 0;  // units per second at map speed 1
  std::vector<std::string> tiles;

  static constexpr auto JsonFields() {
    return std::tuple{engine::JsonField{"name", &MapLayerLayout::name}, engine::JsonField{"z", &MapLayerLayout::z},
                      engine::JsonField{"speed", &MapLayerLayout::speed},
                      engine::JsonField{"tiles", &MapLayerLayout::tiles}};
  }
};

struct MapWaveList {
  std::string folder = "Datas/Maps/Waves/Wave_";
  std::vector<int> waves;

  static constexpr auto JsonFields() {
    return std::tuple{engine::JsonField{"folder", &MapWaveList::folder},
                      engine::JsonField{"waves", &MapWaveList::waves}};
  }
};

struct MapLayout {
  std::vector<MapLayerLayout> layers;
  float boostSpeed = 1;
  float bgLength = 25;
  std::optional<MapWaveList> waveList;

  static constexpr auto JsonFields() {
    return std::tuple{
        engine::JsonField{"layers", &MapLayout::layers}, engine::JsonField{"boostSpeed", &MapLayout::boostSpeed},
        engine::JsonField{"bgLength", &MapLayout::bgLength}, engine::JsonField{"waveList", &MapLayout::waveList}};
  }
};

// Reads a map layout; a map needs its background and enemy layers.
LayoutResult<MapLayout> ParseMapLayout(std::string_view text);
