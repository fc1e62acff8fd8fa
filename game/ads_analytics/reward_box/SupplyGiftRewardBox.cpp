/*
 * Fills the reward box for one slot from the shared state of Popup_WatchVideos and the trials on
 * offer. Fill is the entry point; the static helpers are also used by the spinner for its own
 * cards, so both show the same values and frames.
 */
#include "game/ads_analytics/reward_box/SupplyGiftRewardBox.h"

#include "engine/core/Show.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/hangar/trials/ShipTrial.h"
#include "game/records/bundles/DataShopPack.h"

namespace {

using State = Popup_WatchVideos;

// An ID of -1 means that no trial is offered. Slots other than 0 and 2 never count as lacking one.
bool NoTrial(int slot) {
  return (slot == 2 && ShipTrial::GetShipToTry().ID == -1) || (slot == 0 && ShipTrial::GetDroneToTry().ID == -1);
}

std::string Text(const std::string& key) { return language::LanguageManager::GetText(key); }

}  // namespace

void SupplyGiftRewardBox::Fill(int slot) const {
  const bool noTrial = NoTrial(slot);
  if (icon) icon->SetSprite(Picture(slot));
  engine::SetText(info1, noTrial ? "" : Text("txt_reward_info1" + std::to_string(slot)));
  // Slots 3 to 5 have no second text, so the label is emptied.
  engine::SetText(info2, slot <= 2 ? Text("txt_reward_info2" + std::to_string(slot)) : "");
  ShowLucky(luckyObject, luckyBox, (slot == 4 && State::LuckyValue4() > 1) || (slot == 5 && State::LuckyValue5() > 1));
  engine::SetText(coinBonusValue, CoinBonusText());
  engine::SetText(gemBonusValue, GemBonusText());
  engine::Show(coinBonusObject, slot == 4);
  engine::Show(gemBonusObject, slot == 5);
}

const engine::Sprite& SupplyGiftRewardBox::Picture(int slot) const {
  // Only slot 0 or 2 gets here, so anything but 2 is the drone slot.
  if (NoTrial(slot)) return slot == 2 ? shipCard : droneCard;
  return rewardIcons[static_cast<std::size_t>(slot)];
}

engine::Sprite SupplyGiftRewardBox::SlotIcon(int slot) {
  return engine::Sprite::Named("Reward_Slot" + std::to_string(slot));
}

std::string SupplyGiftRewardBox::CoinBonusText() {
  // A base of 150 with a multiplier of 2 reads "x300%".
  return "x" + std::to_string(State::coinXValue * State::LuckyValue4()) + "%";
}

std::string SupplyGiftRewardBox::GemBonusText() { return "+" + std::to_string(State::gemBonus * State::LuckyValue5()); }

void SupplyGiftRewardBox::ShowLucky(const engine::Ref<engine::GameObject>& mark,
                                    const engine::Ref<engine::SpriteRenderer>& frame, bool lucky) {
  engine::Show(mark, lucky);
  if (frame) frame->SetSprite(DataShopPack::RankFrame(lucky ? 4 : 2));
}
