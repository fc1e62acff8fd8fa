/*
 * Adds up the stats of a ship's fitted devices and lists the totals above zero. Totals returns one
 * array, main stats at 0 to 4 and second stats at 5 to 9, and SetInfoDevices walks it in that
 * order, so the index alone decides a row's texts and icon. The rows are reused children of
 * parentStats, and FitContent then fits the scrolled area to the number of rows filled.
 */
#include "game/hangar/device_boards/Popup_InfoDevices.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/foundation/debug/Debug.h"
#include "game/foundation/debug/LogText.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/hangar/cells/GridCells.h"
#include "game/records/devices/Device_Get_Data.h"
#include "game/records/devices/Device_Saved_Data.h"
#include "game/records/devices/Player_Device_Saved_Datas.h"
#include "game/ui/scroll/QuorlanScrollView.h"

namespace {

constexpr int kTypes = 5;

// The %g format drops trailing zeros, so 3.0 reads 3 and 12.5 stays 12.5. It keeps six significant
// digits.
std::string Value(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
  return text;
}

}  // namespace

std::array<float, 10> Popup_InfoDevices::Totals(int shipId) {
  std::array<float, 10> totals{};
  for (int instance : Player_Device_Saved_Datas::GetPlayerDevices(shipId)) {
    const DevicePtr device = instance < 0 ? nullptr : Device_Saved_Data::GetDevice(instance);
    // Type 0 stands for no device. Skipping whatever lies outside 1 to 5 keeps the two indexes
    // below inside the array.
    const int t = device ? device->type() : 0;
    if (t < 1 || t > kTypes) continue;
    totals[static_cast<std::size_t>(t - 1)] += Device_Get_Data::GetStatValue1(*device);
    const float second = Device_Get_Data::GetStatValue2(*device);
    // The second stat sits five places after the main one: type 2 adds to index 1 and here to
    // index 6.
    if (second > 0) totals[static_cast<std::size_t>(t + 4)] += second;
  }
  return totals;
}

void Popup_InfoDevices::SetInfoDevices(int shipId) {
  const std::array<float, 10> totals = Totals(shipId);
  if (!parentStats) return;
  // Hides the rows of the ship shown before; those needed again are brought back one by one below.
  GridCells::HideFrom(*parentStats, 0);
  int rows = 0;
  for (int i = 0; i < static_cast<int>(totals.size()); ++i) {
    if (totals[static_cast<std::size_t>(i)] <= 0) continue;
    // Rows are counted by what is shown, not by stat. If only totals 1 and 6 are positive they
    // take rows 0 and 1, at heights 0 and -0.7, with no gap.
    engine::GameObject* object = GridCells::At(*parentStats, rows, rowTemplate);
    DeviceStats* row = object ? object->GetComponent<DeviceStats>() : nullptr;
    if (!row) continue;
    object->transform().SetLocalPosition({0, -kRowSpacing * static_cast<float>(rows), 0});
    const bool main = i < kTypes;
    // Both halves number their texts by device type, so index 6 is a second stat and gives 6 - 4 =
    // 2.
    const std::string type = std::to_string(main ? i + 1 : i - 4);
    const std::string name = main ? "txt_devicestat_name_" : "txt_devicesubstat_name_";
    const std::string desc = main ? "txt_devicestat_desc_" : "txt_devicesubstat_desc_";
    if (row->textStatHeader)
      row->textStatHeader->SetText(Morvix::Utility::FormatText(language::LanguageManager::GetText(name + type), {}));
    if (row->textStatDetail)
      row->textStatDetail->SetText(Morvix::Utility::FormatText(language::LanguageManager::GetText(desc + type),
                                                               {Value(totals[static_cast<std::size_t>(i)])}));
    // With five sprites only the main stats have icons, and the icon of a second-stat row is left
    // as it was.
    if (row->statIcon && i < static_cast<int>(statSprites.size()))
      row->statIcon->SetSprite(statSprites[static_cast<std::size_t>(i)]);
    Morvix::Utility::Debug::Log("index:" + std::to_string(i));
    ++rows;
  }
  FitContent(rows);
  gameObject().SetActive(rows > 0);
  // Returns to the start, as the list may have been left scrolled for another ship.
  if (scrollView) scrollView->SetPosition({0, 0, 0});
}

// Needs parentStats to be set; SetInfoDevices returns before this call when it is missing.
void Popup_InfoDevices::FitContent(int rows) {
  if (!boxBound || !boxContent) return;
  const float bound = boxBound->size().y;
  // A visible area 3.5 high with offset 0 has its top at 1.75. The first row's centre goes half a
  // spacing below that, at 1.4.
  const float top = boxBound->offset().y + bound / 2;
  parentStats->SetLocalPosition(
      {parentStats->localPosition().x, top - kRowSpacing / 2, parentStats->localPosition().z});
  // With the same area, four rows would need 2.8 and get 3.5, while eight rows get 5.6.
  const float height = std::max(bound, kRowSpacing * static_cast<float>(rows));
  boxContent->SetSize({boxContent->size().x, height});
  // The centre lies half the height below the top, so extra height only extends downwards: at 5.6
  // the centre is 1.75 - 2.8 = -1.05.
  boxContent->transform().SetLocalPosition({0, top - height / 2, 0});
}
