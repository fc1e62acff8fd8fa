#pragma once
// A sound the game plays by name. There is no recorded audio: a clip is its name, its length
// and whether it is music; in a window the mixer plays a tone made from the name.
#include <memory>
#include <string>

namespace engine {

struct AudioClip {
  std::string name;
  float length = 0;    // seconds
  bool music = false;  // a music track (a looping phrase in a window) rather than an effect
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
