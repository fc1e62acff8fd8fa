#pragma once
// The stage music: a random track, then another one after a 2-second gap, never the same
// twice in a row, for as long as the scene runs.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

class GP_SoundTracks : public engine::Component {
 public:
  void Start() override;

 private:
  engine::Routine PlayTracks();
};
