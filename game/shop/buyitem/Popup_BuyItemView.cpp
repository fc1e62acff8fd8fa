/*
 * Runs the purchase popup from opening to exit. SetPopup loads the count and texts, Refresh sets
 * what depends on gems and video, and the press handlers change the count, store it and redraw.
 * The member number holds the count between presses, so it is raised before StoreNumber and
 * ShowNumber read it. Refresh also ends the free button's wait, so a new wait is set up after it.
 */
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
#include "game/records/ingame/Board_Begin.h"
#include "game/shop/buyitem/Popup_BuyItem.h"
#include "game/shop/iap/IAP_Manager.h"
#include "game/stage_content/tables/Stage_Datas.h"
#include "game/ui/boards/BoardBands.h"

namespace {

constexpr const char* kSharedName = "Popup_BuyItem (shared)";

void SetGrey(const engine::Ref<engine::SpriteRenderer>& renderer, bool grey) {
  if (renderer) renderer->material().SetFloat("_EffectAmount", grey ? 1.f : 0.f);
}

using engine::SetText;

std::string Text(const char* key) { return language::LanguageManager::GetText(key); }

// A notice whose only button closes it.
void Notice(const char* key) {
  // The body's key is the title's with \"_desc\" added: txt_nointernet goes with
  // txt_nointernet_desc. Without a shared notice nothing is shown.
  if (Popup_Notices* notice = Popup_Notices::Shared())
    notice->SetPopup(
        Text(key), Text((std::string(key) + "_desc").c_str()), [] {}, {}, true);
}

}  // namespace

Popup_BuyItemView* Popup_BuyItemView::Shared(const char* templatePath) {
  engine::World& world = engine::World::Current();
  // The object's name is how a later call finds it again, and the path within it keeps the item
  // popup and the chance popup apart.
  const std::string name = std::string(templatePath) + " (shared)";
  if (engine::GameObject* made = world.Find(name)) return made->GetComponent<Popup_BuyItemView>();
  const engine::Template* source = engine::Resources::TryLoad(templatePath);
  if (!source) return nullptr;
  engine::GameObject* made = world.resources().Instantiate(*source, nullptr);
  BoardBands::DrawOverBoards(*made);  // shown over whatever board asked for it
  made->SetName(name);
  // Kept hidden here; SetPopup shows it once it is filled.
  made->SetActive(false);
  return made->GetComponent<Popup_BuyItemView>();
}

void Popup_BuyItemView::Awake() {
  // Gems can change elsewhere while the popup exists, so the buttons follow the event and not just
  // the popup's own purchases.
  EventDispatcherExtension::RegisterListener(*this, EventID::GRUpdate, [this] { Refresh(); });
}

void Popup_BuyItemView::SetPopup(int item, std::function<void()> exit) {
  itemIndex = item;
  // Replaces the exit of an earlier opening, which is then not called.
  exit_ = std::move(exit);
  const bool items = goods == Goods::Items;
  // A number without a sprite leaves the icon as it was.
  if (iconItemRenderer && item >= 0 && item < static_cast<int>(listIconSprites.size()))
    iconItemRenderer->SetSprite(listIconSprites[static_cast<std::size_t>(item)]);
  if (items) SetText(textHeader, Text("txt_buyitems"));
  SetText(textInfo, language::LanguageManager::GetText("txt_item_desc_" + std::to_string(item)));
  const std::string unit = items ? Text("txt_items") : "<sprite=15>";
  SetText(textLabelCost, "+1 " + unit);
  SetText(textLabelCost2, "+" + std::to_string(addNumber2) + " " + unit);
  // Kept because the countdown overwrites this label and has to put the same text back.
  freeLabel_ = "+1 " + unit;
  SetText(textLabelCostFree, freeLabel_);
  SetText(textCost, "+1 <sprite=1> " + std::to_string(Cost(true)));
  // With three items for 90 gems this reads \"+3 <sprite=1> 90\"; the chance popup writes the
  // price alone.
  SetText(textCost2, items ? "+" + std::to_string(addNumber2) + " <sprite=1> " + std::to_string(Cost(false))
                           : "<sprite=1> " + std::to_string(Cost(false)));
  SetText(textCostFree, "<sprite=4>" + Text("txt_free"));
  number = items ? Stage_Datas::GetItemCount(item) : Board_Begin::ChanceSelectAbility();
  ShowNumber();
  Refresh();
  gameObject().SetActive(true);
}

int Popup_BuyItemView::Cost(bool one) const {
  const std::size_t at = one ? 0 : 1;
  return goods == Goods::Items ? Stage_Datas::CostItems[at] : CostChances[at];
}

