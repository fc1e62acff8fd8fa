#pragma once
// Where the wave templates of a run live: a folder path that the four-digit wave id follows.
#include <string>
#include <string_view>

inline constexpr std::string_view kWaves = "Datas/Maps/Waves/Wave_";
inline constexpr std::string_view kWavesEvade = "Datas/Maps/Waves_Branch_Evade/Wave_";
inline constexpr std::string_view kWavesProtect = "Datas/Maps/Waves_Branch_Protect/Wave_";
// The special-enemy branch waves are kept under "Rare" in the asset folder.
inline constexpr std::string_view kWavesSpecialEnemies = "Datas/Maps/Waves_Branch_RareEnemies/Wave_";
inline constexpr std::string_view kWavesHelp = "Datas/Maps/Waves_Branch_Help/Wave_";

// The folder of the branch stage `stageIndex`, by its kind (see BranchStageKind.h).
std::string BranchWaveFolder(int stageIndex);
// The folder of challenge `indexChallange`: "Datas/Maps/Waves_Challange{0}/Wave_".
std::string ChallangeWaveFolder(int indexChallange);
// The folder of the run's fixed wave list, by play mode.
std::string FixedListFolder();
