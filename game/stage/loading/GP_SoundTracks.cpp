/*
 * Runs one endless routine that alternates a track with silence, timed by the length PlayMusic
 * returns.
 */
#include "game/stage/loading/GP_SoundTracks.h"

#include <array>

#include "engine/core/Random.h"
#include "game/foundation/audio/AudioManager.h"

namespace {

constexpr std::array<AllClipName, 4> kTracks = {AllClipName::Bgm_Game1, AllClipName::Bgm_Game2, AllClipName::Bgm_Game3,
                                                AllClipName::Bgm_Game4};
constexpr float kGap = 2;  // real seconds of silence between two tracks

AllClipName RandomTrack() { return kTracks[engine::Random::Global().Range(0, static_cast<int>(kTracks.size()))]; }

}  // namespace

void GP_SoundTracks::Start() { StartRoutine(PlayTracks()); }

engine::Routine GP_SoundTracks::PlayTracks() {
  AllClipName track = RandomTrack();
  for (;;) {
    const float length = Morvix::AudioManager::PlayMusic(track);
    // The track is cut 2 seconds early and the gap fills the rest: a 120-second track plays for
    // 118, and the next starts at 120.
    co_await engine::WaitForSecondsRealtime{length - kGap};
    Morvix::AudioManager::PlayMusic(AllClipName::None);
    co_await engine::WaitForSecondsRealtime{kGap};
    // Draws repeat until the track differs, so kTracks needs at least two distinct entries for the
    // loop to end.
    const AllClipName previous = track;
    while (track == previous) track = RandomTrack();
  }
}
