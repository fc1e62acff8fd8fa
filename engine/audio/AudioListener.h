#pragma once
// The listener of the current world: one pause and one volume over every source.
namespace engine::AudioListener {

bool pause();
// Holds every source still that does not ignore the listener's pause.
void SetPause(bool paused);
float volume();
void SetVolume(float volume);  // 0..1

}  // namespace engine::AudioListener
