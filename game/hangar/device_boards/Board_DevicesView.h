#pragma once
// The device board: the inventory as a filtered grid ending in an add cell (which opens the
// shop), the selected device's panel, one owned ship with its four slots, and the buttons to
// fit and take off the selected device, to step through the owned ships and to go to the
// fusion board. Every change of slots is saved at once; the board never changes a device.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/hangar/cells/GridScroll.h"
#include "game/hangar/device_boards/DeviceArt.h"
#include "game/records/devices/DeviceStatLines.h"
#include "game/records/devices/Device_Saved_Data.h"
#include "game/ui/boards/Board.h"

class Device_Cell;
class Device_Popup_Attention;
class Device_Popup_Equip;
class GridLayoutManager;
class Popup_Notices;

namespace engine {
class GameObject;
class SpriteRenderer;
class TextLabel;
}  // namespace engine

class Board_DevicesView : public Board {
 public:
  static constexpr const char* kWarningCountKey = "COUNT_SHOW_WARNING_DEVICES";
  static constexpr int kWarningDevices = 494, kWarningShows = 5;
  static constexpr int kNewMarkPool = 90015;
  static constexpr float kNameStep = 0.03f;

  // ---- scene data ----
  engine::Ref<engine::Transform> parentCells;  // the grid; its cells come from `cellTemplate`
  std::string cellTemplate;
  engine::Ref<GridLayoutManager> gridScript;
  GridScroll scroll;  // the grid's scroll view, its anchored points, bound box and mask
  engine::Ref<engine::GameObject> cellSelected, btnEquip, btnUnequip, efxFocusButton;
  engine::Ref<engine::TextLabel> textFilter, textSelect, textSelectInPopup;
  engine::Ref<Popup_Notices> popupWarning;  // the scene's shared notice when none
  engine::Ref<Device_Popup_Attention> popupAttentionScript;
  engine::Ref<Device_Popup_Equip> popupEquipScript;
  engine::Ref<engine::SpriteRenderer> boxRenderer, deviceIconRenderer, iconPlayerUse;
  engine::Ref<engine::TextLabel> textDeviceName, textDeviceRank, textDeviceLevel, textUseForPlayer;
  engine::Ref<engine::TextLabel> textDeviceRankLabel;  // "Rank" before the rank, shown with a device
  std::vector<engine::Color> allRankColors;
  DeviceStatLines statLines;
  std::vector<engine::Sprite> statSprites;
  engine::Ref<engine::Transform> playerPosition;  // holds the shown ship's model
  std::vector<engine::Ref<Device_Cell>> listSlotCells;
  std::vector<engine::Ref<engine::SpriteRenderer>> allSlotLightCoverRenderers;
  engine::Ref<engine::SpriteRenderer> lightCoverRenderer, rankLightCoverRenderer;  // over the info panel
  DeviceArt art;
  engine::Sprite addDeviceSprite;

  void OpenBoard() override;
  void CloseBoard() override;
  void Escape() override;

  void OnPressedButtonBack();
  void OnPressedButtonBlackBox();
  void OnPressedButtonFilter(int position);
  void OnPressedButtonCell(Device_Cell& cell);
  void OnPressedButtonEquip();
  void OnPressedButtonUnequip();
  void OnPressedButtonSlotDevice(int slot);
  void OnPressedButtonNextPlayer();
  void OnPressedButtonPrevPlayer();

  int shownShip() const;
  const DevicePtr& selectedDevice() const { return selected; }

 private:
  std::vector<DevicePtr> FilteredList() const;
  void RefreshListDevices(bool keepSelection);
  void SelectCell(Device_Cell& cell, const DevicePtr& device);
  void ClearSelection();
  void CheckButtons();
  void SetDispInfo(const Device* device);
  void FillInfo(const Device& device);
  engine::Routine TypeName(std::string name);
  void SetPlayerDeviceSlots();
  void SetPlayerDemo();
  void StepShip(int step);
  void SetPopupEquip();
  void OnSlotEquip(int slot);
  void AfterChange();
  void ShowHint(bool shown);

  DeviceFilter filter;
  std::vector<int> listIdPlayers;
  int currentIndexPlayer = 0;
  engine::Ref<Device_Cell> cellCurrent;
  DevicePtr selected;
  std::function<void()> actionUnequip;
  engine::RoutineHandle nameTyping, infoFade, slotFade;
};
