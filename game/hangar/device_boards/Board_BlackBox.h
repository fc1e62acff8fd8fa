#pragma once
// The fusion board: four devices picked from the filtered grid into four slots, the chances of
// each result rank, and the fusion, which consumes the four and shows the one new device. A
// device that a ship wears is picked only after the player agrees to take it off. The grid is
// refreshed as soon as the four are consumed, so none of them can be picked again.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/hangar/cells/GridScroll.h"
#include "game/hangar/device_boards/DeviceArt.h"
#include "game/records/devices/DeviceFusion.h"
#include "game/records/devices/DeviceStatLines.h"
#include "game/records/devices/Device_Saved_Data.h"
#include "game/ui/boards/Board.h"

class Device_Cell;
class Device_Popup_Attention;
class GridLayoutManager;

namespace engine {
class SpriteRenderer;
class TextLabel;
namespace anim {
class Animator;
}
}  // namespace engine

class Board_BlackBox : public Board {
 public:
  // ---- scene data ----
  engine::Ref<engine::Transform> parentCells;
  std::string cellTemplate;
  engine::Ref<GridLayoutManager> gridScript;
  GridScroll scroll;  // the grid's scroll view, its anchored points, bound box and mask
  engine::Ref<engine::TextLabel> textFilter, textFusion, textLabelBtnFusion, textRankQuality;
  engine::Ref<engine::SpriteRenderer> iconBtnFusionRenderer;
  std::vector<engine::Ref<Device_Cell>> listCellFusions;                        // the four fusion slots
  std::vector<engine::Ref<engine::SpriteRenderer>> allSlotLightCoverRenderers;  // one over each slot
  engine::Ref<Device_Cell> newCellDevice;                                       // the result
  engine::Ref<engine::anim::Animator> animatorFusion;                           // optional: "Fusion" and "Setup"
  DeviceStatLines statLines;
  std::vector<engine::Sprite> statSprites;
  engine::Ref<Device_Popup_Attention> popupAttentionScript;
  DeviceArt art;
  engine::Sprite addSprite;  // an empty fusion slot

  void OpenBoard() override;
  void CloseBoard() override;
  void Escape() override { OnPressedButtonBack(); }

  void OnPressedButtonBack();
  void OnPressedButtonSell();
  void OnPressedButtonFilter(int position);
  void OnPressedButtonCell(Device_Cell& cell);
  void OnPressedButtonFusion();
  void OnPressedButtonFusionExit();
  void ClearNewDeviceSlot();
  void SetFusions();

  int countFusion = 0;
  bool newDeviceShowing = false;
  const DeviceFusion::Picks& picks() const { return listFusionDevices; }

 private:
  void RefreshListDevices();
  void AddFusionDevice(const DevicePtr& device);
  void RemoveFusionDevice(const Device& device);
  void UpdateSlotFusion(int index);
  void CheckStateButtonFusion();
  void SetFusionQuatity();

  DeviceFusion::Picks listFusionDevices{};
  std::vector<DevicePtr> listDevices;
  DeviceFilter filter;
  DeviceFusion::Quality quality;
  std::array<engine::RoutineHandle, DeviceFusion::kPicks> slotFades{};
};
