#pragma once
// The box that shows the supply gift's running reward: the slot's picture in a frame, its two
// info texts, the lucky mark while today's multiplier raises the slot's bonus (the frame is
// then of rank 4, else 2) and the coin or gem bonus mark with its value. The spinner and the
// gift tab's free card fill theirs alike; any part may be absent.
#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/ads_analytics/videos/Popup_WatchVideos.h"

struct SupplyGiftRewardBox {
  engine::Ref<engine::SpriteRenderer> icon, luckyBox;
  engine::Ref<engine::TextLabel> info1, info2;
  engine::Ref<engine::GameObject> luckyObject, coinBonusObject, gemBonusObject;
  engine::Ref<engine::TextLabel> coinBonusValue, gemBonusValue;
  // The slots' reward icons, and the cards a trial slot shows while no trial is offered.
  std::array<engine::Sprite, Popup_WatchVideos::NumberSlots> rewardIcons;
  engine::Sprite shipCard, droneCard;

  // Shows what `slot` gives: its picture, texts, lucky mark, frame and bonus mark.
  void Fill(int slot) const;
  // Slot `slot`'s reward icon, or for slot 0 or 2 while no trial is offered, its card.
  const engine::Sprite& Picture(int slot) const;

  // The picture every slot's icon starts from.
  static engine::Sprite SlotIcon(int slot);
  // The bonus values with today's multipliers: "x" + percent + "%", and "+" + gems.
  static std::string CoinBonusText();
  static std::string GemBonusText();
  // A lucky mark and its frame: rank 4 while lucky, else 2.
  static void ShowLucky(const engine::Ref<engine::GameObject>& mark, const engine::Ref<engine::SpriteRenderer>& frame,
                        bool lucky);
};
