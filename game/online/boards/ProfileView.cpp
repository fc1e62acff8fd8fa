/*
 * Fills the parts of a profile page from a ProfileStruct: name, VIP level, avatar, campaign
 * progress, arena icon, and the grids of ships and drones. Missing keys read as 0 or empty text,
 * so a sparse profile still shows. Layout belongs after the cells are filled, because it sizes a
 * section by its active cells and then fits the scrolled content to the sum. The arena level of
 * another player arrives later through a database read, and a shared counter drops answers that a
 * newer ShowCampaign call has overtaken.
 */
#include "game/online/boards/ProfileView.h"

#include <algorithm>
#include <optional>

#include "engine/anim/Animator.h"
#include "engine/core/Resources.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/arena/records/ArenaPaths.h"
#include "game/arena/records/ArenaRecords.h"
#include "game/foundation/debug/Debug.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/time/MiddlePivotSort.h"
#include "game/online/access/FirebaseDatabaseManager.h"
#include "game/online/access/OnlinePaths.h"
#include "game/online/boards/Board_Profile.h"
#include "game/online/boards/Profile_Display.h"
#include "game/records/arena/ArenaManager.h"
#include "game/records/bundles/DataShopPack.h"
#include "game/records/ships/Player_Get_Datas.h"
#include "game/ui/layout/GridLayoutManager.h"
#include "game/upgrades/drones/DroneCatalogue.h"

namespace {

// The cells' grid: seven to a row.
constexpr int kColumns = 7;
// The step places cells by hand in a container without a GridLayoutManager; the scale applies to
// cells in either kind.
constexpr float kCellStep = 1.25f;
constexpr float kCellScale = 0.8f;

// What ships and drones have in common for a cell. The star value is both the sort key and the
// rating shown.
struct Entry {
  int id;
  std::string sprite;
  float star;
};

// The icon of the level, clamped to the icons there are.
void ShowArenaLevel(const engine::Ref<engine::SpriteRenderer>& icon, const std::vector<engine::Sprite>& sprites,
                    int level) {
  // The empty check also protects the clamp, whose upper bound would be -1 for an empty list. With
  // ten icons, level 15 shows icon 9 and a negative level icon 0.
  if (!icon || sprites.empty()) return;
  icon->SetSprite(sprites[static_cast<std::size_t>(std::clamp(level, 0, static_cast<int>(sprites.size()) - 1))]);
}

// Ascending by rating: equal ratings keep no particular order.
void Sorted(std::vector<Entry>& items) {
  // The upper bound is inclusive, hence size - 1; for an empty list it is -1.
  SortByMiddlePivot(items, 0, static_cast<int>(items.size()) - 1, [](const Entry& entry) { return entry.star; });
}

// The keys of a ship's or a drone's progress in the profile's integers.
struct CellKeys {
  // Prefixes that the ship's or drone's id is appended to, as in "PlayerUnlocked" + "10001".
  const char* unlocked;
  const char* rank;
  const char* level;
};
constexpr CellKeys kShipKeys{"PlayerUnlocked", "PLAYER_RANK", "PLAYER_LEVEL"};
constexpr CellKeys kDroneKeys{"DroneUnlocked", "DroneRank", "DroneLevel"};

// Fills one cell per entry, in the order given, and looks up each entry's progress by its id.
// Where Cell yields nothing the entry is skipped.
void ShowCells(const ProfileView& view, engine::GameObject& container, const std::vector<Entry>& entries,
               const ProfileStruct& profile, const CellKeys& keys, bool canBeLegend) {
  const std::vector<engine::Color>& rankTints = view.listColorRankStrings;
  const std::vector<int>& legends = Player_Get_Datas::listLegendaryPlayers;
  for (std::size_t k = 0; k < entries.size(); ++k) {
    Profile_Display* display = view.Cell(container, static_cast<int>(k));
    if (!display) continue;
    const Entry& entry = entries[k];
    const std::string id = std::to_string(entry.id);
    // Unlocked means a stored value of exactly 1. For a locked entry the rank and level show as 0,
    // whatever the profile holds for them.
    const bool unlocked = ProfileView::IntOf(profile.KeyInt, keys.unlocked + id) == 1;
    const int rank = unlocked ? ProfileView::IntOf(profile.KeyInt, keys.rank + id) : 0;
    const int level = unlocked ? ProfileView::IntOf(profile.KeyInt, keys.level + id) : 0;
    display->SetInfo(entry.sprite, unlocked, std::to_string(level));
    const bool legend = canBeLegend && std::find(legends.begin(), legends.end(), entry.id) != legends.end();
    const bool tinted = unlocked && rank >= 0 && rank < static_cast<int>(rankTints.size());
    // A locked entry passes -1 in place of its rating, and grey stands in for the tint when it is
    // locked or its rank lies outside the tint list.
    display->SetStarAndRank(unlocked ? entry.star : -1, legend,
                            tinted ? rankTints[static_cast<std::size_t>(rank)] : engine::Color{0.3f, 0.3f, 0.3f, 1});
  }
}

}  // namespace

