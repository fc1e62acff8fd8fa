// The ship catalogue half of Player_Get_Datas: the asset, its lists, prices and card draws.
#include <limits>
#include <string>

#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/services/json/Json.h"
#include "game/foundation/debug/Debug.h"
#include "game/foundation/debug/RunState.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/foundation/time/MyLibrary.h"
#include "game/records/ships/Player_Get_Datas.h"
#include "game/records/ships/Player_Saved_Datas.h"
#include "game/ui/rewards/CardDraw.h"

namespace {

constexpr const char* kCataloguePath = "Datas/Players/Data_Players";

// One entry as the asset writes it; the picture by name.
struct PlayerInfoText {
  // Field names and defaults mirror Player_Info, except that the picture is text here;
  // LoadCatalogue turns it into a sprite.
  int id = 0;
  std::string Sprite;
  float Star = 0;
  bool Actived = false;
  static constexpr auto JsonFields() {
    return std::tuple{
        engine::JsonField{"id", &PlayerInfoText::id}, engine::JsonField{"Sprite", &PlayerInfoText::Sprite},
        engine::JsonField{"Star", &PlayerInfoText::Star}, engine::JsonField{"Actived", &PlayerInfoText::Actived}};
  }
};
struct DataPlayersText {
  std::vector<PlayerInfoText> allPlayers;
  static constexpr auto JsonFields() {
    return std::tuple{engine::JsonField{"allPlayers", &DataPlayersText::allPlayers}};
  }
};

// The asset doubles as the "already built" mark: while it is null the two lists are empty, and
// GetListPlayers fills all three together. Both lists keep the catalogue's order.
struct Catalogue {
  std::shared_ptr<const Data_Players> asset;
  std::vector<int> ids, activeIds;
};
Catalogue& Cache() { return foundation::RunState<Catalogue>(); }

// Never returns null: a failed read gives an empty catalogue, which GetListPlayers caches like a
// good one, so the read is not tried again while that cache lives.
std::shared_ptr<const Data_Players> LoadCatalogue() {
  auto catalogue = std::make_shared<Data_Players>();
  const engine::Resources& resources = engine::World::Current().resources();
  const std::optional<std::string> text =
      resources.HasText(kCataloguePath) ? resources.LoadText(kCataloguePath) : std::nullopt;
  // A missing text becomes an empty result, so it takes the same error branch as text that cannot
  // be parsed.
  engine::JsonResult<DataPlayersText> read =
      text ? engine::FromJson<DataPlayersText>(*text) : engine::JsonResult<DataPlayersText>{};
  if (!read) {
    Morvix::Utility::Debug::LogError(std::string("the ship catalogue \"") + kCataloguePath + "\" cannot be read");
    return catalogue;
  }
  for (const PlayerInfoText& entry : read.value->allPlayers)
    catalogue->allPlayers.push_back({entry.id, engine::Sprite::Named(entry.Sprite), entry.Star, entry.Actived});
  return catalogue;
}

// Builds the lists once.
const Catalogue& GetListPlayers() {
  Catalogue& cache = Cache();
  // Building again would append every id a second time.
  if (cache.asset) return cache;
  cache.asset = LoadCatalogue();
  for (const Player_Info& ship : cache.asset->allPlayers) {
    cache.ids.push_back(ship.id);
    if (ship.Actived) cache.activeIds.push_back(ship.id);
  }
  return cache;
}

// The entry of a per-ship table, nothing outside it.
template <typename T>
const T* ShipEntry(const Player_Get_Datas::PerShip<T>& table, int id) {
  // Ship 10001 has index 0; 10000 gives -1 and is turned away, as is any index from kShips up.
  const int index = id - Data_Players::kFirstId;
  return index >= 0 && index < Player_Get_Datas::kShips ? &table[static_cast<std::size_t>(index)] : nullptr;
}

}  // namespace

