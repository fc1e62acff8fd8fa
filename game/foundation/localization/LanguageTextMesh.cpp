/*
 * Looks up the missing label before the base start runs, so that start works with the lookup's
 * result.
 */
#include "game/foundation/localization/LanguageTextMesh.h"

#include "engine/core/GameObject.h"

void LanguageTextMesh::Start() {
  if (text == nullptr) text = GetComponent<engine::TextLabel>();
  LanguageLabel::Start();
}
