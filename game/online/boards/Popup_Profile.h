#pragma once
// The public profile of a player whose ranking row was touched. For the player's own id (or
// an empty one) it shows the own profile from the device store; for another id it reads that
// player's public profile and offers the report button. Besides the own profile page's
// sections it shows the tech lab, the drop items and droids, and the devices equipped on the
// two ships in use.
//
//   popup.animEventCallback = [] { list.scrolling = true; };
//   popup.SetProfile(row.userId);
//
// A player may report up to five profiles a day ("COUNT_DAILY_REPORT", back to 0 at the daily
// reset). A report is one transaction that adds 1 to the reported player's count, and only a
// report that reached the server spends one of the day's five.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/foundation/store/ProfileStruct.h"
#include "game/home/notices/Popup_Notices.h"
#include "game/online/boards/ProfileView.h"
#include "game/ui/boards/Popup.h"

class Popup_Profile : public Popup {
 public:
  static constexpr const char* kTemplate = "Boards/Popup_Common/Popup_Profile";
  static constexpr int kReportsPerDay = 5;
  // The device section's background height when no device is equipped.
  static constexpr float kNoDeviceHeight = 3.5f;

  static int CountDailyReport();
  static void SetCountDailyReport(int count);

  // ---- scene data ----
  ProfileView view;
  engine::Ref<engine::GameObject> noProfile, parentTechLab, parentDropItems, parentDevices, btnReport, textObjNoUse;
  engine::Ref<engine::TextLabel> textTechLabLvl, textReportCount;
  engine::Ref<engine::SpriteRenderer> bgDevice;
  std::vector<std::string> allTechSprites;  // one picture per tech stat
  std::vector<std::string> listColorHexStrings{"CAC6FF", "68F33D", "17D1FF", "D69027", "CB6CFF"};
  engine::Ref<Popup_Notices> popupNetwork, popupReport, popupReportResuft;

  std::string idTest;  // the profile shown, and the one a report goes to
  bool isMine = false;

  void OnEnable() override;

  // Shows the popup with the profile of `id`.
  void SetProfile(const std::string& id);
  void GetUserProfile(const std::string& uid);
  void OnPressedButtonReport();
  void Report();
  void CopyToClipboard();

 private:
  engine::Routine Opening();
  void Show(const std::optional<ProfileStruct>& profile);
  void ShowTechLab(const ProfileStruct& profile) const;
  void ShowDropItems(const ProfileStruct& profile) const;
  void ShowDevices(const ProfileStruct& profile) const;
  void ShowReportCount();
  void ShowReportResult(const char* info);
};