std::shared_ptr<const Data_Players> Player_Get_Datas::listPlayers() { return GetListPlayers().asset; }
// The reference points into the cached asset, so it must not be kept beyond the run state that
// owns it.
const std::vector<Player_Info>& Player_Get_Datas::listAllPlayers() { return GetListPlayers().asset->allPlayers; }
const std::vector<int>& Player_Get_Datas::GetListAllIdPlayers() { return GetListPlayers().ids; }
const std::vector<int>& Player_Get_Datas::GetListAllIdPlayerActived() { return GetListPlayers().activeIds; }

// Checks active ships only; a locked ship that is not offered in the hangar does not appear.
std::vector<int> Player_Get_Datas::GetAllShipNoUnlock() {
  std::vector<int> locked;
  for (int id : GetListAllIdPlayerActived())
    if (!Player_Saved_Datas::IsPlayerUnlocked(id)) locked.push_back(id);
  return locked;
}

// An empty active list also answers true.
bool Player_Get_Datas::IsUnlockedAll() { return GetAllShipNoUnlock().empty(); }

// With `unlocked` false the candidates are all active ships, locked and unlocked alike; with true,
// only the unlocked ones.
std::vector<Cards> Player_Get_Datas::GetListCards(int number, int count, bool unlocked) {
  std::vector<int> candidates;
  for (int id : GetListAllIdPlayerActived())
    if (!unlocked || Player_Saved_Datas::IsPlayerUnlocked(id)) candidates.push_back(id);
  return DrawCards(std::move(candidates), number, count);
}

int Player_Get_Datas::GetRandomPlayerCard(bool /*unlocked*/) {
  const std::vector<int>& active = GetListAllIdPlayerActived();
  // Without this, an empty active list would be indexed below; the first ship's id stands in.
  if (listAllPlayers().empty() || active.empty()) return Data_Players::kFirstId;
  // The upper bound must be exclusive, since size() itself is no valid index.
  return active[static_cast<std::size_t>(engine::Random::Global().Range(0, static_cast<int>(active.size())))];
}

int Player_Get_Datas::GetCostUnlockPlayer(int id) {
  const int* cost = ShipEntry(PlayerCosts, id);
  // An id outside the table costs 0, which a caller cannot tell from a table entry of 0.
  return cost ? *cost : 0;
}

double Player_Get_Datas::GetTimeStarUnlocks(int id) {
  const int* seconds = ShipEntry(PlayerTimeStars, id);
  return seconds ? *seconds : 0;
}

// The star price depends on the ship's wait and on the IsOpenBoardPlayer flag. With a wait of 100
// seconds, 40 elapsed leaves 60 and gives the table's price; 100 elapsed leaves 0 and gives the
// largest int while the flag is set, the table's price while it is not.
int Player_Get_Datas::GetCostStarUnlockPlayer(int id) {
  const int* cost = ShipEntry(PlayerStarCosts, id);
  // Leaves before the saved time is read or changed, so ships without a star price never touch it.
  if (!cost || *cost == 0) return 0;
  const std::string key = "TIME_UNLOCK_BY_STAR_" + std::to_string(id);
  double elapsed = MyLibrary::GetTotalSecondsTravelTime(key);
  // A negative elapsed time restarts the saved time and counts as 0, so the whole wait applies
  // again. This happens only with the flag set; otherwise the negative value just lengthens the
  // remainder below.
  if (elapsed < 0 && IsOpenBoardPlayer()) {
    MyLibrary::UpdateSystemTimeSaved(key);
    elapsed = 0;
  }
  if (GetTimeStarUnlocks(id) - elapsed > 0) return *cost;
  // The largest int is a marker more than a price: adding to it would overflow.
  return IsOpenBoardPlayer() ? std::numeric_limits<int>::max() : *cost;
}

// Stored as 0 or 1; a missing key reads as false.
bool Player_Get_Datas::IsOpenBoardPlayer() { return PlayerPreferences::GetInt("IsOpenBoardPlayer", 0) == 1; }
void Player_Get_Datas::SetIsOpenBoardPlayer(bool value) {
  PlayerPreferences::SetInt("IsOpenBoardPlayer", value ? 1 : 0);
}
