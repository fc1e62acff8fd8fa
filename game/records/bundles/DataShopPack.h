#pragma once
// The reward pictures every reward cell takes: the icon of each reward index, the box frames by
// rank colour, the icons of drones, ships, avatars and devices, and the icons of a random drone
// card, ship card and start item. The home scene makes the registry from "Boards/DataShop";
// the static readers use the live one, and the placeholder pictures when there is none (the
// results board outside the home scene).
//
//   cell.SetInfo(DataShopPack::GetBoxSpriteGeneral(index), DataShopPack::SpriteReward(index), ...);
#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

class DataShopPack : public engine::Component {
 public:
  static constexpr const char* kTemplate = "Boards/DataShop";
  static constexpr int kRewardIndexes = 27;

  // ---- scene data ----
  std::vector<engine::Sprite> allSpriteRewards;   // by reward index
  std::vector<engine::Sprite> allRankSprites;     // box frames, at least five, by rank colour
  std::vector<engine::Sprite> listSpriteDrones;   // drone d at d - 20001
  std::vector<engine::Sprite> listSpritePlayers;  // ship s at s - 10001
  std::vector<engine::Sprite> listAvatars;
  engine::Sprite cardPlayerRandomSprite, cardDroneRandomSprite, itemRandomSprite;
  // Filled at wake-up from "Datas/Device", by device id.
  std::map<int, engine::Sprite> allDeviceIcons;

  // The registry that woke last; none once it is gone.
  static engine::Ref<DataShopPack>& instance();

  // The element of allRankSprites a reward index's cell is framed with: 0 for 2..6 and 8,
  // 1 for 9 and 13, 2 for 10 and 16, 3 for 0, 11, 14, 15 and 17, else 4.
  static int RankFrameOf(int indexReward);
  // Fills every picture with its placeholder (what the registry's template holds).
  static void FillPlaceholders(DataShopPack& pack);

  // Readers over the live registry; an index out of its lists gives no sprite.
  static engine::Sprite SpriteReward(int index);
  static engine::Sprite GetBoxSpriteGeneral(int indexReward);
  // Box frame `element` of allRankSprites (the spinner's lucky cards use 4, else 2).
  static engine::Sprite RankFrame(int element);
  static engine::Sprite SpriteDrone(int droneId);
  static engine::Sprite SpritePlayer(int playerId);
  static engine::Sprite DeviceIcon(int deviceId);
  static engine::Sprite CardPlayerRandom();
  static engine::Sprite CardDroneRandom();
  static engine::Sprite ItemRandom();

  void Awake() override;
};
