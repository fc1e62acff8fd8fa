/*
 * Switches the focus effect on at each enable; nothing here switches it off.
 */
#include "game/stage/lessons/Tut_Settings.h"

#include "engine/core/GameObject.h"

void Tut_Settings::OnEnable() {
  if (focusEffect) focusEffect->SetActive(true);
}
