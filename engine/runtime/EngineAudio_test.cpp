#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/runtime/EngineTestSupport.h"

namespace engine {
namespace {

// Sounds run on the frame's real time: a half-second clip lasts 30 headless frames, also
// while the game's time stands still.
TEST(EngineAudio, PlaybackFollowsTheFramesRealTimeWhateverTheTimeScale) {
  for (float timeScale : {1.f, 0.f}) {
    SCOPED_TRACE(timeScale);
    testing::HeadlessEngine h;
    Time::SetTimeScale(timeScale);
    auto& source = GameObject::Create("Audio").AddComponent<AudioSource>();
    source.clip = std::make_shared<const AudioClip>(AudioClip{"Half", 0.5f});
    source.Play();
    h.Frames(29);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), 29.f / 60.f, 1e-4);
    h.Frames(1);
    EXPECT_FALSE(source.isPlaying());
  }
}

}  // namespace
}  // namespace engine
