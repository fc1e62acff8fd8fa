/*
 * Shows a player's profile in a popup and sends reports about that player. SetProfile stores the
 * id and starts a routine that waits for the database when an id is given, then loads the profile:
 * the own one from disk, another's through Board_Profile. Show passes the result to the view and
 * to the sections for tech, drop items and devices. idTest is the shared key: it filters late
 * answers and names the account a report goes to. The daily report count lives in the player
 * preferences, so it outlasts the popup.
 */
#include "game/online/boards/Popup_Profile.h"

#include <algorithm>
#include <optional>

#include "engine/core/Show.h"
#include "engine/core/World.h"
#include "game/foundation/debug/Debug.h"
#include "game/foundation/debug/LogText.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/foundation/store/DataUser.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/foundation/time/MyLibrary.h"
#include "game/online/access/FirebaseDatabaseManager.h"
#include "game/online/access/ReportData.h"
#include "game/online/boards/Board_Profile.h"
#include "game/online/boards/Profile_Display.h"
#include "game/records/bundles/DataShopPack.h"
#include "game/records/devices/Device_Saved_Data.h"
#include "game/records/items/Board_Items.h"
#include "game/records/ships/Player_Get_Datas.h"
#include "game/records/tech/Tech_Datas.h"
#include "game/records/tech/Tech_Talent.h"
#include "game/upgrades/drop_items_board/Tab_Item.h"

namespace {

using Morvix::Utility::Debug;

constexpr int kDeviceSlots = 4;
constexpr int kDropItemStats = 5;

std::string Text(const char* key) { return language::LanguageManager::GetText(key); }

}  // namespace

int Popup_Profile::CountDailyReport() { return PlayerPreferences::GetInt("COUNT_DAILY_REPORT", 0); }
void Popup_Profile::SetCountDailyReport(int count) { PlayerPreferences::SetInt("COUNT_DAILY_REPORT", count); }

// Notices left open when the popup was closed are hidden, so they do not come back with the next
// profile.
void Popup_Profile::OnEnable() {
  for (const engine::Ref<Popup_Notices>& notice : {popupNetwork, popupReport, popupReportResuft})
    if (notice) notice->gameObject().SetActive(false);
}

void Popup_Profile::SetProfile(const std::string& id) {
  gameObject().SetActive(true);
  // Must be set before the routine starts, since Opening reads it and answers are compared with
  // it.
  idTest = id;
  StartRoutine(Opening());
}

engine::Routine Popup_Profile::Opening() {
  ShowReportCount();
  // An empty id means the own profile, which is read from disk and needs no connection.
  if (!idTest.empty()) {
    engine::WaitUntil reachable{[] { return FirebaseDatabaseManager::CanActive(); }};
    co_await reachable;
  }
  GetUserProfile(idTest);
}

void Popup_Profile::ShowReportCount() {
  // Shows the reports left, not those sent: were the limit 5, two sent reports would give "3/5".
  if (textReportCount)
    textReportCount->SetText(std::to_string(kReportsPerDay - CountDailyReport()) + "/" +
                             std::to_string(kReportsPerDay));
}

void Popup_Profile::GetUserProfile(const std::string& uid) {
  // With nobody signed in the fallback is an empty text, which a non-empty uid cannot equal, so
  // such a profile is treated as another player's.
  if (uid.empty() || uid == DataUser::userID().value_or("")) {
    isMine = true;
    ProfileStruct own;
    own.GetDataFromDisk();
    Show(own);
    engine::Show(btnReport, false);
    return Debug::Log("MINE");
  }
  Debug::Log("OTHER:" + uid);
  isMine = false;
  // An answer for an earlier opening is dropped: the shown profile is the one a report goes to.
  Board_Profile::GetProfile(uid, [self = engine::Ref<Popup_Profile>(this), uid](std::optional<ProfileStruct> profile) {
    // The popup may be gone when the answer arrives, so the reference is tested before idTest is
    // read.
    if (Popup_Profile* popup = self.get(); popup && popup->idTest == uid) popup->Show(profile);
  });
  engine::Show(btnReport, CountDailyReport() < kReportsPerDay);
}

