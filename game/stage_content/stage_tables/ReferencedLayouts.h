#pragma once
// Every map and wave layout the game can ask for, by resource path: the waves of every list
// the wave tables give (each in the folder its mode reads it from), both boss series and the
// ordinary series in full, and the maps the stage loads per play mode. The layout tool writes
// what is missing of them; a test checks that each one reads.
//
//   for (const WaveReference& wave : ReferencedWaves()) Check(wave.path());
#include <string>
#include <string_view>
#include <vector>

inline constexpr std::string_view kMapsTerrains = "Datas/Maps/Terrains/Map-";
inline constexpr std::string_view kMapsBranch = "Datas/Maps/Terrains_Branch/Map-";
inline constexpr std::string_view kMapsFightBosses = "Datas/Maps/Map_FightBosses/Map-";
inline constexpr std::string_view kMapsChallange = "Datas/Maps/Map_Challange/Map-";
inline constexpr std::string_view kMapsTryPlayer = "Datas/Maps/Map_TryPlayer/Map-";
// The challenge, survival, arena, match and try-out maps are drawn from 0000 to 0009.
inline constexpr int kRandomMaps = 10;

struct WaveReference {
  std::string folder;  // "Datas/Maps/Waves_Branch_Evade/Wave_"
  int id = 0;

  std::string path() const;  // the folder and the id in four digits
  bool operator<(const WaveReference& other) const;
  bool operator==(const WaveReference& other) const = default;
};

// Sorted by path, each once. Reads the wave tables; the play settings are left as they were.
std::vector<WaveReference> ReferencedWaves();
// Sorted, each once.
std::vector<std::string> ReferencedMaps();
