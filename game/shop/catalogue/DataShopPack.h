#pragma once
// The pictures of rewards as the boards show them: the picture and the box frame of each
// reward index, and the pictures of a random drone card, ship card and start item. Placeholder
// pictures by name until the shop's art arrives.
#include "engine/render/Sprite.h"

class DataShopPack {
 public:
  // "Reward_" + index.
  static engine::Sprite SpriteReward(int index);
  // "Box_Reward_" + index.
  static engine::Sprite GetBoxSpriteGeneral(int index);
  static engine::Sprite cardDroneRandomSprite();
  static engine::Sprite cardPlayerRandomSprite();
  static engine::Sprite itemRandomSprite();
};
