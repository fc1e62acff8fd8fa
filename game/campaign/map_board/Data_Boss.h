#pragma once
// The boss pictures of the campaign map, read once from "Datas/Maps/BossSprites": one entry
// per boss wave, {idWave, Sprite} with the picture's name.
#include <string>
#include <vector>

struct Boss_Info {
  int idWave = 0;
  std::string Sprite;
};

struct Data_Boss {
  static constexpr const char* kPath = "Datas/Maps/BossSprites";
  std::vector<Boss_Info> allBosses;

  // The file's entries; none (with an error logged) when it is missing or unreadable.
  static Data_Boss Load();
  // The picture of the first entry for `idWave`; empty when none.
  std::string SpriteOf(int idWave) const;
};

// The picture of each main node of `nodes`: the boss and mini-boss nodes (0 and every index
// ending in 4 or 9) take the boss waves in order, each the picture of its wave (empty when the
// data has none, or the waves have run out); other nodes empty.
std::vector<std::string> BossPictures(const Data_Boss& data, const std::vector<int>& bossWaves, int nodes);
