/*
 * Writes the parts of one device tile and passes its taps on. The references are tested before
 * use, so a tile may lack some of the parts. SetCell, SetIconPlayer and SetUse each cover
 * different parts, so a reused tile needs all three to lose what it showed before.
 */
#include "game/hangar/device_boards/Device_Cell.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"

namespace {

// The label's parent shows only while the label has text.
void SetLabel(const engine::Ref<engine::TextLabel>& label, const std::string& text) {
  if (!label) return;
  label->SetText(text);
  if (engine::Transform* parent = label->transform().parent()) parent->gameObject().SetActive(!text.empty());
}

}  // namespace

void Device_Cell::SetCell(const std::string& lv, const std::string& status, const engine::Sprite& frame,
                          const engine::Sprite& icon) {
  if (cellRenderer) cellRenderer->SetSprite(frame);
  if (iconRenderer) iconRenderer->SetSprite(icon);
  SetLabel(textStatus, status);
  SetLabel(textLv, lv);
}

void Device_Cell::SetIconPlayer(const engine::Sprite* sprite) {
  if (!iconPlayer) return;
  // Without a sprite the old picture stays set, and only the parent is hidden.
  if (sprite) iconPlayer->SetSprite(*sprite);
  if (engine::Transform* parent = iconPlayer->transform().parent()) parent->gameObject().SetActive(sprite != nullptr);
}

void Device_Cell::SetUse(bool used) {
  if (usedObject) usedObject->SetActive(used);
}

void Device_Cell::OnPressedButtonCell() {
  // The tile hands itself over, so one handler can serve a whole grid and work out which tile was
  // tapped.
  if (onPressed) onPressed(*this);
}
