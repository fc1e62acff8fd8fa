/*
 * Shows the slots of a ship and reports the one that was tapped. SetPopup draws them through
 * DeviceArt, places or hides the first-time hint and stores the two actions. A slot tap runs
 * confirm and then takes the exit path, which runs exit and hides the popup. Both actions are
 * cleared before they run, so each serves one SetPopup.
 */
#include "game/hangar/device_boards/Device_Popup_Equip.h"

#include "engine/core/GameObject.h"
#include "game/foundation/pool/PoolingManager.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/hangar/device_boards/DeviceArt.h"
#include "game/hangar/device_boards/Device_Cell.h"

void Device_Popup_Equip::SetPopup(int shipId, const DeviceArt& art, std::function<void(int)> confirm,
                                  std::function<void()> exit) {
  std::vector<Device_Cell*> slots;
  // Missing slots go in as null, so that positions keep matching the slot numbers; FillSlots skips
  // them.
  for (const engine::Ref<Device_Cell>& slot : listEquipSlot) slots.push_back(slot.get());
  art.FillSlots(slots, shipId, art.cellSpriteDefault);
  // The key is only read here, so the hint comes back on each opening for as long as the stored
  // value is 0.
  const bool hint = PlayerPreferences::GetInt(kFirstInstallKey, 0) == 0;
  if (hint && !efxFocusButton) {
    if (engine::GameObject* effect = PoolingManager::GetObject(kHintPool, engine::Vector3::zero()))
      efxFocusButton = *effect;
  }
  if (efxFocusButton) {
    if (hint && !listEquipSlot.empty() && listEquipSlot[0]) {
      efxFocusButton->transform().SetParent(&listEquipSlot[0]->transform(), false);
      efxFocusButton->transform().SetLocalPosition(engine::Vector3::zero());
    }
    // Also reached without a hint, to switch off the effect left by an earlier opening.
    efxFocusButton->SetActive(hint);
  }
  confirmAction = std::move(confirm);
  exitAction = std::move(exit);
  gameObject().SetActive(true);
}

void Device_Popup_Equip::OnPressedButtonSlot(int index) {
  // Emptied before the call, so that a tap arriving while confirm runs cannot confirm a second
  // time.
  std::function<void(int)> confirm = std::move(confirmAction);
  confirmAction = nullptr;
  if (confirm) confirm(index);
  OnPressedButtonExit();
}

void Device_Popup_Equip::OnPressedButtonExit() {
  confirmAction = nullptr;
  std::function<void()> exit = std::move(exitAction);
  exitAction = nullptr;
  if (exit) exit();
  gameObject().SetActive(false);
}
