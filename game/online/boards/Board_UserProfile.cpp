#include "game/online/boards/Board_UserProfile.h"

#include <algorithm>
#include <utility>

#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "game/foundation/debug/RunState.h"
#include "game/foundation/events/EventDispatcherExtension.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/foundation/store/DataUser.h"
#include "game/foundation/store/GameDatas.h"
#include "game/hangar/ships/Player_Get_Datas.h"
#include "game/ui/templates/PooledMarks.h"
#include "game/online/boards/Profile_Display.h"
#include "game/online/face/UserProfileRoute.h"
#include "game/ui/boards/BoardEvent.h"
#include "game/upgrades/drones/DroneCatalogue.h"

namespace {

struct ProfileBoardStatics {
  std::function<void()> exitEvent;
};
ProfileBoardStatics& Statics() { return foundation::RunState<ProfileBoardStatics>(); }

// The cells' grid: seven to a row.
constexpr int kColumns = 7;
constexpr float kCellStep = 1.25f;
constexpr float kCellScale = 0.8f;

int IntOf(const IntTable& table, const std::string& key) {
  const int* value = table.Find(key);
  return value ? *value : 0;
}

std::string TextOf(const TextTable& table, const char* key) {
  const std::optional<std::string>* value = table.Find(key);
  return value && *value ? **value : std::string();
}

// Ascending by rating, a middle-pivot quicksort: equal ratings keep no particular order.
template <class T>
void SortByStar(std::vector<T>& items, int l, int r) {
  int i = l, j = r;
  const float pivot = items[static_cast<std::size_t>((l + r) / 2)].star;
  while (i <= j) {
    while (items[static_cast<std::size_t>(i)].star < pivot) ++i;
    while (pivot < items[static_cast<std::size_t>(j)].star) --j;
    if (i <= j) std::swap(items[static_cast<std::size_t>(i++)], items[static_cast<std::size_t>(j--)]);
  }
  if (l < j) SortByStar(items, l, j);
  if (i < r) SortByStar(items, i, r);
}

template <class T>
void Sorted(std::vector<T>& items) {
  if (items.size() > 1) SortByStar(items, 0, static_cast<int>(items.size()) - 1);
}

}  // namespace

BoardID& Board_UserProfile::backBoard() { return UserProfileRoute::backBoard(); }
std::function<void()>& Board_UserProfile::exitEvent() { return Statics().exitEvent; }

void Board_UserProfile::OpenBoard() { gameObject().SetActive(true); }

void Board_UserProfile::CloseBoard() {
  if (const std::function<void()> event = exitEvent()) event();
  gameObject().SetActive(false);
}

void Board_UserProfile::Escape() {
  if (popupProfile && popupProfile->gameObject().activeSelf()) {
    popupProfile->gameObject().SetActive(false);
    return GetUserProfile();
  }
  OnPressedButtonBack();
}

void Board_UserProfile::OnEnable() {
  const bool apple = engine::World::Current().app().platform == engine::PlatformKind::IPhone;
  if (textSignIn) textSignIn->SetText(language::LanguageManager::GetText(apple ? "txt_signingamecenter" : "txt_signingoogle"));
  GetUserProfile();
}

void Board_UserProfile::OnDisable() { Board_Profile::exitCallback() = {}; }

void Board_UserProfile::OnPressedButtonBack() {
  EventDispatcherExtension::PostEvent(*this, EventID::OpenBoard, BoardEvent(backBoard(), LoadBoardMode::Single));
  EventDispatcherExtension::PostEvent(*this, EventID::CloseBoard, BoardID::BoardUserProfile);
  backBoard() = BoardID::BoardHome;
}

void Board_UserProfile::OnPressedButtonBackupRestore() {
  if (!popupProfile) return;
  popupProfile->gameObject().SetActive(true);
  Board_Profile::exitCallback() = [self = engine::Ref<Board_UserProfile>(this)] {
    if (Board_UserProfile* board = self.get(); board && board->gameObject().activeInHierarchy()) board->GetUserProfile();
  };
}

void Board_UserProfile::CopyToClipboard() {
  Board_Profile::SetClipboard(DataUser::userID().value_or(""));
  const engine::Camera* camera = engine::Camera::main();
  const float halfHeight = camera ? camera->orthographicSize() : 0;
  PooledMarks::ShowFloatingText("Copied!", {0, 8 - halfHeight, transform().position().z - 1}, engine::Color{0, 1, 1, 1});
}