void Popup_Profile::Show(const std::optional<ProfileStruct>& profile) {
  engine::Show(noProfile, !profile);
  engine::Show(view.parentView, profile.has_value());
  engine::Show(view.parentVipPlayers, profile.has_value());
  // Without a profile the sections are left unfilled; their parent was hidden above, so old
  // contents do not show.
  if (!profile) {
    if (view.textUserName) view.textUserName->SetText("???");
    return;
  }
  view.ShowVipAndAvatar(*profile);
  view.ShowNameAndId(*profile);
  view.ShowCampaign(*profile, isMine);
  ShowTechLab(*profile);
  view.ShowShipsAndDrones(*profile);
  ShowDropItems(*profile);
  ShowDevices(*profile);
  // Layout comes last, once the sections have their cells.
  view.Layout(true, false);
}

void Popup_Profile::ShowTechLab(const ProfileStruct& profile) const {
  const int lab = ProfileView::IntOf(profile.KeyInt, "TECHLAB_LV");
  // Levels are stored from 0 and shown from 1, so a stored 4 reads as 5; the maximum is raised
  // likewise.
  if (textTechLabLvl)
    textTechLabLvl->SetText(Morvix::Utility::FormatText(
        "{0}: <color=#FF9C1C>{1}/{2}</color>",
        {Text("txt_techlablvl"), std::to_string(lab + 1), std::to_string(Tech_Datas::MAX_LV_TECHLAB + 1)}));
  if (!parentTechLab) return;
  const int vipLevel = GameDatas::GetVipLevel(ProfileView::IntOf(profile.ResourceDatas, "VipPoints"));
  const std::vector<TalentSort> talents = Tech_Talent::allTalentSort();
  for (int i = 0; i < Tech_Datas::NumberTechStats(); ++i) {
    const bool talent = i >= Tech_Talent::startIndex;
    const std::size_t talentAt = static_cast<std::size_t>(i - Tech_Talent::startIndex);
    if (talent && talentAt >= talents.size()) break;
    // Below startIndex the loop index is the stat itself; from there on it is a place in the
    // sorted talents. Were startIndex 12, index 14 would take talents[2].
    const int stat = talent ? talents[talentAt].indexTalent : i;
    const int points = ProfileView::IntOf(profile.KeyInt, "PlayerStatPoints" + std::to_string(stat));
    // Talents open by the profile's VIP level. An ordinary stat is open when its unlock cost is
    // below 1, it has a point, or its unlock flag is 1.
    const bool open = talent ? Tech_Talent::IsUnlocked(stat, vipLevel)
                             : Tech_Datas::CostUnlockStats[static_cast<std::size_t>(stat)] < 1 || points >= 1 ||
                                   ProfileView::IntOf(profile.KeyInt, "STAT_UNLOCKED" + std::to_string(stat)) == 1;
    Profile_Display* cell = view.Cell(*parentTechLab, i);
    if (!cell) continue;
    const std::string picture = stat >= 0 && stat < static_cast<int>(allTechSprites.size())
                                    ? allTechSprites[static_cast<std::size_t>(stat)]
                                    : "";
    // Ten points make one level, capped by the lab: 25 points give 3, but a stored lab level of 1
    // limits that to 2.
    cell->SetInfo(picture, open, "Lvl " + std::to_string(std::min(points / 10 + 1, lab + 1)));
  }
}

void Popup_Profile::ShowDropItems(const ProfileStruct& profile) const {
  if (!parentDropItems) return;
  const std::vector<ItemSprites>& items = Data_Items();
  for (std::size_t a = 0; a < items.size(); ++a) {
    const int index = static_cast<int>(a);
    // Normal items are numbered from 1 and the rest from 101. Were there 10 normal ones, index 9
    // would be item 10 and index 10 item 101.
    const int item = index < Board_Items::NumberItemNormal ? index + 1 : index - Board_Items::NumberItemNormal + 101;
    int best = 0;
    // The last stat holding a point wins: points in stats 1 and 3 select 3, and no points leave 0.
    for (int stat = 0; stat < kDropItemStats; ++stat)
      if (ProfileView::IntOf(profile.KeyInt, "DROPITEMS_POINTS" + std::to_string(item) + "_" + std::to_string(stat)) >=
          1)
        best = stat;
    Profile_Display* cell = view.Cell(*parentDropItems, index);
    if (!cell) continue;
    cell->SetInfo(items[a].iconSprite, true, Board_Items::GetItemName(item));
    if (cell->boxRenderer && best < static_cast<int>(items[a].allStatSprites.size()))
      cell->boxRenderer->SetSprite(items[a].allStatSprites[static_cast<std::size_t>(best)]);
  }
}

