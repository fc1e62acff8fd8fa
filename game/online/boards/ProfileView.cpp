#include "game/online/boards/ProfileView.h"

#include <algorithm>
#include <optional>

#include "engine/anim/Animator.h"
#include "engine/core/Resources.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/time/MiddlePivotSort.h"
#include "game/hangar/ships/Player_Get_Datas.h"
#include "game/online/boards/Board_Profile.h"
#include "game/online/boards/OnlineTemplateParts.h"
#include "game/online/boards/Profile_Display.h"
#include "game/shop/catalogue/DataShopPack.h"
#include "game/upgrades/drones/DroneCatalogue.h"

namespace {

// The cells' grid: seven to a row.
constexpr int kColumns = 7;
constexpr float kCellStep = 1.25f;
constexpr float kCellScale = 0.8f;

struct Entry {
  int id;
  std::string sprite;
  float star;
};

// Ascending by rating: equal ratings keep no particular order.
void Sorted(std::vector<Entry>& items) {
  SortByMiddlePivot(items, 0, static_cast<int>(items.size()) - 1, [](const Entry& entry) { return entry.star; });
}

// The keys of a ship's or a drone's progress in the profile's integers.
struct CellKeys {
  const char* unlocked;
  const char* rank;
  const char* level;
};
constexpr CellKeys kShipKeys{"PlayerUnlocked", "PLAYER_RANK", "PLAYER_LEVEL"};
constexpr CellKeys kDroneKeys{"DroneUnlocked", "DroneRank", "DroneLevel"};

void ShowCells(const ProfileView& view, engine::GameObject& container, const std::vector<Entry>& entries,
               const ProfileStruct& profile, const CellKeys& keys, bool canBeLegend) {
  const std::vector<engine::Color>& rankTints = view.listColorRankStrings;
  const std::vector<int>& legends = Player_Get_Datas::listLegendaryPlayers;
  for (std::size_t k = 0; k < entries.size(); ++k) {
    Profile_Display* display = view.Cell(container, static_cast<int>(k));
    if (!display) continue;
    const Entry& entry = entries[k];
    const std::string id = std::to_string(entry.id);
    const bool unlocked = ProfileView::IntOf(profile.KeyInt, keys.unlocked + id) == 1;
    const int rank = unlocked ? ProfileView::IntOf(profile.KeyInt, keys.rank + id) : 0;
    const int level = unlocked ? ProfileView::IntOf(profile.KeyInt, keys.level + id) : 0;
    display->SetInfo(entry.sprite, unlocked, std::to_string(level));
    const bool legend = canBeLegend && std::find(legends.begin(), legends.end(), entry.id) != legends.end();
    const bool tinted = unlocked && rank >= 0 && rank < static_cast<int>(rankTints.size());
    display->SetStarAndRank(unlocked ? entry.star : -1, legend,
                            tinted ? rankTints[static_cast<std::size_t>(rank)] : engine::Color{0.3f, 0.3f, 0.3f, 1});
  }
}

}  // namespace

int ProfileView::IntOf(const IntTable& table, const std::string& key) {
  const int* value = table.Find(key);
  return value ? *value : 0;
}

std::string ProfileView::TextOf(const TextTable& table, const char* key) {
  const std::optional<std::string>* value = table.Find(key);
  return value && *value ? **value : std::string();
}

Profile_Display* ProfileView::Cell(engine::GameObject& container, int k) const {
  engine::Transform& cells = container.transform();
  if (cells.childCount() <= k) {
    const engine::Template* more = engine::Resources::TryLoad(Profile_Display::kTemplate);
    if (!more) return nullptr;
    while (cells.childCount() <= k) OnlineTemplateParts::Raise(*engine::Instantiate(*more, &cells), cellsInFront);
  }
  engine::GameObject& cell = cells.GetChild(k)->gameObject();
  cell.transform().SetLocalPosition({kCellStep * (static_cast<float>(k % kColumns) - (kColumns - 1) / 2.0f),
                                     -kCellStep * static_cast<float>(k / kColumns), 0});
  cell.transform().SetLocalScale({kCellScale, kCellScale, 1});
  cell.SetActive(true);
  return cell.GetComponent<Profile_Display>();
}

void ProfileView::HideCellsFrom(engine::GameObject& container, int k) {
  engine::Transform& cells = container.transform();
  for (int i = k; i < cells.childCount(); ++i) cells.GetChild(i)->gameObject().SetActive(false);
}

void ProfileView::ShowVipAndAvatar(const ProfileStruct& profile) const {
  const int level = GameDatas::GetVipLevel(IntOf(profile.ResourceDatas, "VipPoints"));
  if (textVipLvl) textVipLvl->SetText("VIP " + std::to_string(level));
  if (parentVipPlayers && parentVipPlayers->transform().childCount() > 0) {
    engine::Transform& figures = parentVipPlayers->transform();
    const int shown = std::clamp(level, 0, figures.childCount() - 1);
    for (int i = 0; i < figures.childCount(); ++i) figures.GetChild(i)->gameObject().SetActive(i == shown);
    if (shown != 0)
      if (auto* animator = figures.GetChild(shown)->gameObject().GetComponent<engine::anim::Animator>())
        animator->SetTrigger("Action");
  }
  const engine::Ref<DataShopPack>& pack = DataShopPack::instance();
  if (avatarRenderer && pack && !pack->listAvatars.empty()) {
    const int last = static_cast<int>(pack->listAvatars.size()) - 1;
    avatarRenderer->SetSprite(pack->listAvatars[static_cast<std::size_t>(std::clamp(IntOf(profile.KeyInt, "AvatarId"), 0, last))]);
  }
}

bool ProfileView::ShowNameAndId(const ProfileStruct& profile) const {
  if (!Board_Profile::FirstSignInGooglePlayGames()) return false;
  if (textUserName) textUserName->SetText(TextOf(profile.KeyString, "PlayerName"));
  if (textUserID) textUserID->SetText("ID: " + TextOf(profile.KeyString, "UserID"));
  return true;
}

void ProfileView::ShowCampaign(const ProfileStruct& profile) const {
  if (textStageTarget) textStageTarget->SetText(std::to_string(IntOf(profile.PlayerDatas, "StageTarget")));
  if (textStars) textStars->SetText(std::to_string(IntOf(profile.ResourceDatas, "StarCount")));
}

void ProfileView::ShowShipsAndDrones(const ProfileStruct& profile) const {
  std::vector<Entry> ships;
  for (const Player_Info& ship : Player_Get_Datas::listAllPlayers())
    if (ship.Actived) ships.push_back({ship.id, ship.Sprite.name, ship.Star});
  std::vector<Entry> drones;
  for (const DroneCatalogue::Player_Info& drone : DroneCatalogue::allPlayers())
    if (drone.Actived) drones.push_back({drone.id, drone.Sprite, drone.Star});
  Sorted(ships);
  Sorted(drones);
  if (parentShips) ShowCells(*this, *parentShips, ships, profile, kShipKeys, true);
  if (parentDrones) ShowCells(*this, *parentDrones, drones, profile, kDroneKeys, false);
}
