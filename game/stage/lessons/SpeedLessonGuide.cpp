/*
 * Samples the touch state once on enable, then polls it every frame until it clears; the flag is
 * set nowhere else, so later presses leave the drag line alone.
 */
#include "game/stage/lessons/SpeedLessonGuide.h"

#include <string>

#include "game/foundation/localization/LanguageLabel.h"
#include "game/stage/tutorials/GP_Tutorials.h"

using Astrapod::Gameplay::GP_Tutorials;

void SpeedLessonGuide::OnEnable() {
  heldSinceOpening_ = GP_Tutorials::hasTouchMove();
  Show(heldSinceOpening_ ? kLiftKey : kDragKey);
}

void SpeedLessonGuide::Update() {
  if (!heldSinceOpening_ || GP_Tutorials::hasTouchMove()) return;
  heldSinceOpening_ = false;
  Show(kDragKey);
}

void SpeedLessonGuide::Show(const char* key) {
  if (guide && guide->key != key) guide->SetKey(key);
}
