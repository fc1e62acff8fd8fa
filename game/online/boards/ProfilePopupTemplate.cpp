#include "game/online/boards/ProfilePopupTemplate.h"

#include <string>

#include "engine/core/Resources.h"
#include "game/foundation/helpers/SceneParts.h"
#include "game/online/boards/OnlineTemplateParts.h"
#include "game/online/boards/Popup_Profile.h"
#include "game/online/boards/Profile_Display.h"
#include "game/upgrades/tech/Tech_Datas.h"

using engine::GameObject;
using OnlineTemplateParts::FrontButton;
using OnlineTemplateParts::kPanelOrder;
using OnlineTemplateParts::kPopupOrder;
using OnlineTemplateParts::Line;

namespace {

constexpr float kSectionScale = 0.55f;
constexpr int kPreparedCells = 7;  // a row; more are added as the profile needs

// The cells draw over the popup's panel, as the ones the popup adds later do.
constexpr int kCellsInFront = kPanelOrder - BoardParts::kPanelOrder;

GameObject& Section(GameObject& view, const char* name, float y) {
  GameObject& cells = SceneParts::Child(name, view, {0, y, 0});
  const engine::Template* cell = engine::Resources::TryLoad(Profile_Display::kTemplate);
  for (int i = 0; cell && i < kPreparedCells; ++i) {
    GameObject* made = engine::Instantiate(*cell, &cells.transform());
    OnlineTemplateParts::Raise(*made, kCellsInFront);
    made->SetActive(false);
  }
  return cells;
}

}  // namespace

void BuildProfilePopup(GameObject& root) {
  auto& popup = root.AddComponent<Popup_Profile>();
  root.transform().SetLocalPosition({0, 0, -20});
  BoardParts::Panel(root, {9.4f, 15.4f}, "Panel_Notice").SetSortingOrder(kPanelOrder);
  popup.view.avatarRenderer = SceneParts::Sprite(SceneParts::Child("Avatar", root, {-3.5f, 6.5f, 0}), "", {1.2f, 1.2f},
                                                 kPanelOrder + 2);
  popup.view.textUserName = Line(root, "UserName", {0, 6.7f}, kPanelOrder + 2);
  popup.view.textUserID = Line(root, "UserID", {0, 6.1f}, kPanelOrder + 2);
  popup.view.textVipLvl = Line(root, "Vip", {-2.8f, 5.4f}, kPanelOrder + 2);
  popup.view.textStageTarget = Line(root, "StageTarget", {0, 5.4f}, kPanelOrder + 2);
  popup.view.textStars = Line(root, "Stars", {2.8f, 5.4f}, kPanelOrder + 2);
  popup.view.cellsInFront = kCellsInFront;
  popup.view.listColorRankStrings = {{0.79f, 0.78f, 1, 1}, {0.41f, 0.95f, 0.24f, 1}, {0.09f, 0.82f, 1, 1},
                                     {0.84f, 0.56f, 0.15f, 1}, {0.8f, 0.42f, 1, 1}};
  GameObject& missing = SceneParts::Child("NoProfile", root);
  BoardParts::Text(missing, "Text", "txt_no_profile", {0, 0}).SetSortingOrder(kPanelOrder + 2);
  missing.SetActive(false);
  popup.noProfile = missing;

  GameObject& view = SceneParts::Child("View", root, {0, 4.7f, 0});
  view.transform().SetLocalScale({kSectionScale, kSectionScale, 1});
  popup.parentView = view;
  popup.textTechLabLvl = Line(view, "TechLab", {0, -0.4f}, kPanelOrder + 2);
  popup.parentTechLab = Section(view, "TechLabCells", -1.6f);
  popup.view.parentShips = Section(view, "Ships", -4.6f);
  popup.view.parentDrones = Section(view, "Drones", -9.9f);
  popup.parentDropItems = Section(view, "DropItems", -12.9f);
  popup.bgDevice = SceneParts::Sprite(SceneParts::Child("DeviceBg", view, {0, -15.4f, 0.5f}), "Box_Section", {13, 2.6f},
                                      kPanelOrder + 1);
  popup.parentDevices = Section(view, "Devices", -14.8f);
  GameObject& noDevice = SceneParts::Child("NoDevice", view, {0, -15.2f, 0});
  BoardParts::Text(noDevice, "Text", "txt_no_device", {0, 0}).SetSortingOrder(kPanelOrder + 2);
  popup.textObjNoUse = noDevice;
  for (int stat = 0; stat < Tech_Datas::NumberTechStats(); ++stat)
    popup.allTechSprites.push_back("Icon_TechStat_" + std::to_string(stat));

  popup.textReportCount = Line(root, "ReportCount", {-2.3f, -6.1f}, kPanelOrder + 2);
  popup.btnReport = FrontButton(root, "Btn_Report", "txt_report", {-2.3f, -6.9f}, popup,
                                [&popup] { popup.OnPressedButtonReport(); }, kPanelOrder).gameObject();
  FrontButton(root, "Btn_Exit", "txt_close", {2.3f, -6.9f}, popup, [&popup] { popup.OnPressedButtonExit(); }, kPanelOrder);
  popup.popupNetwork = OnlineTemplateParts::Notice(root, "Popup_Network", "txt_nointernet", "txt_nointernet_desc");
  popup.popupReport = OnlineTemplateParts::Notice(root, "Popup_Report", "txt_report", "txt_report_attention");
  popup.popupReportResuft = OnlineTemplateParts::Notice(root, "Popup_ReportResuft", "txt_header_report_resuft", "");
  for (const engine::Ref<Popup_Notices>& notice : {popup.popupNetwork, popup.popupReport, popup.popupReportResuft})
    if (notice) notice->transform().SetLocalPosition({0, 0, -10});
  root.SetActive(false);
}
