/*
 * Runs AudioManager in a headless engine with a small catalogue of five clips written to a
 * temporary folder. A recording output replaces the audio device and copies the voices of the
 * latest frame into the fixture, so tests can check what is heard as well as the manager's own
 * state. Asset root and output are set before a test first touches the manager, because the clip
 * table is filled once per run. Time moves only through run.Frames, which drives the fades and
 * returns finished sources to the pool.
 */
#include "game/foundation/audio/AudioManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Resources.h"
#include "engine/core/TempDirectory.h"
#include "engine/input/InputState.h"
#include "engine/runtime/EngineTestSupport.h"
#include "game/foundation/audio/AudioBehaviour2.h"
#include "game/foundation/store/PlayerPreferences.h"

namespace {

using engine::AudioSource;
using engine::AudioVoice;
using Morvix::AudioManager;

// Keeps the voices of the last frame, as the mixer hears them.
class RecordingOutput final : public engine::AudioOutput {
 public:
  // The audio system owns the output, so the voices go to a vector of the fixture, which the test
  // can read directly.
  explicit RecordingOutput(std::vector<AudioVoice>& heard) : heard_(heard) {}
  // Replaces the whole list, so a clip that has ended disappears from it and silence leaves it
  // empty.
  void Update(std::span<const AudioVoice> voices) override { heard_.assign(voices.begin(), voices.end()); }

 private:
  std::vector<AudioVoice>& heard_;
};

class AudioManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(assets.path() / "Audio");
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // asset root is set.
    std::ofstream(assets.path() / "Audio" / "Clips.json") << R"({"clips": [
      {"name": "Sfx_ClickDown", "length": 0.1},
      {"name": "Sfx_Alarm1", "length": 5},
      {"name": "Sfx_LightningLoop", "length": 0.5},
      {"name": "Bgm_Home1", "length": 30, "music": true},
      {"name": "Bgm_Boss1", "length": 40, "music": true}]})";
    run.world.resources().SetAssetRoot(assets.path());
    engine::AudioSystem::Of(run.world).SetOutput(std::make_unique<RecordingOutput>(heard));
  }

  // The volume at which the clip is heard this frame, or nullopt when it is not.
  std::optional<float> Heard(AllClipName clip) const {
    for (const AudioVoice& voice : heard)
      if (voice.clip && voice.clip->name == ToString(clip)) return voice.volume;
    return std::nullopt;
  }
  // Points into the recorded list, so the result holds only until the next frame replaces it.
  const AudioVoice* Voice(AllClipName clip) const {
    for (const AudioVoice& voice : heard)
      if (voice.clip && voice.clip->name == ToString(clip)) return &voice;
    return nullptr;
  }
  std::vector<AudioSource*> Sources() const {
    return AudioManager::Instance()->gameObject().GetComponentsInChildren<AudioSource>();
  }
  // Plays Bgm_Home1 and lets its fade-in finish.
  AudioSource* SettledMusic() {
    AudioManager::PlayMusic(AllClipName::Bgm_Home1);
    // The default music volume of 0.3 needs about 30 steps, so 40 frames leave the track settled
    // as the main one.
    run.Frames(40);
    return AudioManager::Instance()->musicSourceMain();
  }

  // Declared before the engine, so the folder is still there while the engine shuts down.
  engine::TempDirectory assets{"audio-test"};
  engine::testing::HeadlessEngine run;
  std::vector<AudioVoice> heard;
};

TEST_F(AudioManagerTest, SetUpPrewarmsThePoolOnTheHolderAndClearsThePause) {
  // Works before a manager exists. The Instance call below brings the manager up, and its Awake
  // clears the pause.
  AudioManager::SetPause(true);
  AudioManager* manager = AudioManager::Instance();
  ASSERT_NE(manager, nullptr);
  EXPECT_FALSE(AudioManager::Pause());
  EXPECT_EQ(manager->countSources(), 32);
  EXPECT_EQ(manager->freeSourceCount(), 32u);
  engine::Transform* holder = manager->transform().Find("Audio");
  ASSERT_NE(holder, nullptr);
  EXPECT_EQ(holder->gameObject().GetComponents<AudioSource>().size(), 32u);
}

TEST_F(AudioManagerTest, TheSceneSetsThePrewarmCountBeforeTheManagerWakes) {
  engine::GameObject& object = engine::GameObject::Create("AudioManager");
  // On an inactive object the new component does not wake yet, which leaves time to set prewarm
  // before Awake reads it.
  object.SetActive(false);
  object.AddComponent<AudioManager>().prewarm = 4;
  object.SetActive(true);
  EXPECT_EQ(AudioManager::Instance()->countSources(), 4);
}