void Popup_Profile::ShowDevices(const ProfileStruct& profile) const {
  if (!parentDevices) return;
  std::vector<int> equipped;
  // Gathers the devices of both ships in use; a missing entry or -1 is an empty slot.
  for (int slot = 0; slot < 2; ++slot) {
    const std::string ship = std::to_string(ProfileView::IntOf(profile.KeyInt, "PlayerUsed" + std::to_string(slot)));
    for (int i = 0; i < kDeviceSlots; ++i)
      if (const int* device = profile.KeyInt.Find("PLAYER_DEVICE_" + ship + "_" + std::to_string(i));
          device && *device != -1)
        equipped.push_back(*device);
  }
  // The saved device text is parsed only when something is equipped.
  const DeviceText::Inventory devices =
      equipped.empty() ? DeviceText::Inventory{}
                       : Device_Saved_Data::GetAllDevices(ProfileView::TextOf(profile.KeyString, "DATA_DEVICES"));
  if (devices.empty()) {
    ProfileView::HideCellsFrom(*parentDevices, 0);
    if (bgDevice) bgDevice->SetSize({bgDevice->size().x, kNoDeviceHeight});
    engine::Show(textObjNoUse, true);
    return;
  }
  const engine::Ref<DataShopPack>& pack = DataShopPack::instance();
  int k = 0;
  for (int instance : equipped) {
    const auto found = devices.find(instance);
    // An equipped number without a saved device is skipped before k advances, so it leaves no gap
    // in the row.
    if (found == devices.end() || !found->second) continue;
    const Device& device = *found->second;
    Profile_Display* cell = view.Cell(*parentDevices, k++);
    if (!cell) continue;
    // The rank is held within the colour list, as it indexes that list below.
    const std::size_t rank =
        static_cast<std::size_t>(std::clamp(device.rank, 0, static_cast<int>(listColorHexStrings.size()) - 1));
    std::string icon;
    if (pack)
      if (const auto art = pack->allDeviceIcons.find(device.id); art != pack->allDeviceIcons.end())
        icon = art->second.name;
    // The level is stored from 0, so 3 is shown as "Lvl IV".
    cell->SetInfo(
        icon, true, "Lvl " + MyLibrary::ToRoman(device.lv + 1).value_or(""),
        Morvix::Utility::FormatText("{1} <color=#{0}>{2}</color>", {listColorHexStrings[rank], Text("txt_rank_ship"),
                                                                    Player_Get_Datas::listRankStrings[rank]}));
    if (pack && cell->boxRenderer && rank < pack->allRankSprites.size())
      cell->boxRenderer->SetSprite(pack->allRankSprites[rank]);
  }
  // Cells left from a profile with more devices are hidden.
  ProfileView::HideCellsFrom(*parentDevices, k);
  engine::Show(textObjNoUse, false);
}

void Popup_Profile::CopyToClipboard() { Board_Profile::CopyAccountId(transform().position().z); }

void Popup_Profile::OnPressedButtonReport() {
  if (!popupReport) return;
  popupReport->SetPopup(
      [self = engine::Ref<Popup_Profile>(this)] {
        Popup_Profile* popup = self.get();
        // The limit is tested again on confirming, since the count may have changed while the
        // question was open.
        if (popup && CountDailyReport() < kReportsPerDay) popup->Report();
      },
      {}, true);
}

void Popup_Profile::Report() {
  if (!FirebaseDatabaseManager::CanActive()) {
    Debug::Log("No internet");
    if (popupNetwork) popupNetwork->SetPopup({}, {}, true);
    return;
  }
  Debug::Log("UploadReport:report-accounts/" + idTest);
  SendReport(idTest, DataUser::userID().value_or(""), [self = engine::Ref<Popup_Profile>(this)](bool sent) {
    Popup_Profile* popup = self.get();
    if (!popup) return;
    Debug::Log(sent ? "Set data success!" : "Set data failed!");
    // Only a report that was sent uses up one of the day's reports; a failed one can be tried
    // again.
    if (sent) {
      SetCountDailyReport(CountDailyReport() + 1);
      popup->ShowReportCount();
    }
    popup->ShowReportResult(sent ? "txt_report_succcessed" : "txt_report_failed");
  });
}

void Popup_Profile::ShowReportResult(const char* info) {
  if (popupReportResuft) popupReportResuft->SetPopup(Text("txt_header_report_resuft"), Text(info), {}, {}, true);
}
