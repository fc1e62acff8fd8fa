/*
 * Sources are driven through the real AudioSystem in steps of 1/60 s, with no sound device needed.
 * Most checks read isPlaying() and time() after a counted number of frames, so the expected values
 * follow from frames / 60. The last test also sets an output that copies the voice list, to check
 * what a mixer would be given.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {
namespace {

constexpr float kFrame = 1.f / 60.f;

AudioClipPtr Clip(std::string name, float length) {
  return std::make_shared<const AudioClip>(AudioClip{std::move(name), length});
}

// Keeps the voices of the last frame, as the mixer would hear them.
class RecordingOutput final : public AudioOutput {
 public:
  explicit RecordingOutput(std::vector<AudioVoice>& heard) : heard_(heard) {}
  // Copies the voices, because the system clears and refills its own list on the next Step.
  void Update(std::span<const AudioVoice> voices) override { heard_.assign(voices.begin(), voices.end()); }

 private:
  // Owned by the test, which must keep the vector alive as long as frames are stepped with this
  // output set.
  std::vector<AudioVoice>& heard_;
};

class AudioTest : public ::testing::Test {
 protected:
  AudioSource& NewSource(AudioClipPtr clip = nullptr) {
    auto& source = GameObject::Create("Audio").AddComponent<AudioSource>();
    // The clip is set after the component was added, so playOnAwake finds no clip and each test
    // decides when playing starts.
    source.clip = std::move(clip);
    return source;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) audio.Step(kFrame);
  }

  // Declared before the audio reference, which is initialised from it.
  World world;
  AudioSystem& audio = AudioSystem::Of(world);
};

TEST_F(AudioTest, AClipPlaysForItsLengthAtItsPitchAndALoopWrapsAround) {
  struct Case {
    const char* name;
    float length;
    bool loop;
    float pitch;
    int frames;
    bool playing;
    float time;
  };
  // Frames count sixtieths of a second: 45 frames are 0.75 s, which is 0.25 s into the second
  // round of a 0.5 s loop. At pitch 2, 15 frames already cover 0.5 s of the clip.
  const Case cases[] = {
      {"one frame before the end", 0.5f, false, 1, 29, true, 29 * kFrame},
      {"at the end", 0.5f, false, 1, 30, false, 0},
      // 241 / 60 as a float lies just above the sum of 241 frames of 1/60 s.
      {"at the end of a length that rounds up", 241 / 60.f, false, 1, 241, false, 0},
      {"a loop, a quarter into its second round", 0.5f, true, 1, 45, true, 0.25f},
      {"a loop, exactly round", 0.5f, true, 1, 60, true, 0},
      {"twice as fast", 0.5f, false, 2, 15, false, 0},
      {"half as fast", 0.5f, false, 0.5f, 59, true, 59 * kFrame / 2},
      {"a negative pitch holds still", 0.5f, false, -1, 90, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AudioSource& source = NewSource(Clip("Clip", c.length));
    source.loop = c.loop;
    source.pitch = c.pitch;
    source.Play();
    Frames(c.frames);
    EXPECT_EQ(source.isPlaying(), c.playing);
    EXPECT_NEAR(source.time(), c.time, 1e-4);
  }
}

TEST_F(AudioTest, AOneShotEndsAfterItsClipAndLeavesTheSourcesClipAlone) {
  AudioClipPtr blip = Clip("Blip", 0.1f);
  AudioSource& source = NewSource(blip);
  source.PlayOneShot(blip, 0.5f);
  source.PlayOneShot(Clip("Longer", 0.2f));
  // 6 frames are 0.1 s, the whole blip but half of the longer clip; the next 6 end that one too.
  Frames(6);
  EXPECT_TRUE(source.isPlaying());  // the longer one still sounds
  EXPECT_EQ(source.time(), 0);      // one-shots have no playback position
  Frames(6);
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(source.clip, blip);
}

TEST_F(AudioTest, ListenerPauseHoldsSourcesStillUnlessTheyIgnoreIt) {
  AudioSource& effect = NewSource(Clip("Effect", 0.5f));
  AudioSource& music = NewSource(Clip("Music", 10.f));
  // Set on one source only, so the same listener pause must hold the effect and let the music run
  // on.
  music.ignoreListenerPause = true;
  effect.Play();
  effect.PlayOneShot(Clip("Blip", 0.05f));
  music.Play();
  Frames(6);

  AudioListener::SetPause(true);
  Frames(120);
  EXPECT_TRUE(effect.isPlaying());  // held, not ended: the one-shot is still there too
  EXPECT_NEAR(effect.time(), 0.1f, 1e-4);
  // The music ran through the pause: 6 + 120 frames are 2.1 s.
  EXPECT_NEAR(music.time(), 2.1f, 1e-3);

  AudioListener::SetPause(false);
  // 6 frames before the pause and 23 after it make 29, one short of the effect's 0.5 s; the next
  // frame ends it.
  Frames(23);
  EXPECT_NEAR(effect.time(), 29 * kFrame, 1e-4);
  Frames(1);
  EXPECT_FALSE(effect.isPlaying());
}

TEST_F(AudioTest, PauseStopAndDisableEachEndPlayingDifferently) {
  AudioSource& source = NewSource(Clip("Clip", 1.f));
  source.Play();
  Frames(6);
  source.Pause();
  Frames(30);
  EXPECT_FALSE(source.isPlaying());
  EXPECT_NEAR(source.time(), 0.1f, 1e-4);  // paused where it was
  source.UnPause();
  Frames(6);
  // The 30 paused frames add nothing: 6 + 6 frames played are 0.2 s.
  EXPECT_NEAR(source.time(), 0.2f, 1e-4);

  source.PlayOneShot(source.clip);
  source.Stop();
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(source.time(), 0);

  source.Play();
  source.gameObject().SetActive(false);  // a source on an inactive object is silent
  EXPECT_FALSE(source.isPlaying());
  // Play on an inactive object returns before it makes a sound, so nothing is left waiting for the
  // object to become active.
  source.Play();
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioTest, PlayOnAwakeStartsTheClipWhenTheSourceIsEnabled) {
  auto& object = GameObject::Create("Holder");
  // The object is inactive while its sources are set up, so the clip and playOnAwake are in place
  // before activation enables them.
  object.SetActive(false);
  auto& onAwake = object.AddComponent<AudioSource>();
  onAwake.clip = Clip("Theme", 3.f);
  auto& quiet = object.AddComponent<AudioSource>();
  quiet.clip = onAwake.clip;
  quiet.playOnAwake = false;
  object.SetActive(true);
  EXPECT_TRUE(onAwake.isPlaying());
  EXPECT_FALSE(quiet.isPlaying());
}

TEST_F(AudioTest, TheOutputHearsEachVoiceAtItsVolumeAndPauseUntilItEnds) {
  std::vector<AudioVoice> heard;
  audio.SetOutput(std::make_unique<RecordingOutput>(heard));
  AudioSource& effect = NewSource(Clip("Effect", 0.5f));
  AudioSource& music = NewSource(Clip("Music", 10.f));
  effect.volume = 0.8f;
  music.volume = 0.3f;
  music.loop = true;
  music.ignoreListenerPause = true;
  effect.Play();
  effect.PlayOneShot(Clip("Blip", 0.1f), 0.5f);
  music.Play();
  AudioListener::SetVolume(0.5f);
  AudioListener::SetPause(true);
  // Held voices are still listed, only marked as paused, so one frame is enough to see all three.
  Frames(1);

  ASSERT_EQ(heard.size(), 3u);
  EXPECT_EQ(heard[0].clip->name, "Effect");
  // The effect is 0.8 * 0.5 (listener) = 0.4, and its one-shot takes half of that, 0.2.
  EXPECT_FLOAT_EQ(heard[0].volume, 0.4f);
  EXPECT_TRUE(heard[0].paused);
  EXPECT_EQ(heard[1].clip->name, "Blip");
  EXPECT_FLOAT_EQ(heard[1].volume, 0.2f);
  EXPECT_EQ(heard[2].clip->name, "Music");
  EXPECT_TRUE(heard[2].loop);
  EXPECT_FALSE(heard[2].paused);

  AudioListener::SetPause(false);
  music.mute = true;
  // Kept by value, because the next frame overwrites the recorded list.
  const std::uint64_t firstPlay = heard[0].id;
  effect.Play();  // a restart is a new voice
  // The frame under pause did not move the blip on, so these 6 frames are exactly its 0.1 s.
  Frames(6);
  ASSERT_EQ(heard.size(), 2u);  // the one-shot has ended
  EXPECT_NE(heard[0].id, firstPlay);
  // A muted voice stays in the list at volume 0, so it keeps its place in the clip.
  EXPECT_EQ(heard[1].volume, 0);

  Destroy(music.gameObject());
  world.FlushDestroys();
  // The restarted effect has had 6 of its 30 frames, so it ends within these, and the destroyed
  // source is no longer listed.
  Frames(30);
  EXPECT_TRUE(heard.empty());
}

}  // namespace
}  // namespace engine
