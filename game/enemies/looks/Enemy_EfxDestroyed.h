#pragma once
// The explosion of a killed enemy: a death sound (the small ones for common enemies below
// 31000) and a pooled explosion effect at its position.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/foundation/audio/AllClipName.h"

class Enemy_EfxDestroyed : public engine::Component {
 public:
  std::vector<AllClipName> soundDestroy{AllClipName::Sfx_Destroy1};
  std::vector<int> allDestroyEffects;  // template: pool ids of explosion effects
  bool pinEfxToParent = true;          // the effect rides the enemy's parent (a scrolling map)
  float volumeSfx = 1;
  bool useRandomeVolume = false;
  engine::Vector2 rdnVolumeSfx{0.4f, 0.8f};

  void CallDestroyEffect();

  void Awake() override;

 private:
  void PlaySound() const;
  int PickEffect() const;
};
