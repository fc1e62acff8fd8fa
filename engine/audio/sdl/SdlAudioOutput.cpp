/*
 * Each Update compares the frame's voice list with the playbacks remembered by voice id: a new
 * voice is started, a known one followed, and one no longer listed is halted. Tones are
 * synthesized on first use and kept until the destructor. If the device or the mixer fails to
 * open, open_ stays false and both Update and the destructor do nothing.
 */
#include "engine/audio/sdl/SdlAudioOutput.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>

#include "engine/audio/sdl/ToneSynth.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int kMixerChannels = 48;

int MixerVolume(float volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

}  // namespace

SdlAudioOutput::SdlAudioOutput() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Warning(std::string("audio: no sound device (") + SDL_GetError() + "); playing silently");
    return;
  }
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    Log::Warning(std::string("audio: the mixer could not open (") + Mix_GetError() + "); playing silently");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  Uint16 format = 0;
  // The device may run at another rate or channel count than asked for, and tones must be made for
  // the actual ones.
  Mix_QuerySpec(&sampleRate_, &format, &deviceChannels_);
  // 0 marks a channel without a voice; the audio system's ids start at 1.
  channelVoice_.assign(static_cast<std::size_t>(Mix_AllocateChannels(kMixerChannels)), 0);
  open_ = true;
}

SdlAudioOutput::~SdlAudioOutput() {
  if (!open_) return;
  // Channels must stop before the chunks they read are freed, and the chunks must go before the
  // mixer closes.
  Mix_HaltChannel(-1);
  for (auto& [name, tone] : tones_) Mix_FreeChunk(tone.chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudioOutput::ToneFor(const AudioClip& clip) {
  auto [it, made] = tones_.try_emplace(clip.name);
  Tone& tone = it->second;
  if (made) {
    std::vector<std::int16_t> mono = SynthesizeTone(clip, sampleRate_);
    tone.samples.reserve(mono.size() * static_cast<std::size_t>(deviceChannels_));
    for (std::int16_t sample : mono)
      tone.samples.insert(tone.samples.end(), static_cast<std::size_t>(deviceChannels_), sample);
    // The chunk points into tone.samples without copying, so that vector must not change
    // afterwards. Map entries stay where they are when other tones are added.
    tone.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(tone.samples.data()),
                                   static_cast<Uint32>(tone.samples.size() * sizeof(std::int16_t)));
  }
  return tone.chunk;
}

void SdlAudioOutput::Start(const AudioVoice& voice, Playback& playback) {
  // A paused voice starts when it is let go, from its beginning, as its playback state does.
  if (voice.paused) return;
  // Set before the checks below, so a voice that finds no tone or channel is not tried again every
  // frame.
  playback.started = true;
  Mix_Chunk* chunk = voice.clip ? ToneFor(*voice.clip) : nullptr;
  if (!chunk) return;
  int channel = 0;
  const int channels = static_cast<int>(channelVoice_.size());
  while (channel < channels && Mix_Playing(channel)) ++channel;
  if (channel == channels) return;  // every channel is busy: this voice stays silent
  // The channel's last voice may still be listed though its tone has ended. Taking the channel
  // from it keeps its later volume changes, pauses and removal off the new voice.
  if (auto previous = playing_.find(channelVoice_[channel]); previous != playing_.end()) previous->second.channel = -1;
  channelVoice_[channel] = voice.id;
  playback.channel = channel;
  playback.volume = MixerVolume(voice.volume);
  // The volume is set while the channel is still silent, so the tone starts at it.
  Mix_Volume(channel, playback.volume);
  // -1 repeats until the channel is halted, which happens once the voice leaves the list; 0 plays
  // once.
  Mix_PlayChannel(channel, chunk, voice.loop || voice.clip->music ? -1 : 0);
}

void SdlAudioOutput::Follow(const AudioVoice& voice, Playback& playback) {
  if (playback.channel < 0) return;
  // Compared in mixer steps, so a change too small to alter the rounded volume makes no call.
  if (int volume = MixerVolume(voice.volume); volume != playback.volume) {
    playback.volume = volume;
    Mix_Volume(playback.channel, volume);
  }
  if (voice.paused != playback.paused) {
    playback.paused = voice.paused;
    if (voice.paused) Mix_Pause(playback.channel);
    else Mix_Resume(playback.channel);
  }
}

void SdlAudioOutput::Update(std::span<const AudioVoice> voices) {
  if (!open_) return;
  ++updates_;
  for (const AudioVoice& voice : voices) {
    // An unknown id gets a fresh entry here, with started false, which leads to Start.
    Playback& playback = playing_[voice.id];
    playback.update = updates_;
    if (playback.started) Follow(voice, playback);
    else Start(voice, playback);
  }
  // Voices that were not listed have ended or were stopped.
  std::erase_if(playing_, [&](const auto& entry) {
    const auto& [id, playback] = entry;
    if (playback.update == updates_) return false;
    if (playback.channel >= 0 && channelVoice_[playback.channel] == id) {
      Mix_HaltChannel(playback.channel);
      channelVoice_[playback.channel] = 0;
    }
    return true;
  });
}

}  // namespace engine
