/*
 * Sets a slot's marks and count in one call, each from the arguments alone, so a slot can be
 * reused for another item.
 */
#include "game/ui/buttons/Item_Slot.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/ui/buttons/CountBadge.h"

void Item_Slot::SetInfo(int number, bool isSelected, bool isFree) {
  fxSelected->SetActive(isSelected);
  fxAdd->SetActive(number == 0 && !isFree);

  CountBadge::Show(boxNumberRenderer.get(), textNumber.get(), std::to_string(isSelected ? number - 1 : number));
  // The label's parent is switched, which hides the count together with its badge.
  if (engine::Transform* badge = textNumber->transform().parent())
    badge->gameObject().SetActive(!isFree && !isSelected);
}