// A missing key and a stored 0 give the same answer.
int ProfileView::IntOf(const IntTable& table, const std::string& key) {
  const int* value = table.Find(key);
  return value ? *value : 0;
}

// Two things can be absent, the key and the text stored under it; both give an empty string.
std::string ProfileView::TextOf(const TextTable& table, const char* key) {
  const std::optional<std::string>* value = table.Find(key);
  return value && *value ? **value : std::string();
}

// Returns cell k of the container, active and scaled, adding cells until it exists: with seven
// present, k = 9 adds three. The result is null when the template cannot be loaded or the cell has
// no Profile_Display, so callers must check it.
Profile_Display* ProfileView::Cell(engine::GameObject& container, int k) const {
  engine::Transform& cells = container.transform();
  if (cells.childCount() <= k) {
    const engine::Template* more = engine::Resources::TryLoad(Profile_Display::kTemplate);
    if (!more) return nullptr;
    while (cells.childCount() <= k) {
      engine::GameObject* made = engine::Instantiate(*more, &cells);
      if (prepareCell) prepareCell(*made);
    }
  }
  engine::GameObject& cell = cells.GetChild(k)->gameObject();
  // A container with a grid is arranged later by Layout. Otherwise the row is centred on x = 0: k
  // = 9 is column 2 of row 1, which gives x = 1.25 * (2 - 3) = -1.25 and y = -1.25.
  if (!container.GetComponent<GridLayoutManager>())
    cell.transform().SetLocalPosition({kCellStep * (static_cast<float>(k % kColumns) - (kColumns - 1) / 2.0f),
                                       -kCellStep * static_cast<float>(k / kColumns), 0});
  cell.transform().SetLocalScale({kCellScale, kCellScale, 1});
  cell.SetActive(true);
  return cell.GetComponent<Profile_Display>();
}

// Hides surplus cells instead of destroying them, so Cell can reuse them for a fuller profile. A k
// past the last cell does nothing.
void ProfileView::HideCellsFrom(engine::GameObject& container, int k) {
  engine::Transform& cells = container.transform();
  for (int i = k; i < cells.childCount(); ++i) cells.GetChild(i)->gameObject().SetActive(false);
}

void ProfileView::ShowVipAndAvatar(const ProfileStruct& profile) const {
  const int level = GameDatas::GetVipLevel(IntOf(profile.ResourceDatas, "VipPoints"));
  if (textVipLvl) textVipLvl->SetText("VIP " + std::to_string(level));
  if (parentVipPlayers && parentVipPlayers->transform().childCount() > 0) {
    engine::Transform& figures = parentVipPlayers->transform();
    // The clamp needs at least one figure, which the condition above ensures. Levels beyond the
    // last figure show the last one.
    const int shown = std::clamp(level, 0, figures.childCount() - 1);
    for (int i = 0; i < figures.childCount(); ++i) figures.GetChild(i)->gameObject().SetActive(i == shown);
    // Figure 0 gets no animation. The trigger comes after the loop, when the chosen figure is
    // already active.
    if (shown != 0)
      if (auto* animator = figures.GetChild(shown)->gameObject().GetComponent<engine::anim::Animator>())
        animator->SetTrigger("Action");
  }
  const engine::Ref<DataShopPack>& pack = DataShopPack::instance();
  if (avatarRenderer && pack && !pack->listAvatars.empty()) {
    const int last = static_cast<int>(pack->listAvatars.size()) - 1;
    avatarRenderer->SetSprite(
        pack->listAvatars[static_cast<std::size_t>(std::clamp(IntOf(profile.KeyInt, "AvatarId"), 0, last))]);
  }
}

// Returns false and leaves both labels untouched when the sign-in check does not hold, so the
// caller can tell that nothing was written.
bool ProfileView::ShowNameAndId(const ProfileStruct& profile) const {
  if (!Board_Profile::FirstSignInGooglePlayGames()) return false;
  if (textUserName) textUserName->SetText(TextOf(profile.KeyString, "PlayerName"));
  if (textUserID) textUserID->SetText("ID: " + TextOf(profile.KeyString, "UserID"));
  return true;
}