TEST_F(AudioManagerTest, AOneShotPlaysAtTheSoundVolumeThenItsSourceGoesToTheBackOfThePool) {
  AudioManager::SetVolumeSound(0.5f);
  AudioManager::PlayOneShot(AllClipName::Sfx_ClickDown, 0.5f);
  // PlayOneShot returns nothing, so the source in use is found by its playing state.
  AudioSource* used = nullptr;
  for (AudioSource* source : Sources())
    if (source->isPlaying()) used = source;
  ASSERT_NE(used, nullptr);
  run.Frames(1);
  // Sound volume 0.5 times scale 0.5.
  EXPECT_EQ(Heard(AllClipName::Sfx_ClickDown), 0.25f);
  EXPECT_EQ(AudioManager::Instance()->freeSourceCount(), 31u);

  run.Frames(8);  // the clip lasts 0.1 s
  EXPECT_FALSE(Heard(AllClipName::Sfx_ClickDown));
  ASSERT_EQ(AudioManager::Instance()->freeSourceCount(), 32u);
  EXPECT_EQ(used->clip, nullptr);
  // The used source went to the back of the list, so the 31 others come out first and it comes out
  // as the 32nd.
  for (int i = 0; i < 31; ++i) EXPECT_NE(AudioManager::GetAudioSource(), used);
  EXPECT_EQ(AudioManager::GetAudioSource(), used);
}

TEST_F(AudioManagerTest, AClipWithoutAnAssetIsSilentAndGivesASourceWithoutAClip) {
  // Sfx_Shot1 is not among the fixture's five clips. A one-shot gives up before taking a source,
  // while GetAudioSource still hands one out, set up but without a clip.
  AudioManager::PlayOneShot(AllClipName::Sfx_Shot1, 1);
  AudioManager::PlayOneShot(AllClipName::None, 1);
  EXPECT_EQ(AudioManager::Instance()->freeSourceCount(), 32u);

  AudioSource* looping = AudioManager::GetAudioSource(AllClipName::Sfx_Shot1, true);
  ASSERT_NE(looping, nullptr);
  EXPECT_EQ(looping->clip, nullptr);
  EXPECT_TRUE(looping->loop);
  EXPECT_FLOAT_EQ(looping->volume, 0.73f);
  EXPECT_FALSE(looping->isPlaying());
}

TEST_F(AudioManagerTest, ThePoolGrowsWhenEverySourceIsBusyAndAFreedSourceIsListedOnce) {
  // 32 shots empty the pool and the 33rd makes a new source. The clip lasts 5 seconds, so all of
  // them still sound after one frame.
  for (int i = 0; i < 33; ++i) AudioManager::PlayOneShot(AllClipName::Sfx_Alarm1, 1);
  run.Frames(1);
  EXPECT_EQ(AudioManager::Instance()->countSources(), 33);
  EXPECT_EQ(heard.size(), 33u);

  AudioSource* source = AudioManager::GetAudioSource();
  EXPECT_EQ(AudioManager::Instance()->countSources(), 34);
  AudioManager::FreeSource(source);
  // The second call finds the source already listed, so the count stays at 1.
  AudioManager::FreeSource(source);
  EXPECT_EQ(AudioManager::Instance()->freeSourceCount(), 1u);
}

TEST_F(AudioManagerTest, VolumeAndMuteChangesReachSourcesAlreadyPlaying) {
  AudioSource* music = SettledMusic();
  ASSERT_NE(music, nullptr);
  AudioSource* loop = AudioManager::GetAudioSource(AllClipName::Sfx_LightningLoop, true);
  loop->Play();
  // The scale of 0.5 stays with this shot, so its expected volume is half the effect volume at
  // each step.
  AudioManager::PlayOneShot(AllClipName::Sfx_Alarm1, 0.5f);

  struct Step {
    const char* change;
    void (*apply)();
    float effect, music;
  };
  // The steps build on each other in this order: the 0.6 stored while muted stays silent and is
  // heard only after the unmute.
  const Step steps[] = {
      {"sound volume", [] { AudioManager::SetVolumeSound(0.4f); }, 0.4f, 0.3f},
      {"mute", [] { AudioManager::SetMute(true); }, 0, 0},
      {"music volume while muted", [] { AudioManager::SetVolumeMusic(0.6f); }, 0, 0},
      {"unmute", [] { AudioManager::SetMute(false); }, 0.4f, 0.6f},
  };
  for (const Step& step : steps) {
    step.apply();
    run.Frames(1);
    EXPECT_FLOAT_EQ(*Heard(AllClipName::Sfx_LightningLoop), step.effect) << step.change;
    EXPECT_FLOAT_EQ(*Heard(AllClipName::Sfx_Alarm1), step.effect * 0.5f) << step.change;
    EXPECT_FLOAT_EQ(*Heard(AllClipName::Bgm_Home1), step.music) << step.change;
  }
}

