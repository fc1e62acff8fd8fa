/*
 * Turns a JSON list of boss waves into picture names and deals them out to the map's boss nodes.
 * Load fills the list, and BossPictures walks the nodes in order, asking SpriteOf for the wave
 * whose turn it is. A failed load leaves the list empty, so later lookups give empty names.
 */
#include "game/campaign/map_board/Data_Boss.h"

#include <algorithm>
#include <optional>
#include <tuple>

#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/services/json/Json.h"
#include "game/foundation/debug/Debug.h"

namespace {

struct BossInfoText {
  int idWave = 0;
  std::string Sprite;
  static constexpr auto JsonFields() {
    return std::tuple{engine::JsonField{"idWave", &BossInfoText::idWave},
                      engine::JsonField{"Sprite", &BossInfoText::Sprite}};
  }
};

struct DataBossText {
  std::vector<BossInfoText> allBosses;
  static constexpr auto JsonFields() { return std::tuple{engine::JsonField{"allBosses", &DataBossText::allBosses}}; }
};

// Index 0 needs its own test because it ends in neither 4 nor 9.
bool IsBossNode(int index) { return index == 0 || index % 10 == 4 || index % 10 == 9; }

}  // namespace

Data_Boss Data_Boss::Load() {
  Data_Boss data;
  const engine::Resources& resources = engine::World::Current().resources();
  // A missing file becomes an empty optional, so it meets unreadable JSON in the one error branch
  // below.
  const std::optional<std::string> text = resources.HasText(kPath) ? resources.LoadText(kPath) : std::nullopt;
  engine::JsonResult<DataBossText> read =
      text ? engine::FromJson<DataBossText>(*text) : engine::JsonResult<DataBossText>{};
  if (!read) {
    Morvix::Utility::Debug::LogError(std::string("the boss pictures \"") + kPath + "\" cannot be read");
    return data;
  }
  for (const BossInfoText& entry : read.value->allBosses) data.allBosses.push_back({entry.idWave, entry.Sprite});
  return data;
}

std::string Data_Boss::SpriteOf(int idWave) const {
  for (const Boss_Info& boss : allBosses)
    if (boss.idWave == idWave) return boss.Sprite;
  return {};
}

std::vector<std::string> BossPictures(const Data_Boss& data, const std::vector<int>& bossWaves, int nodes) {
  // A negative count must become 0 first; cast directly to size_t it would ask for an enormous
  // vector.
  std::vector<std::string> pictures(static_cast<std::size_t>(std::max(nodes, 0)));
  std::size_t wave = 0;
  for (int index = 0; index < nodes && wave < bossWaves.size(); ++index)
    if (IsBossNode(index)) pictures[static_cast<std::size_t>(index)] = data.SpriteOf(bossWaves[wave++]);
  return pictures;
}