void ProfileView::ShowCampaign(const ProfileStruct& profile, bool mine) const {
  if (textStageTarget) textStageTarget->SetText(std::to_string(IntOf(profile.PlayerDatas, "StageTarget")));
  if (textStars) textStars->SetText(std::to_string(IntOf(profile.ResourceDatas, "StarCount")));
  // Counted before the branch on mine, so that showing the own profile also outdates a read still
  // under way for another player.
  const int read = ++*arenaReads_;
  if (mine) return ShowArenaLevel(iconRankArena, rankArenaSprites, ArenaManager::MyRank());
  const std::string uid = TextOf(profile.KeyString, "UserID");
  // The id comes out of the profile's data, so it is checked before it becomes part of a database
  // path. One that does not qualify shows the first icon without a read.
  if (!OnlinePaths::IsAccountKey(uid)) return ShowArenaLevel(iconRankArena, rankArenaSprites, 0);
  FirebaseDatabaseManager::Instance()->DownloadDatabase(
      ArenaPaths::UserProfile(uid), [icon = iconRankArena, sprites = rankArenaSprites, reads = arenaReads_,
                                     read](std::optional<FirebaseDatabaseManager::Snapshot> node) {
        // A newer ShowCampaign call has taken over the icon, so this answer is dropped.
        if (*reads != read) return;
        // A failed read, an absent node and a value that does not parse as a record all lead to
        // level 0.
        const std::optional<ArenaUserProfile> record =
            node && node->Exists() ? ReadArenaProfile(node->Value()) : std::nullopt;
        ShowArenaLevel(icon, sprites, record ? record->arenaRank : 0);
      });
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

// Stacks the sections downward from -offset, fits each background to its rows of cells, then sizes
// and places the scrolled content. With firstKeepsPlace the first frame is not moved, though its
// height still counts for the next one. With an offset of 0.5 and heights 3 and 2, the tops lie at
// -0.5 and -4.
void ProfileView::Layout(bool firstKeepsPlace, bool jumpAgain) const {
  float y = -offset, previous = 0, sections = 0;
  for (std::size_t i = 0; i < allTabs.size(); ++i) {
    Profile_Tab* tab = allTabs[i].get();
    if (!tab || !tab->bgRenderer) continue;
    engine::Transform* frame = tab->bgRenderer->transform().parent();
    if (i > 0) y -= previous + offset;
    if (frame && (i > 0 || !firstKeepsPlace)) frame->SetLocalPosition({0, y, frame->localPosition().z});
    engine::SpriteRenderer& background = *tab->bgRenderer;
    // With no active cell the background keeps the height it already has, which is how the device
    // section holds its empty height.
    bool anyActive = false;
    if (tab->parentItems)
      for (const engine::Transform* cell : tab->parentItems->transform().children())
        anyActive = anyActive || cell->gameObject().activeSelf();
    if (anyActive) {
      if (auto* grid = tab->parentItems->GetComponent<GridLayoutManager>()) {
        const int rows = grid->UpdateGridLayout();
        // Height is both paddings plus the rows: 0.8 + 0.2 + 2 * 1.2 = 3.4 for two rows of 1.2.
        background.SetSize(
            {background.size().x, grid->padding.x + grid->padding.y + grid->cellSize.y * static_cast<float>(rows)});
      } else {
        Morvix::Utility::Debug::Log("Grid layout not found: " + tab->gameObject().name());
      }
    }
    // The background hangs from the frame: its top at the frame.
    background.transform().SetLocalPosition({0, -background.size().y / 2, background.transform().localPosition().z});
    previous = background.size().y;
    sections += previous;
  }
  scroll.SetBounds();
  scroll.ToOrigin(false);
  if (!boxContent || !scroll.boxBound) return;
  const engine::BoxCollider2D& bound = *scroll.boxBound;
  // Leaves one offset per section and two spare, but is at least as high as the visible area. Five
  // sections totalling 12 with an offset of 0.5 need 12 + 7 * 0.5 = 15.5.
  const float height = std::max(sections + static_cast<float>(allTabs.size() + 2) * offset, bound.size().y);
  boxContent->SetSize({boxContent->size().x, height});
  const engine::Transform* contentParent = boxContent->transform().parent();
  // The upper edge of the visible area, taken from world space to the content's parent by
  // subtracting the parent's y.
  const float top = bound.transform().position().y + bound.size().y / 2 + bound.offset().y -
                    (contentParent ? contentParent->position().y : 0);
  // The content is placed by its centre, so half its height below top brings its upper edge to the
  // edge of the visible area. The view's origin moves to the same y, and the sections hang down
  // from there.
  boxContent->transform().SetLocalPosition({0, top - height / 2, 0});
  if (parentView) {
    const engine::Vector3 at = parentView->transform().localPosition();
    parentView->transform().SetLocalPosition({at.x, top, at.z});
  }
  // The earlier jump ran before the content was resized and moved; this one repeats it with the
  // final geometry. It is not reached when the content or the bound is missing.
  if (jumpAgain) scroll.ToOrigin(false);
}
