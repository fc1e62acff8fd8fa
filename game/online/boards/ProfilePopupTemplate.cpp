/*
 * Builds the profile popup's object tree in code and wires the scene data that Popup_Profile and
 * its ProfileView work on. Identity lines, buttons and notices hang from the root, while the
 * sections sit in a view inside the scroll list's viewport, where they are masked. The order of
 * the steps matters in two places: the cell preparation is set before the first section uses it,
 * and the order in which sections are made is the order in which they stack. The root is left
 * inactive.
 */
#include "game/online/boards/ProfilePopupTemplate.h"

#include <string>

#include "engine/core/Resources.h"
#include "game/foundation/helpers/SceneParts.h"
#include "game/hangar/scene/TemplateParts.h"
#include "game/online/boards/OnlineTemplateParts.h"
#include "game/online/boards/Popup_Profile.h"
#include "game/online/boards/Profile_Display.h"
#include "game/records/tech/Tech_Datas.h"
#include "game/ui/layout/GridLayoutManager.h"

using engine::GameObject;
using OnlineTemplateParts::FrontButton;
using OnlineTemplateParts::kPanelOrder;
using OnlineTemplateParts::Line;

namespace {

constexpr int kPreparedCells = 7;  // a row; more are added as the profile needs

// The cells draw over the popup's panel, as the ones the popup adds later do.
constexpr int kCellsInFront = kPanelOrder - BoardParts::kPanelOrder;

}  // namespace

