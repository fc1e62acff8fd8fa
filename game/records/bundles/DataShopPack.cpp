/*
 * Hands out reward pictures through static readers that look for a live registry on each call.
 * With a registry, they read its lists and give an empty sprite for an index outside them; without
 * one, they build a placeholder from its name. Awake publishes the registry, and the last one to
 * wake replaces the one before.
 */
#include "game/records/bundles/DataShopPack.h"

#include <string>

#include "game/foundation/debug/RunState.h"
#include "game/records/devices/Board_Devices.h"

namespace {

// The id ranges follow from first id and count: drones 20001 to 20004, players 10001 to 10022.
constexpr int kRankFrames = 5;
constexpr int kFirstDrone = 20001;
constexpr int kDrones = 4;
constexpr int kFirstPlayer = 10001;
constexpr int kPlayers = 22;
constexpr int kAvatars = 5;

struct LiveRegistry {
  engine::Ref<DataShopPack> instance;
};

// The placeholder pictures, by name; the template holds the same.
// A reward's picture is named after what it pays, so that coins show a coin and gems a gem.
constexpr const char* kRewardPictures[DataShopPack::kRewardIndexes] = {
    "Reward_Coins",       "Reward_Gems",      "Reward_Item0",     "Reward_Item1",   "Reward_Item2",
    "Reward_Item3",       "Reward_Overdrive", "Reward_Energy",    "Reward_DeviceC", "Reward_DeviceB",
    "Reward_DeviceA",     "Reward_DeviceS",   "Reward_DeviceSS",  "Reward_Exp",     "Reward_DroneCards",
    "Reward_PlayerCards", "Reward_Key0",      "Reward_Key1",      "Reward_Key2",    "Reward_WingCoins",
    "Reward_VipPoint",    "Reward_TimeCoins", "Reward_ArenaStar", "Reward_PvPStar", "Reward_TryDrone",
    "Reward_TryShip",     "Reward_Premium"};
// Reads the name table without a range check, so the caller must pass 0 to 26.
engine::Sprite RewardPlaceholder(int index) { return engine::Sprite::Named(kRewardPictures[index]); }
engine::Sprite RankPlaceholder(int element) { return engine::Sprite::Named("Box_Rank_" + std::to_string(element)); }
engine::Sprite DronePlaceholder(int id) { return engine::Sprite::Named("Icon_Drone_" + std::to_string(id)); }
engine::Sprite PlayerPlaceholder(int id) { return engine::Sprite::Named("Icon_Player_" + std::to_string(id)); }
engine::Sprite AvatarPlaceholder(int index) { return engine::Sprite::Named("Avatar_" + std::to_string(index)); }
engine::Sprite DevicePlaceholder(int id) { return engine::Sprite::Named(std::to_string(id)); }
// FillPlaceholders and the readers share these names, so both ways give the same picture.
constexpr const char* kCardPlayerRandom = "Card_Player_Random";
constexpr const char* kCardDroneRandom = "Card_Drone_Random";
constexpr const char* kItemRandom = "Item_Random";

// Calls `picture` with `first`, `first` + 1 and so on, so list position i holds the picture of id
// `first` + i. The readers rely on this when they subtract the first id.
std::vector<engine::Sprite> Series(engine::Sprite (*picture)(int), int first, int count) {
  std::vector<engine::Sprite> sprites;
  for (int i = 0; i < count; ++i) sprites.push_back(picture(first + i));
  return sprites;
}

engine::Sprite At(const std::vector<engine::Sprite>& sprites, int index) {
  return index >= 0 && index < static_cast<int>(sprites.size()) ? sprites[static_cast<std::size_t>(index)]
                                                                : engine::Sprite{};
}

// Null when no registry is live; a reader has to test it before it touches a list.
const DataShopPack* Live() { return DataShopPack::instance().get(); }

}  // namespace

engine::Ref<DataShopPack>& DataShopPack::instance() { return foundation::RunState<LiveRegistry>().instance; }

int DataShopPack::RankFrameOf(int indexReward) {
  switch (indexReward) {
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
    case 8: return 0;
    case 9:
    case 13: return 1;
    case 10:
    case 16: return 2;
    case 0:
    case 11:
    case 14:
    case 15:
    case 17: return 3;
    // Takes 1, 7, 12 and 18 to 26, and also any number that is no reward index.
    default: return 4;
  }
}

// Leaves allDeviceIcons alone, as Awake loads those.
void DataShopPack::FillPlaceholders(DataShopPack& pack) {
  pack.allSpriteRewards = Series(RewardPlaceholder, 0, kRewardIndexes);
  pack.allRankSprites = Series(RankPlaceholder, 0, kRankFrames);
  pack.listSpriteDrones = Series(DronePlaceholder, kFirstDrone, kDrones);
  pack.listSpritePlayers = Series(PlayerPlaceholder, kFirstPlayer, kPlayers);
  pack.listAvatars = Series(AvatarPlaceholder, 0, kAvatars);
  pack.cardPlayerRandomSprite = engine::Sprite::Named(kCardPlayerRandom);
  pack.cardDroneRandomSprite = engine::Sprite::Named(kCardDroneRandom);
  pack.itemRandomSprite = engine::Sprite::Named(kItemRandom);
}

engine::Sprite DataShopPack::SpriteReward(int index) {
  // The range test guards the fixed name table, which the placeholder reads unchecked.
  return Live()                                 ? At(Live()->allSpriteRewards, index)
         : index >= 0 && index < kRewardIndexes ? RewardPlaceholder(index)
                                                : engine::Sprite{};
}

engine::Sprite DataShopPack::GetBoxSpriteGeneral(int indexReward) { return RankFrame(RankFrameOf(indexReward)); }

engine::Sprite DataShopPack::RankFrame(int element) {
  // Without a registry the number only becomes part of a name, so it has no range check here.
  return Live() ? At(Live()->allRankSprites, element) : RankPlaceholder(element);
}

engine::Sprite DataShopPack::SpriteDrone(int droneId) {
  // Drone 20003 is list position 2. An id below 20001 gives a negative position, which At answers
  // with an empty sprite.
  return Live() ? At(Live()->listSpriteDrones, droneId - kFirstDrone) : DronePlaceholder(droneId);
}

engine::Sprite DataShopPack::SpritePlayer(int playerId) {
  return Live() ? At(Live()->listSpritePlayers, playerId - kFirstPlayer) : PlayerPlaceholder(playerId);
}

engine::Sprite DataShopPack::DeviceIcon(int deviceId) {
  if (!Live()) return DevicePlaceholder(deviceId);
  // Uses find, because operator[] would need a mutable map and would add an entry for each unknown
  // id.
  const auto found = Live()->allDeviceIcons.find(deviceId);
  return found == Live()->allDeviceIcons.end() ? engine::Sprite{} : found->second;
}

engine::Sprite DataShopPack::CardPlayerRandom() {
  return Live() ? Live()->cardPlayerRandomSprite : engine::Sprite::Named(kCardPlayerRandom);
}
engine::Sprite DataShopPack::CardDroneRandom() {
  return Live() ? Live()->cardDroneRandomSprite : engine::Sprite::Named(kCardDroneRandom);
}
engine::Sprite DataShopPack::ItemRandom() {
  return Live() ? Live()->itemRandomSprite : engine::Sprite::Named(kItemRandom);
}

void DataShopPack::Awake() {
  // The icons are loaded before the registry is published, so a reader that finds this registry
  // also finds its icons.
  allDeviceIcons = Board_Devices::LoadDeviceIcons();
  instance() = this;
}
