#include "game/shop/buyitem/Popup_BuyItemView.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/ads_analytics/ads/AdsCaller.h"
#include "game/foundation/events/EventDispatcherExtension.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/TypeResource.h"
#include "game/home/notices/Popup_Notices.h"
#include "game/shop/buyitem/Popup_BuyItem.h"
#include "game/shop/iap/IAP_Manager.h"
#include "game/stage_content/tables/Stage_Datas.h"

namespace {

constexpr const char* kSharedName = "Popup_BuyItem (shared)";

void SetGrey(const engine::Ref<engine::SpriteRenderer>& renderer, bool grey) {
  if (renderer) renderer->material().SetFloat("_EffectAmount", grey ? 1.f : 0.f);
}

void SetText(const engine::Ref<engine::TextLabel>& label, const std::string& text) {
  if (label) label->SetText(text);
}

std::string Text(const char* key) { return language::LanguageManager::GetText(key); }

// A notice whose only button closes it.
void Notice(const char* key) {
  if (Popup_Notices* notice = Popup_Notices::Shared()) notice->SetPopup(Text(key), Text((std::string(key) + "_desc").c_str()), [] {}, {}, true);
}

}  // namespace

Popup_BuyItemView* Popup_BuyItemView::Shared() {
  engine::World& world = engine::World::Current();
  if (engine::GameObject* made = world.Find(kSharedName)) return made->GetComponent<Popup_BuyItemView>();
  const engine::Template* source = engine::Resources::TryLoad(kTemplate);
  if (!source) return nullptr;
  engine::GameObject* made = world.resources().Instantiate(*source, nullptr);
  made->SetName(kSharedName);
  made->SetActive(false);
  return made->GetComponent<Popup_BuyItemView>();
}

void Popup_BuyItemView::Awake() {
  EventDispatcherExtension::RegisterListener(*this, EventID::GRUpdate, [this](const std::any&) { Refresh(); });
}

void Popup_BuyItemView::SetPopup(int item, std::function<void()> exit) {
  itemIndex = item;
  exit_ = std::move(exit);
  if (iconItemRenderer && item >= 0 && item < static_cast<int>(listIconSprites.size()))
    iconItemRenderer->SetSprite(listIconSprites[static_cast<std::size_t>(item)]);
  SetText(textHeader, Text("txt_buyitems"));
  SetText(textInfo, language::LanguageManager::GetText("txt_item_desc_" + std::to_string(item)));
  const std::string items = Text("txt_items");
  SetText(textLabelCost, "+1 " + items);
  SetText(textLabelCost2, "+" + std::to_string(addNumber2) + " " + items);
  freeLabel_ = "+1 " + items;
  SetText(textLabelCostFree, freeLabel_);
  SetText(textCost, "+1 <sprite=1> " + std::to_string(Stage_Datas::CostItems[0]));
  SetText(textCost2, "+" + std::to_string(addNumber2) + " <sprite=1> " + std::to_string(Stage_Datas::CostItems[1]));
  SetText(textCostFree, "<sprite=4>" + Text("txt_free"));
  number = Stage_Datas::GetItemCount(item);
  ShowNumber();
  Refresh();
  gameObject().SetActive(true);
}

void Popup_BuyItemView::ShowNumber() {
  const std::string digits = std::to_string(number);
  SetText(textNumber, digits);
  const float width = std::max(0.71f, 0.2f + 0.2f * static_cast<float>(digits.size()));
  if (boxNumberRenderer) boxNumberRenderer->SetSize({width, 0.47f});
  if (textNumber) textNumber->transform().SetLocalPosition({-width / 2, 0, -0.1f});
}

void Popup_BuyItemView::Refresh() {
  waiting = false;
  SetGrey(iconBtnBuyRendererFree, false);
  SetGrey(iconBtnBuyRenderer, GameDatas::Gems() < Stage_Datas::CostItems[0]);
  SetGrey(iconBtnBuyRenderer2, GameDatas::Gems() < Stage_Datas::CostItems[1]);
  isVideoReady = AdsCaller::IsRewardedVideoReady();
  const bool free = !IAP_Manager::NetworkNotReachable() && isVideoReady && !GameDatas::IsProVersion();
  if (btnFree) btnFree->SetActive(free);
  if (btnBuy2) {
    engine::Vector3 at = btnBuy2->transform().position();
    at.x = free ? 2.5f : 0;
    btnBuy2->transform().SetPosition(at);
  }
}

void Popup_BuyItemView::OnPressedButtonBuyItems(int buttonNumber) {
  const bool one = buttonNumber == 1;
  const int units = one ? 1 : addNumber2;
  const int price = Stage_Datas::CostItems[one ? 0 : 1];
  if (GameDatas::Gems() < price) {
    Popup_Notices::NoGems({});
    return;
  }
  number += units;
  GameDatas::SetGems(GameDatas::Gems() - price);
  EventDispatcherExtension::PostEvent(*this, EventID::GRUpdate, TypeResource::Gems);
  Stage_Datas::SetItemCount(itemIndex, number);
  ShowNumber();
  Refresh();
}

void Popup_BuyItemView::OnPressedButtonFreeItems() {
  if (waiting) return;
  if (IAP_Manager::NetworkNotReachable()) {
    Notice("txt_nointernet");
    return;
  }
  if (!isVideoReady) {
    Notice("txt_videonotready");
    return;
  }
  if (!AdsCaller::IsRewardedVideoReady()) return;
  const engine::Ref<Popup_BuyItemView> self(*this);
  AdsCaller::ShowRewardedVideo(AdPos::FreeBooster, nullptr, [self](bool success) {
    if (success && self) self->GrantFreeItem();
  });
}

void Popup_BuyItemView::GrantFreeItem() {
  ++number;
  Stage_Datas::SetItemCount(itemIndex, number);
  ShowNumber();
  Refresh();
  SetGrey(iconBtnBuyRendererFree, true);
  waiting = true;
  StartRoutine(IECounter(static_cast<int>(kFreeWaitSeconds)));
}

engine::Routine Popup_BuyItemView::IECounter(int seconds) {
  for (int left = seconds; left > 0; --left) {
    SetText(textLabelCostFree, std::to_string(left) + "s");
    co_await engine::WaitForSecondsRealtime{1};
  }
  SetGrey(iconBtnBuyRendererFree, false);
  waiting = false;
  SetText(textLabelCostFree, freeLabel_);
}

void Popup_BuyItemView::OnPressedButtonExit() {
  std::function<void()> exit = std::move(exit_);
  exit_ = {};
  gameObject().SetActive(false);
  if (exit) exit();
}
