/*
 * Sells one start item, or a larger pack, for gems and gives one for a watched video. SetPopup
 * fills the texts and reads the stored count into number; each purchase raises number, writes it
 * back as the new total and redraws the box and buttons. Refresh settles everything that depends
 * on gems, network and video, and it lifts the free button's lock, so the video's callback sets
 * that lock afterwards. The countdown routine releases it.
 */
#include "game/shop/buyitem_popup/Popup_BuyItemView.h"

#include <algorithm>
#include <any>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/ads_analytics/ads/AdsCaller.h"
#include "game/foundation/events/EventDispatcherExtension.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/TypeResource.h"
#include "game/home/notices/Popup_Notices.h"
#include "game/shop/cells/OfferSupport.h"
#include "game/shop/iap/IAP_Manager.h"
#include "game/stage_content/tables/Stage_Datas.h"

using language::LanguageManager;

namespace {

constexpr float kFreeButtonX = 2.5f;


// An effect amount of 1 is the dimmed look and 0 the normal one. Icons that are not set are
// skipped.
void Dim(const engine::Ref<engine::SpriteRenderer>& icon, bool dimmed) {
  if (icon) icon->material().SetFloat(engine::Material::kEffectAmount, dimmed ? 1.f : 0.f);
}

void Write(const engine::Ref<engine::TextLabel>& label, const std::string& text) {
  if (label) label->SetText(text);
}

}  // namespace

void Popup_BuyItemView::Awake() {
  // The event's value is ignored: Refresh reads the balance afresh, whichever resource changed.
  EventDispatcherExtension::RegisterListener(*this, EventID::GRUpdate, [this](const std::any&) { Refresh(); });
}

std::string Popup_BuyItemView::GetStringItemInfo(int index) { return LanguageManager::GetText("txt_item_desc_" + std::to_string(index)); }

// Built anew on each call, so the countdown can restore the label without having saved it.
std::string Popup_BuyItemView::FreeLabel() const { return "+1 " + LanguageManager::GetText("txt_items"); }

void Popup_BuyItemView::SetPopup(int index, std::function<void()> exit) {
  itemIndex = index;
  // Held until the exit button is pressed; opening again before that replaces it.
  exit_ = std::move(exit);
  // For an index outside the list the icon keeps its earlier sprite.
  if (iconItemRenderer && index >= 0 && index < static_cast<int>(listIconSprites.size()))
    iconItemRenderer->SetSprite(listIconSprites[static_cast<std::size_t>(index)]);
  Write(textHeader, LanguageManager::GetText("txt_buyitems"));
  Write(textInfo, GetStringItemInfo(index));
  Write(textLabelCost, FreeLabel());
  Write(textLabelCost2, "+" + std::to_string(addNumber2) + " " + LanguageManager::GetText("txt_items"));
  Write(textLabelCostFree, FreeLabel());
  Write(textCost, "+1 <sprite=1> " + std::to_string(Stage_Datas::CostItems[0]));
  Write(textCost2, "+" + std::to_string(addNumber2) + " <sprite=1> " + std::to_string(Stage_Datas::CostItems[1]));
  Write(textCostFree, "<sprite=4>" + LanguageManager::GetText("txt_free"));
  // number has to be read before ShowNumber, which draws it, and it is the base that later
  // purchases add to.
  number = Stage_Datas::GetItemCount(index);
  ShowNumber();
  Refresh();
  gameObject().SetActive(true);
}

void Popup_BuyItemView::ShowNumber() {
  const std::string count = std::to_string(number);
  Write(textNumber, count);
  // Up to two digits fit the least width of 0.71, as 0.2 + 2 × 0.2 is 0.6; four digits widen the
  // box to 1.0.
  const float width = std::max(0.71f, 0.2f + 0.2f * static_cast<float>(count.size()));
  if (boxNumberRenderer) boxNumberRenderer->SetSize({width, 0.47f});
  // Half the width to the left, so -0.355 for the narrowest box. The label's own y is kept.
  if (textNumber) textNumber->transform().SetLocalPosition({-width / 2, textNumber->transform().localPosition().y, -0.1f});
}

