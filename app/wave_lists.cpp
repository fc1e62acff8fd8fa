// Writes the generated wave-list rows into the asset folder, with the fixed seed:
//
//   wave_lists assets/Datas/Maps/WaveLists.json
#include <fstream>
#include <iostream>

#include "engine/services/json/Json.h"
#include "game/stage_content/tools/WaveListGenerator.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: wave_lists <output file>\n";
    return 2;
  }
  std::ofstream out(argv[1], std::ios::trunc);
  out << engine::ToJson(GenerateWaveLists(kWaveListSeed)) << '\n';
  if (!out) {
    std::cerr << "cannot write " << argv[1] << '\n';
    return 1;
  }
  return 0;
}