void Popup_BuyItemView::ShowNumber() {
  const std::string digits = std::to_string(number);
  SetText(textNumber, digits);
  if (goods == Goods::Chances) return;  // no count box
  // Each digit adds 0.2 to a margin of 0.2, with 0.71 as the least width: two digits would need
  // 0.6 and get 0.71, three get 0.8.
  const float width = std::max(0.71f, 0.2f + 0.2f * static_cast<float>(digits.size()));
  if (boxNumberRenderer) boxNumberRenderer->SetSize({width, 0.47f});
  if (textNumber) textNumber->transform().SetLocalPosition({-width / 2, 0, -0.1f});
}

void Popup_BuyItemView::Refresh() {
  // Each refresh starts by making the free button usable again, which is why GrantFreeItem locks
  // it after calling here.
  waiting = false;
  SetGrey(iconBtnBuyRendererFree, false);
  SetGrey(iconBtnBuyRenderer, GameDatas::Gems() < Cost(true));
  SetGrey(iconBtnBuyRenderer2, GameDatas::Gems() < Cost(false));
  SetText(textGems, std::to_string(GameDatas::Gems()));
  isVideoReady = AdsCaller::IsRewardedVideoReady();
  // The free button needs a network, a loaded video and a player without the pro version.
  const bool free = !IAP_Manager::NetworkNotReachable() && isVideoReady && !GameDatas::IsProVersion();
  if (btnFree) btnFree->SetActive(free);
  if (btnBuy2) {
    engine::Vector3 at = btnBuy2->transform().position();
    // The larger pack fills the middle when the free button is hidden, and gives it up otherwise.
    at.x = free ? 2.5f : 0;
    btnBuy2->transform().SetPosition(at);
  }
}

void Popup_BuyItemView::OnPressedButtonBuyItems(int buttonNumber) {
  const bool one = buttonNumber == 1;
  const int units = one ? 1 : addNumber2;
  const int price = Cost(one);
  // Having exactly the price is enough: 90 gems buy a pack at 90 and leave 0.
  if (GameDatas::Gems() < price) {
    Popup_Notices::NoGems({});
    return;
  }
  number += units;
  GameDatas::SetGems(GameDatas::Gems() - price);
  // The chance popup posts nothing, so its own balance text and buttons rely on the Refresh below.
  if (goods == Goods::Items) EventDispatcherExtension::PostEvent(*this, EventID::GRUpdate, TypeResource::Gems);
  StoreNumber(units);
  ShowNumber();
  Refresh();
}

// Items store the count shown; chances add what was bought to the begin-play board's count.
void Popup_BuyItemView::StoreNumber(int units) {
  // The item's total is overwritten with number, so the units must already be counted in it.
  // Chances are added to the stored count instead.
  if (goods == Goods::Items) Stage_Datas::SetItemCount(itemIndex, number);
  else Board_Begin::SetChanceSelectAbility(Board_Begin::ChanceSelectAbility() + units);
}

void Popup_BuyItemView::OnPressedButtonFreeItems() {
  if (waiting) return;
  if (IAP_Manager::NetworkNotReachable()) {
    Notice("txt_nointernet");
    return;
  }
  // isVideoReady is what the last Refresh saw, while the check below asks again now. If the video
  // has gone since then, the press ends without a notice.
  if (!isVideoReady) {
    Notice("txt_videonotready");
    return;
  }
  if (!AdsCaller::IsRewardedVideoReady()) return;
  // The answer comes after the video, when the popup may no longer exist, so the callback holds a
  // Ref and tests it before use.
  const engine::Ref<Popup_BuyItemView> self(*this);
  AdsCaller::ShowRewardedVideo(AdPos::FreeBooster, nullptr, [self](bool success) {
    if (success && self) self->GrantFreeItem();
  });
}

void Popup_BuyItemView::GrantFreeItem() {
  ++number;
  StoreNumber(1);
  ShowNumber();
  Refresh();
  // The grey and the flag come after Refresh, which would clear both.
  SetGrey(iconBtnBuyRendererFree, true);
  waiting = true;
  StartRoutine(IECounter(static_cast<int>(kFreeWaitSeconds)));
}

engine::Routine Popup_BuyItemView::IECounter(int seconds) {
  // From 3 the label reads 3s, 2s and 1s, a second each, before the button is freed.
  for (int left = seconds; left > 0; --left) {
    SetText(textLabelCostFree, std::to_string(left) + "s");
    co_await engine::WaitForSecondsRealtime{1};
  }
  SetGrey(iconBtnBuyRendererFree, false);
  waiting = false;
  SetText(textLabelCostFree, freeLabel_);
}

void Popup_BuyItemView::OnPressedButtonExit() {
  // The exit is taken out and the popup hidden before the call. A second press then finds nothing
  // to run, and an exit that opens the popup again leaves it open with its new exit in place.
  std::function<void()> exit = std::move(exit_);
  exit_ = {};
  gameObject().SetActive(false);
  if (exit) exit();
}
