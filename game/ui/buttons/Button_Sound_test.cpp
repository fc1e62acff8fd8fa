/*
 * Raises the button's events directly and judges the sounds by how many audio sources under the
 * AudioManager are playing.
 */
#include "game/ui/buttons/Button_Sound.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/runtime/EngineTestSupport.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/ui/buttons/ButtonEvents.h"

namespace {

int PlayingSources() {
  int playing = 0;
  for (auto* source : Morvix::AudioManager::Instance()->gameObject().GetComponentsInChildren<engine::AudioSource>())
    playing += source->isPlaying() ? 1 : 0;
  return playing;
}

TEST(Button_Sound, PressDownAndClickEachPlayTheirSoundAndNonePlaysNothing) {
  engine::testing::HeadlessEngine run;
  auto& object = engine::GameObject::Create("Button");
  auto& button = object.AddComponent<ButtonEvents>();
  auto& sound = object.AddComponent<Button_Sound>();
  run.Frames(1);  // Start subscribes
  ASSERT_NE(Morvix::AudioManager::Instance(), nullptr);
  // Sources already playing are counted first, so the checks measure only what the button adds.
  const int before = PlayingSources();

  button.eventDown.Invoke();
  EXPECT_EQ(PlayingSources(), before + 1);
  // No frame runs between the two events, so the press sound still counts and the total grows to
  // two.
  button.eventClick.Invoke();
  EXPECT_EQ(PlayingSources(), before + 2);

  // Changed after Start has subscribed, yet it takes effect on the next press.
  sound.soundClickDown = AllClipName::None;
  button.eventDown.Invoke();
  EXPECT_EQ(PlayingSources(), before + 2);
}

}  // namespace
