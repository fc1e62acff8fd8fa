/*
 * Forwards to the AudioSystem of whichever world is current at the call; nothing is kept here, so
 * a change of world changes which settings are read and set.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"

namespace engine::AudioListener {

bool pause() { return AudioSystem::Of(World::Current()).listenerPause(); }
void SetPause(bool paused) { AudioSystem::Of(World::Current()).SetListenerPause(paused); }
float volume() { return AudioSystem::Of(World::Current()).listenerVolume(); }
void SetVolume(float volume) { AudioSystem::Of(World::Current()).SetListenerVolume(volume); }

}  // namespace engine::AudioListener