void Popup_BuyItemView::Refresh() {
  waiting = false;
  Dim(iconBtnBuyRendererFree, false);
  // Dimmed only below the price; a balance equal to it leaves the button lit.
  Dim(iconBtnBuyRenderer, GameDatas::Gems() < Stage_Datas::CostItems[0]);
  Dim(iconBtnBuyRenderer2, GameDatas::Gems() < Stage_Datas::CostItems[1]);
  isVideoReady = AdsCaller::IsRewardedVideoReady();
  const bool free = !IAP_Manager::NetworkNotReachable() && isVideoReady && !GameDatas::IsProVersion();
  if (btnFree) btnFree->SetActive(free);
  if (btnBuy2) {
    engine::Vector3 at = btnBuy2->transform().position();
    // Only x changes: the pack's button stands beside the free button when that is offered, and in
    // the middle when it is not.
    at.x = free ? kFreeButtonX : 0;
    btnBuy2->transform().SetPosition(at);
  }
}

void Popup_BuyItemView::OnPressedButtonBuyItems(int count) {
  // Here count tells the buttons apart and is not an amount: 1 means a single item, and any other
  // value means addNumber2 items at the second price.
  const int units = count == 1 ? 1 : addNumber2;
  const int price = Stage_Datas::CostItems[count == 1 ? 0 : 1];
  // Checked before anything is changed, so a refused purchase leaves gems and count as they were.
  if (GameDatas::Gems() < price) {
    Popup_Notices::NoGems({});
    return;
  }
  number += units;
  GameDatas::SetGems(GameDatas::Gems() - price);
  // Posted once the gems are paid but before the item's count is stored, so the event speaks for
  // the balance alone.
  EventDispatcherExtension::PostEvent(*this, EventID::GRUpdate, TypeResource::Gems);
  // Stores the new total, not the units bought: with 1 in stock, a pack of three writes 4.
  Stage_Datas::SetItemCount(itemIndex, number);
  ShowNumber();
  Refresh();
}

void Popup_BuyItemView::OnPressedButtonFreeItems() {
  // During the countdown a press is ignored, without a notice.
  if (waiting) return;
  if (IAP_Manager::NetworkNotReachable()) {
    OfferSupport::Notice("txt_nointernet");
    return;
  }
  if (!isVideoReady) {
    OfferSupport::Notice("txt_videonotready");
    return;
  }
  // The flag above dates from the last Refresh, so readiness is asked again just before showing
  // the video.
  if (!AdsCaller::IsRewardedVideoReady()) return;
  AdsCaller::ShowRewardedVideo(AdPos::FreeBooster, nullptr, [self = engine::Ref<Popup_BuyItemView>(this)](bool watched) {
    // A video closed early gives nothing, and a popup that is gone by now is not touched.
    if (!watched || !self) return;
    self->number += 1;
    Stage_Datas::SetItemCount(self->itemIndex, self->number);
    self->ShowNumber();
    self->Refresh();
    // Dimming and lock follow Refresh because it resets both; set earlier, they would be lost at
    // once.
    Dim(self->iconBtnBuyRendererFree, true);
    self->waiting = true;
    self->StartRoutine(self->IECounter(kRestSeconds));
  });
}

engine::Routine Popup_BuyItemView::IECounter(int time) {
  // The label is written before each wait, so the first number shows at once. A time of zero or
  // less skips straight to the release.
  for (int left = time; left > 0; --left) {
    Write(textLabelCostFree, std::to_string(left) + "s");
    co_await engine::WaitForSecondsRealtime{1};
  }
  Dim(iconBtnBuyRendererFree, false);
  waiting = false;
  Write(textLabelCostFree, FreeLabel());
}

void Popup_BuyItemView::OnPressedButtonExit() {
  // Moved out and cleared before it is called, so one opening runs its exit at most once.
  std::function<void()> exit = std::move(exit_);
  exit_ = nullptr;
  if (exit) exit();
  gameObject().SetActive(false);
}
