/*
 * Builds each reward picture from a fixed name or a prefix plus the index, so index 14 gives
 * "Reward_14" and "Box_Reward_14". The index is not range-checked; the names must match the art
 * exactly.
 */
#include "game/shop/catalogue/DataShopPack.h"

#include <string>

engine::Sprite DataShopPack::SpriteReward(int index) { return engine::Sprite::Named("Reward_" + std::to_string(index)); }
engine::Sprite DataShopPack::GetBoxSpriteGeneral(int index) { return engine::Sprite::Named("Box_Reward_" + std::to_string(index)); }
engine::Sprite DataShopPack::cardDroneRandomSprite() { return engine::Sprite::Named("Card_Drone_Random"); }
engine::Sprite DataShopPack::cardPlayerRandomSprite() { return engine::Sprite::Named("Card_Player_Random"); }
engine::Sprite DataShopPack::itemRandomSprite() { return engine::Sprite::Named("Item_Random"); }