void Board_UserProfile::GetUserProfile(const std::string& uid) {
  isMine = uid.empty();
  if (isMine) {
    ProfileStruct own;
    own.GetDataFromDisk();
    return Show(own);
  }
  Board_Profile::GetProfile(uid, [self = engine::Ref<Board_UserProfile>(this)](std::optional<ProfileStruct> profile) {
    if (Board_UserProfile* board = self.get()) board->Show(profile);
  });
}

void Board_UserProfile::Show(const std::optional<ProfileStruct>& profile) {
  if (!profile) return;
  ShowIdentity(*profile);
  if (textStageTarget) textStageTarget->SetText(std::to_string(IntOf(profile->PlayerDatas, "StageTarget")));
  if (textStars) textStars->SetText(std::to_string(IntOf(profile->ResourceDatas, "StarCount")));

  std::vector<Entry> ships;
  for (const Player_Info& ship : Player_Get_Datas::listAllPlayers())
    if (ship.Actived) ships.push_back({ship.id, ship.Sprite.name, ship.Star});
  std::vector<Entry> drones;
  for (const DroneCatalogue::Player_Info& drone : DroneCatalogue::allPlayers())
    if (drone.Actived) drones.push_back({drone.id, drone.Sprite, drone.Star});
  Sorted(ships);
  Sorted(drones);
  if (parentShips) ShowCells(*parentShips, ships, *profile, false);
  if (parentDrones) ShowCells(*parentDrones, drones, *profile, true);
}

void Board_UserProfile::ShowIdentity(const ProfileStruct& profile) {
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
  const bool signedIn = Board_Profile::FirstSignInGooglePlayGames();
  if (signedIn) {
    if (textUserName) textUserName->SetText(TextOf(profile.KeyString, "PlayerName"));
    if (textUserID) textUserID->SetText("ID: " + TextOf(profile.KeyString, "UserID"));
    if (textSignIn) textSignIn->SetText({});
  }
  if (parentSignIn) parentSignIn->SetActive(!signedIn);
  if (btnName) btnName->SetActive(signedIn);
  if (btnId) btnId->SetActive(signedIn);
}

void Board_UserProfile::ShowCells(engine::GameObject& container, const std::vector<Entry>& entries,
                                  const ProfileStruct& profile, bool drones) {
  engine::Transform& cells = container.transform();
  const engine::Template* more = engine::Resources::TryLoad(Profile_Display::kTemplate);
  const std::vector<int>& legends = Player_Get_Datas::listLegendaryPlayers;
  for (std::size_t k = 0; k < entries.size(); ++k) {
    const int index = static_cast<int>(k);
    if (cells.childCount() <= index) {
      if (!more) return;
      engine::Instantiate(*more, &cells);
    }
    engine::GameObject& cell = cells.GetChild(index)->gameObject();
    cell.transform().SetLocalPosition({kCellStep * (static_cast<float>(index % kColumns) - (kColumns - 1) / 2.0f),
                                       -kCellStep * static_cast<float>(index / kColumns), 0});
    cell.transform().SetLocalScale({kCellScale, kCellScale, 1});
    cell.SetActive(true);
    auto* display = cell.GetComponent<Profile_Display>();
    if (!display) continue;
    const Entry& entry = entries[k];
    const std::string id = std::to_string(entry.id);
    const bool unlocked = IntOf(profile.KeyInt, (drones ? "DroneUnlocked" : "PlayerUnlocked") + id) == 1;
    const int rank = unlocked ? IntOf(profile.KeyInt, (drones ? "DroneRank" : "PLAYER_RANK") + id) : 0;
    const int level = unlocked ? IntOf(profile.KeyInt, (drones ? "DroneLevel" : "PLAYER_LEVEL") + id) : 0;
    display->SetInfo(entry.sprite, unlocked, std::to_string(level));
    const bool legend = !drones && std::find(legends.begin(), legends.end(), entry.id) != legends.end();
    const bool tinted = unlocked && rank >= 0 && rank < static_cast<int>(listColorRankStrings.size());
    display->SetStarAndRank(unlocked ? entry.star : -1, legend,
                            tinted ? listColorRankStrings[static_cast<std::size_t>(rank)] : engine::Color{0.3f, 0.3f, 0.3f, 1});
  }
}