TEST_F(AudioManagerTest, MuteReadsZeroVolumesAndKeepsTheStoredOnes) {
  AudioManager::SetVolumeSound(0.5f);
  AudioManager::SetMute(true);
  // The fallback differs from the expected value here and in the later check for 0, so a missing
  // key could not pass.
  EXPECT_EQ(PlayerPreferences::GetInt("MUTE_AUDIO", 0), 1);
  EXPECT_EQ(AudioManager::VolumeSound(), 0);
  EXPECT_EQ(AudioManager::VolumeMusic(), 0);
  EXPECT_FLOAT_EQ(PlayerPreferences::GetFloat("VolumeSound", 0), 0.5f);
  // Reading the default of 0.3 does not store it, and neither does muting.
  EXPECT_FALSE(PlayerPreferences::HasKey("VolumeMusic"));
  AudioManager::SetMute(false);
  EXPECT_EQ(PlayerPreferences::GetInt("MUTE_AUDIO", 1), 0);
  EXPECT_FLOAT_EQ(AudioManager::VolumeMusic(), 0.3f);
}

TEST_F(AudioManagerTest, MusicFadesInOneHundredthPerFrameUpToTheMusicVolume) {
  EXPECT_EQ(AudioManager::PlayMusic(AllClipName::Bgm_Home1), 30.f);
  AudioManager* manager = AudioManager::Instance();
  EXPECT_TRUE(manager->isSmoothing());
  AudioSource* incoming = manager->musicSourceTemp();
  ASSERT_NE(incoming, nullptr);
  EXPECT_TRUE(incoming->loop);
  EXPECT_TRUE(incoming->ignoreListenerPause);
  // PlayMusic takes the first step itself, so nine more frames make ten steps of 0.01.
  run.Frames(9);
  EXPECT_NEAR(incoming->volume, 0.1f, 1e-5f);
  run.Frames(23);  // about 30 frames in all at a music volume of 0.3
  EXPECT_FALSE(manager->isSmoothing());
  EXPECT_EQ(manager->musicSourceMain(), incoming);
  EXPECT_EQ(manager->musicSourceTemp(), nullptr);
  // The last step clamps to the ceiling, so rounding in the sum does not show.
  EXPECT_FLOAT_EQ(incoming->volume, 0.3f);
}

TEST_F(AudioManagerTest, ANewTrackDuringAFadeCompletesItAndFadesOnFromThere) {
  AudioSource* home = SettledMusic();
  EXPECT_EQ(AudioManager::PlayMusic(AllClipName::Bgm_Boss1), 40.f);
  AudioSource* boss = AudioManager::Instance()->musicSourceTemp();
  run.Frames(9);
  // Ten steps in, the old track has fallen from 0.3 to 0.2 and the new one has risen to 0.1.
  EXPECT_NEAR(*Heard(AllClipName::Bgm_Home1), 0.2f, 1e-5f);
  EXPECT_NEAR(*Heard(AllClipName::Bgm_Boss1), 0.1f, 1e-5f);

  // None: the track fading out stops at once, the one fading in is now the main one and
  // fades out from the volume it reached.
  EXPECT_EQ(AudioManager::PlayMusic(AllClipName::None), 0.f);
  EXPECT_EQ(AudioManager::Instance()->musicSourceMain(), boss);
  EXPECT_FALSE(home->isPlaying());
  run.Frames(1);
  EXPECT_FALSE(Heard(AllClipName::Bgm_Home1));
  // The new fade starts from 0.1 and takes one step in PlayMusic and one in the frame, which gives
  // about 0.08.
  EXPECT_LT(*Heard(AllClipName::Bgm_Boss1), 0.1f);
  // The fade counts up to the music volume of 0.3 even though the track is silent sooner, so it
  // needs about 30 frames before the source is released.
  run.Frames(40);
  EXPECT_TRUE(heard.empty());
  EXPECT_EQ(AudioManager::Instance()->musicSourceMain(), nullptr);
  EXPECT_EQ(AudioManager::Instance()->freeSourceCount(), 32u);
}

