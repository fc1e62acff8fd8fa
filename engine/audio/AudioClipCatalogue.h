#pragma once
// Every clip the game can play, read from the data file "Audio/Clips":
//
//   {"clips": [{"name": "Sfx_ClickDown", "length": 0.15},
//              {"name": "Bgm_Home1", "length": 96.0, "music": true}]}
//
// A name listed twice keeps its first entry (with a warning).
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

class World;

class AudioClipCatalogue {
 public:
  static constexpr std::string_view kPath = "Audio/Clips";

  struct Parsed;
  // `name` stands for the file in messages.
  static Parsed Parse(std::string_view text, std::string_view name);
  // The world's catalogue, read on first use; empty, with an error logged, when the file
  // is missing or not understood.
  static AudioClipCatalogue& Of(World& world);

  // nullptr when no clip has that name.
  AudioClipPtr Find(std::string_view name) const;
  // In file order.
  const std::vector<AudioClipPtr>& clips() const { return clips_; }

 private:
  std::vector<AudioClipPtr> clips_;
};

struct AudioClipCatalogue::Parsed {
  AudioClipCatalogue catalogue;
  std::string error;  // empty when the text was understood
};

}  // namespace engine