void BuildProfilePopup(GameObject& root) {
  auto& popup = root.AddComponent<Popup_Profile>();
  root.transform().SetLocalPosition({0, 0, -20});
  BoardParts::Panel(root, {9.4f, 15.4f}, "Panel_Notice").SetSortingOrder(kPanelOrder);
  popup.view.avatarRenderer =
      SceneParts::Sprite(SceneParts::Child("Avatar", root, {-3.5f, 6.5f, 0}), "", {1.2f, 1.2f}, kPanelOrder + 2);
  popup.view.textUserName = Line(root, "UserName", {0, 6.7f}, kPanelOrder + 2);
  popup.view.textUserID = Line(root, "UserID", {0, 6.1f}, kPanelOrder + 2);
  popup.view.textVipLvl = Line(root, "Vip", {-2.8f, 5.4f}, kPanelOrder + 2);
  popup.view.textStageTarget = Line(root, "StageTarget", {0, 5.4f}, kPanelOrder + 2);
  popup.view.textStars = Line(root, "Stars", {2.8f, 5.4f}, kPanelOrder + 2);
  OnlineTemplateParts::ArenaIcon(root, popup.view, {3.9f, 5.4f}, kPanelOrder + 2);
  // Indexed by a ship's or drone's rank, so rank 0 takes the first tint and rank 4 the last.
  // ProfileView draws a rank outside the list in grey.
  popup.view.listColorRankStrings = {{0.79f, 0.78f, 1, 1},
                                     {0.41f, 0.95f, 0.24f, 1},
                                     {0.09f, 0.82f, 1, 1},
                                     {0.84f, 0.56f, 0.15f, 1},
                                     {0.8f, 0.42f, 1, 1}};
  GameObject& missing = SceneParts::Child("NoProfile", root);
  BoardParts::Text(missing, "Text", "txt_no_profile", {0, 0}).SetSortingOrder(kPanelOrder + 2);
  missing.SetActive(false);
  popup.noProfile = missing;

  const HangarParts::ScrollParts list = HangarParts::ScrollList(root, "Scroll", 4.9f, -5.6f);
  GameObject& view = SceneParts::Child("View", *list.viewPort);
  popup.view.scroll = list.area;
  popup.view.boxContent = *list.content;
  popup.view.parentView = view;
  // Set before any section is made, as the section helper below hands it on for the prepared
  // cells. ProfileView::Cell runs the same function on cells it adds later; without it those would
  // miss the raised sorting order and the mask.
  popup.view.prepareCell = [](GameObject& made) {
    OnlineTemplateParts::Raise(made, kCellsInFront);
    HangarParts::MaskedInside(made);
  };
  // Makes one section, stores its cell container through the given reference and appends its tab
  // to allTabs. ProfileView::Layout walks allTabs by index, so the calls below fix the order from
  // top to bottom.
  const auto section = [&](const char* name, engine::Ref<GameObject>* cells) {
    engine::Ref<Profile_Tab> tab = OnlineTemplateParts::ProfileSection(
        view, name, kPreparedCells, popup.view.prepareCell, cells, BoardParts::kPanelOrder + 1);
    popup.view.allTabs.push_back(tab);
    return tab;
  };
  const engine::Ref<Profile_Tab> tech = section("TechLab", &popup.parentTechLab);
  // The same y, -offset, at which Layout starts counting, so the second section lines up whether
  // or not Layout moves this one.
  tech->transform().SetLocalPosition({0, -popup.view.offset, 0});          // the first section keeps its place
  tech->parentItems->GetComponent<GridLayoutManager>()->padding.x = 0.8f;  // room for the title
  popup.textTechLabLvl = Line(tech->gameObject(), "Title", {0, -0.4f}, kPanelOrder + 2);
  HangarParts::MaskedInside(popup.textTechLabLvl->gameObject());
  section("Ships", &popup.view.parentShips);
  section("Drones", &popup.view.parentDrones);
  section("DropItems", &popup.parentDropItems);
  const engine::Ref<Profile_Tab> devices = section("Devices", &popup.parentDevices);
  // The popup gets direct access to this background because, with no active cell, Layout leaves
  // its height as it is and someone else has to set it.
  popup.bgDevice = devices->bgRenderer;
  // Half of the empty height down from the section's top, at -1.75 for 3.5, which is the middle of
  // the background when no device is equipped.
  GameObject& noDevice =
      SceneParts::Child("NoDevice", devices->gameObject(), {0, -Popup_Profile::kNoDeviceHeight / 2, 0});
  BoardParts::Text(noDevice, "Text", "txt_no_device", {0, 0}).SetSortingOrder(kPanelOrder + 2);
  HangarParts::MaskedInside(noDevice);
  popup.textObjNoUse = noDevice;
  // The position in the list is the stat's number, so the pictures are added in ascending order.
  for (int stat = 0; stat < Tech_Datas::NumberTechStats(); ++stat)
    popup.allTechSprites.push_back("Icon_TechStat_" + std::to_string(stat));

  popup.textReportCount = Line(root, "ReportCount", {-2.3f, -6.1f}, kPanelOrder + 2);
  popup.btnReport = FrontButton(
                        root, "Btn_Report", "txt_report", {-2.3f, -6.9f}, popup,
                        [&popup] { popup.OnPressedButtonReport(); }, kPanelOrder)
                        .gameObject();
  FrontButton(
      root, "Btn_Exit", "txt_close", {2.3f, -6.9f}, popup, [&popup] { popup.OnPressedButtonExit(); }, kPanelOrder);
  popup.popupNetwork = OnlineTemplateParts::Notice(root, "Popup_Network", "txt_nointernet", "txt_nointernet_desc");
  popup.popupReport = OnlineTemplateParts::Notice(root, "Popup_Report", "txt_report", "txt_report_attention");
  // The info text stays empty here, since it depends on how the report went.
  popup.popupReportResuft = OnlineTemplateParts::Notice(root, "Popup_ReportResuft", "txt_header_report_resuft", "");
  // Moves the notices off the popup's own depth by -10 on z. An empty reference is skipped.
  for (const engine::Ref<Popup_Notices>& notice : {popup.popupNetwork, popup.popupReport, popup.popupReportResuft})
    if (notice) notice->transform().SetLocalPosition({0, 0, -10});
  root.SetActive(false);
}
