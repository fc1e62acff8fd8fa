/*
 * Chooses the label's height and the pack name's visibility once, from the app's platform.
 */
#include "game/ui/screen/FixUIShop.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

void FixUIShop::Start() {
  const bool iOS = world().app().platform == engine::PlatformKind::IPhone;
  if (packName) packName->SetActive(iOS);
  // `textObject` must be set, unlike `packName`.
  const engine::Vector3 at = textObject->localPosition();
  textObject->SetLocalPosition({at.x, iOS ? yIOS : yAndroid, at.z});
}
