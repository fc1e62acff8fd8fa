#pragma once
// A test component for the music and the click sound: the digit keys 1, 2 and 3 switch the
// music to none, the first boss track and the first home track; each of the four actions,
// for buttons to call, plays the click-down sound at a tenth of the sound volume.
#include "engine/core/Component.h"

namespace Morvix {

class AudioBehaviour2 : public engine::Component {
 public:
  void Update() override;

  void Action1() { PlayClick(); }
  void Action2() { PlayClick(); }
  void Action3() { PlayClick(); }
  void Action4() { PlayClick(); }

 private:
  static void PlayClick();
};

}  // namespace Morvix
