/*
 * Fills the boxes from the given lists, hides them all, then starts a routine that darkens the
 * cover, places the boxes and switches them on one by one. Devices past the third are ignored, and
 * scene references left unset are skipped. A new call stops a reveal still running, so two
 * routines never switch the same boxes.
 */
#include "game/hangar/unboxing/UnboxingBoxDevice.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/records/devices/Device_Get_Data.h"

namespace {

constexpr float kCoverAlpha = 0.9f, kCoverStep = 0.05f;  // per frame
constexpr float kBoxInterval = 0.5f;
// Heights of the boxes by how many there are.
constexpr std::array<std::array<float, 3>, 3> kBoxHeights = {{{1, 0, 0}, {3.5f, -1.5f, 0}, {6, 1.5f, -3}}};

// Gives null past the end, so a picture list shorter than the device list leaves an empty sprite
// instead of reading out of bounds.
template <typename T>
const T* At(const std::vector<T>& list, std::size_t i) {
  return i < list.size() ? &list[i] : nullptr;
}

}  // namespace

void UnboxingBoxDevice::SetDevice(const std::vector<engine::Sprite>& boxSprites,
                                  const std::vector<engine::Sprite>& deviceIcons,
                                  const std::vector<DevicePtr>& devices) {
  const int count = std::min(static_cast<int>(devices.size()), kBoxes);
  for (std::size_t i = 0; i < static_cast<std::size_t>(count); ++i) {
    const Device& device = *devices[i];
    if (boxRenderer[i]) boxRenderer[i]->SetSprite(At(boxSprites, i) ? *At(boxSprites, i) : engine::Sprite{});
    if (iconRenderer[i]) iconRenderer[i]->SetSprite(At(deviceIcons, i) ? *At(deviceIcons, i) : engine::Sprite{});
    const engine::Sprite* border =
        device.rank >= 0 ? At(borderSprites, static_cast<std::size_t>(device.rank)) : nullptr;
    if (borderRenderer[i]) borderRenderer[i]->SetSprite(border ? *border : engine::Sprite{});
    if (textLevel[i]) textLevel[i]->SetText(Device_Get_Data::GetStringLv(device.lv));
    statLines[i].Fill(&device, statSprites);
  }
  for (auto& group : parentBoxDevices)
    if (group) group->SetActive(false);
  gameObject().SetActive(true);
  if (reveal) StopRoutine(reveal);
  reveal = StartRoutine(Reveal(count));
}

void UnboxingBoxDevice::OnPressedButtonExit() {
  if (eventExit) eventExit();
  gameObject().SetActive(false);
}

engine::Routine UnboxingBoxDevice::Reveal(int count) {
  if (coverRenderer) {
    engine::Color color = coverRenderer->color();
    // From alpha 0 this takes 18 steps; a cover already at 0.9 skips the loop and the boxes follow
    // at once.
    while (color.a < kCoverAlpha) {
      color.a = std::min(color.a + kCoverStep, kCoverAlpha);
      coverRenderer->SetColor(color);
      co_await engine::NextFrame{};
    }
  }
  if (count < 1) co_return;
  for (int i = 0; i < count; ++i) {
    // The row is count - 1, so two boxes stand at 3.5 and -1.5. The return above keeps a count of
    // 0 from indexing row -1.
    const float height = kBoxHeights[static_cast<std::size_t>(count - 1)][static_cast<std::size_t>(i)];
    if (auto& group = parentBoxDevices[static_cast<std::size_t>(i)])
      group->transform().SetLocalPosition({0, height, 0});
  }
  for (int i = 0; i < count; ++i) {
    if (auto& group = parentBoxDevices[static_cast<std::size_t>(i)]) group->SetActive(true);
    co_await engine::WaitForSeconds{kBoxInterval};
  }
}
