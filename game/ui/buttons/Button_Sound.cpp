/*
 * Subscribes to the press and click events of the ButtonEvents on the same object, and does
 * nothing when there is none.
 */
#include "game/ui/buttons/Button_Sound.h"

#include "engine/core/GameObject.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/ui/buttons/ButtonEvents.h"

void Button_Sound::Start() {
  auto* button = GetComponent<ButtonEvents>();
  if (!button) return;
  // The clip field is read when the event fires, so a later change applies to the next press.
  button->eventDown.AddListener(*this, [this] { Morvix::AudioManager::PlayOneShot(soundClickDown, 1); });
  button->eventClick.AddListener(*this, [this] { Morvix::AudioManager::PlayOneShot(soundClick, 1); });
}
