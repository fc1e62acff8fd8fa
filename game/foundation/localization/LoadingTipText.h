#pragma once
// The tip of the loading screen. The very first time it shows (per installation) it shows
// tip 0 with the first picture of `listImages`; afterwards a random tip without picture.
// Its background follows `isBossTheme`: the second background sprite and the boss effect
// when set, the first sprite without the effect otherwise.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"

class LoadingTipText : public engine::Component {
 public:
  // Set by the stage entry board before it leaves for a boss stage, cleared by the
  // begin-play board.
  static inline bool isBossTheme = false;

  engine::Ref<engine::TextLabel> textTip;
  engine::Ref<engine::SpriteRenderer> imageTip;
  std::vector<engine::Sprite> listImages;
  std::string tipStr = "txt_tiploading_{0}";
  int number = 6;
  engine::Ref<engine::SpriteRenderer> bgRend;
  std::vector<engine::Sprite> allBgSprite;
  engine::Ref<engine::GameObject> fxBoss;

  void OnEnable() override;
};
