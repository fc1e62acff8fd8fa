/*
 * Turns key presses into music changes and button actions into a quiet click, through
 * AudioManager's static calls.
 */
#include "game/foundation/audio/AudioBehaviour2.h"

#include "engine/input/Input.h"
#include "game/foundation/audio/AudioManager.h"

namespace Morvix {

void AudioBehaviour2::Update() {
  using engine::KeyCode;
  // The checks are independent: with several keys in one frame, the last one listed wins.
  if (engine::Input::GetKeyDown(KeyCode::Alpha1)) AudioManager::PlayMusic(AllClipName::None);
  if (engine::Input::GetKeyDown(KeyCode::Alpha2)) AudioManager::PlayMusic(AllClipName::Bgm_Boss1);
  if (engine::Input::GetKeyDown(KeyCode::Alpha3)) AudioManager::PlayMusic(AllClipName::Bgm_Home1);
}

void AudioBehaviour2::PlayClick() { AudioManager::PlayOneShot(AllClipName::Sfx_ClickDown, 0.1f); }

}  // namespace Morvix