TEST_F(AudioManagerTest, AMusicVolumeWrittenDuringAFadeIsTheFadesNewCeiling) {
  AudioSource* home = SettledMusic();
  AudioManager::PlayMusic(AllClipName::Bgm_Boss1);
  AudioSource* boss = AudioManager::Instance()->musicSourceTemp();
  run.Frames(5);
  const float homeVolume = home->volume;
  AudioManager::SetVolumeMusic(0.05f);
  // The setter leaves the sources alone during a fade; the next frame applies the change.
  EXPECT_EQ(home->volume, homeVolume);
  // The amount stands at about 0.06, already above the new ceiling of 0.05, so this step ends the
  // fade and sets the new track to 0.05.
  run.Frames(1);
  EXPECT_FALSE(AudioManager::Instance()->isSmoothing());
  EXPECT_EQ(AudioManager::Instance()->musicSourceMain(), boss);
  EXPECT_FLOAT_EQ(boss->volume, 0.05f);
}

TEST_F(AudioManagerTest, MusicStartedWhileMutedSwitchesAtOnceAndIsHeardOnUnmute) {
  AudioManager::SetMute(true);
  AudioManager::PlayMusic(AllClipName::Bgm_Home1);
  AudioManager* manager = AudioManager::Instance();
  // With a ceiling of 0 the first step, taken inside PlayMusic, ends the fade, so no frame has to
  // pass.
  EXPECT_FALSE(manager->isSmoothing());
  ASSERT_NE(manager->musicSourceMain(), nullptr);
  // Unmuting writes the stored or default music volume, here 0.3, straight to the main track.
  AudioManager::SetMute(false);
  run.Frames(1);
  EXPECT_FLOAT_EQ(*Heard(AllClipName::Bgm_Home1), 0.3f);
}

TEST_F(AudioManagerTest, TheGlobalPauseHoldsEffectsButNotMusic) {
  SettledMusic();
  AudioManager::PlayOneShot(AllClipName::Sfx_Alarm1, 1);
  AudioManager::SetPause(true);
  run.Frames(1);
  ASSERT_NE(Voice(AllClipName::Sfx_Alarm1), nullptr);
  EXPECT_TRUE(Voice(AllClipName::Sfx_Alarm1)->paused);
  // Music sources are set to ignore the listener's pause.
  EXPECT_FALSE(Voice(AllClipName::Bgm_Home1)->paused);
  // A held effect is still playing, so its source stays taken until it ends.
  run.Frames(400);
  // Of 32 sources, one holds the music and one the paused effect.
  EXPECT_EQ(AudioManager::Instance()->freeSourceCount(), 30u);
  AudioManager::SetPause(false);
  run.Frames(400);
  // The effect has now played to its end and been freed; only the music still holds a source.
  EXPECT_EQ(AudioManager::Instance()->freeSourceCount(), 31u);
}

}  // namespace

TEST_F(AudioManagerTest, TheTestComponentSwitchesTheMusicByDigitKeyAndClicksQuietly) {
  auto& tester = engine::GameObject::Create("AudioBehaviour2").AddComponent<Morvix::AudioBehaviour2>();
  engine::InputState& input = engine::InputState::Of(run.world);
  struct Press {
    engine::KeyCode key;
    std::optional<AllClipName> music;  // the track heard once the fade is over; none for silence
  };
  const Press presses[] = {{engine::KeyCode::Alpha2, AllClipName::Bgm_Boss1},
                           {engine::KeyCode::Alpha3, AllClipName::Bgm_Home1},
                           {engine::KeyCode::Alpha1, std::nullopt}};
  for (const Press& press : presses) {
    SCOPED_TRACE(static_cast<int>(press.key));
    input.Push(engine::InputEvent::KeyDown(press.key));
    // Releasing the key along with the press keeps it from staying down into the next case.
    input.Push(engine::InputEvent::KeyUp(press.key));
    // Long enough for the fade to finish, so the previous track has been released and at most one
    // voice remains.
    run.Frames(60);
    EXPECT_EQ(heard.size(), press.music ? 1u : 0u);
    if (press.music) {
      EXPECT_TRUE(Heard(*press.music));
    }
  }

  AudioManager::SetVolumeSound(0.5f);
  using Morvix::AudioBehaviour2;
  for (void (AudioBehaviour2::*action)() :
       {&AudioBehaviour2::Action1, &AudioBehaviour2::Action2, &AudioBehaviour2::Action3, &AudioBehaviour2::Action4}) {
    (tester.*action)();
    run.Frames(1);
    // Sound volume 0.5 times the click's scale of 0.1.
    EXPECT_FLOAT_EQ(*Heard(AllClipName::Sfx_ClickDown), 0.05f);
    // The click has to end before the next action, or Heard could find the old voice and hide an
    // action that plays nothing.
    run.Frames(8);  // the click lasts 0.1 s
  }
}
