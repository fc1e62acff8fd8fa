#pragma once
// What both start-item panels share: their slots, and the free item's countdown on its slot.
// Every 0.5 s of real time (it keeps going while a revive holds the stage) the slot's text
// shows the time left. Once it has passed the item stops being free, `passedText` shows for
// one more step (none when empty), the text is cleared and hidden, and after one more step
// `refresh` redraws the panel.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/ui/buttons/Item_Slot.h"

namespace engine {
class GameObject;
}

// The Item_Slot of each child of `parent`, in child order.
std::vector<engine::Ref<Item_Slot>> CollectItemSlots(const engine::Ref<engine::GameObject>& parent);

// Hides every slot's free-time text.
void HideFreeTimes(const std::vector<engine::Ref<Item_Slot>>& slots);

// Starts the countdown as a routine of `owner`; nothing when no item is free or it has no slot.
void StartFreeItemCountdown(engine::Component& owner, const std::vector<engine::Ref<Item_Slot>>& slots,
                            std::string passedText, std::function<void()> refresh);
