/*
 * Keeps each ship's fitted devices in PlayerPreferences, one integer per slot, with no copy held
 * in memory. Reads and writes meet in StoredSlots and StoreSlots, which build their keys through
 * SlotKey, so a value saved for a ship is found again under the same name. The public methods add
 * the rules around that: the try-out view, the first-fitting mark and the sweep over the ships.
 */
#include "game/records/devices/Player_Device_Saved_Datas.h"

#include <algorithm>
#include <string>

#include "game/foundation/store/PlayerPreferences.h"
#include "game/records/analytics/LogEvents.h"
#include "game/records/ships/Player_Get_Datas.h"
#include "game/stage/state/GameMode.h"

namespace {

// Ship 3, slot 0 gives "PLAYER_DEVICE_3_0". Changing this format would leave slots already saved
// under the old names unread, and they would come back as empty.
std::string SlotKey(int shipId, int slot) {
  return "PLAYER_DEVICE_" + std::to_string(shipId) + "_" + std::to_string(slot);
}

Player_Device_Saved_Datas::Slots StoredSlots(int shipId) {
  Player_Device_Saved_Datas::Slots slots;
  // The default of -1 makes a slot that was never saved read the same as one that was emptied.
  for (int slot = 0; slot < Player_Device_Saved_Datas::kSlots; ++slot)
    slots[static_cast<std::size_t>(slot)] = PlayerPreferences::GetInt(SlotKey(shipId, slot), -1);
  return slots;
}

void StoreSlots(int shipId, const Player_Device_Saved_Datas::Slots& slots) {
  for (int slot = 0; slot < Player_Device_Saved_Datas::kSlots; ++slot)
    PlayerPreferences::SetInt(SlotKey(shipId, slot), slots[static_cast<std::size_t>(slot)]);
}

}  // namespace

Player_Device_Saved_Datas::Slots Player_Device_Saved_Datas::GetPlayerDevices(int shipId) {
  // Only the returned value is hidden during a try-out; the stored slots stay as they are.
  // SetPlayerDevices has no such check, so saving this result back would empty the ship's real
  // slots.
  if (GameMode::IsTryOutStage()) return {-1, -1, -1, -1};
  return StoredSlots(shipId);
}

void Player_Device_Saved_Datas::SetPlayerDevices(int shipId, const Slots& slots) {
  StoreSlots(shipId, slots);
  // Saving four empty slots is still a save, but it neither logs the event nor uses up the mark.
  const bool fitted = std::any_of(slots.begin(), slots.end(), [](int slot) { return slot != -1; });
  if (fitted && PlayerPreferences::GetInt("FIRST_INSTALL_DEVICE", 0) == 0) {
    LogEvents::LogEventUseFutures(TestFeature::EquipDevices);
    PlayerPreferences::SetInt("FIRST_INSTALL_DEVICE", 1);
  }
}

void Player_Device_Saved_Datas::ClearSlots(const std::function<bool(int instanceId)>& gone) {
  for (int ship = 0; ship < static_cast<int>(Player_Get_Datas::listAllPlayers().size()); ++ship) {
    // Ship identifiers are taken as consecutive from kFirstId, one for each entry of
    // listAllPlayers.
    const int shipId = Data_Players::kFirstId + ship;
    // Reads the stored slots directly, because GetPlayerDevices would report them all empty in a
    // try-out and nothing would be cleared.
    Slots slots = StoredSlots(shipId);
    bool changed = false;
    for (int& slot : slots)
      if (slot != -1 && gone(slot)) {
        slot = -1;
        changed = true;
      }
    // Ships that lost nothing are not rewritten. Going through StoreSlots also keeps this sweep
    // from counting as a first fitting.
    if (changed) StoreSlots(shipId, slots);
  }
}
