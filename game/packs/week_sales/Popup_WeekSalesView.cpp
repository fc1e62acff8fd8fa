/*
 * Shows the week's packs for sale, sells them and presents what was bought. ShowOver creates or
 * reuses the popup, OnEnable checks the offer again, and Refresh fills the cells and starts the
 * countdown. A completed purchase reaches OnPurchased, which grants the rewards and raises the
 * cover; closing the cover settles the VIP points. Refresh runs after each of these steps and
 * closes the popup once no pack is left and no rewards are showing.
 */
#include "game/packs/week_sales/Popup_WeekSalesView.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Show.h"
#include "engine/services/purchases/InAppStore.h"
#include "game/daily/common/DailyCells.h"
#include "game/foundation/events/EventDispatcherExtension.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/TypeResource.h"
#include "game/foundation/time/MyLibrary.h"
#include "game/records/bundles/Shop_Pack.h"
#include "game/records/gifts/Shop_Gifts.h"
#include "game/records/packs/PackPurchases.h"
#include "game/shop/cells/Pack_Button.h"
#include "game/shop/grant/RewardGrant.h"
#include "game/shop/iap/IAP_Manager.h"
#include "game/ui/boards/BoardBands.h"
#include "game/ui/layout/Align.h"
#include "game/ui/rewards/Box_Rewards.h"

using language::LanguageManager;

namespace {

constexpr float kLoaderDepth = -30;

}  // namespace

void Popup_WeekSalesView::ShowOver(engine::Transform& loader) {
  // The weekly reset comes first, so the slots read below belong to the current week.
  Shop_Gifts::CheckWeeklyReset();
  bool offered = false;
  for (int s = 0; s < Shop_Gifts::kWeeklySlots; ++s) offered = offered || Shop_Gifts::GetWeeklyPackIndex(s) != -1;
  if (!offered || Shop_Gifts::IsDontShowToDay(kDontShowFlag)) return;
  Popup_WeekSalesView* popup = nullptr;
  // A popup left under the loader by an earlier call is reused, so a new one is made just when
  // none is found.
  for (engine::Transform* child : loader.children())
    if (auto* found = child->gameObject().GetComponent<Popup_WeekSalesView>()) popup = found;
  if (!popup) {
    const engine::Template* source = engine::Resources::TryLoad(kTemplate);
    engine::GameObject* made = source ? engine::Instantiate(*source, &loader) : nullptr;
    popup = made ? made->GetComponent<Popup_WeekSalesView>() : nullptr;
    if (!popup) return;
    made->transform().SetLocalPosition({0, 0, kLoaderDepth});
    BoardBands::DrawOverBoards(*made);  // over the home board it greets
    popup->hideEvent = [](engine::GameObject& shown) { shown.SetActive(false); };
  }
  popup->gameObject().SetActive(true);
}

void Popup_WeekSalesView::OnEnable() {
  Shop_Gifts::CheckWeeklyReset();
  bool offered = false;
  for (int s = 0; s < Shop_Gifts::kWeeklySlots; ++s) offered = offered || Shop_Gifts::GetWeeklyPackIndex(s) != -1;
  // The same test as in ShowOver, needed here because the popup can also be switched on directly.
  // It returns before any routine is started.
  if (!offered || Shop_Gifts::IsDontShowToDay(kDontShowFlag)) {
    gameObject().SetActive(false);
    return;
  }
  // Hidden on each showing, so a reused popup makes the player wait for the button again.
  engine::Show(btnExit, false);
  StartRoutine(ActiveExitButton());
  ShowCheckBox();
  Refresh();
}

engine::Routine Popup_WeekSalesView::ActiveExitButton() {
  co_await engine::WaitForSecondsRealtime{kExitDelay};
  engine::Show(btnExit, true);
}

void Popup_WeekSalesView::ShowCheckBox() {
  if (checkBox) checkBox->SetSprite(checkBoxSprites[Shop_Gifts::IsDontShowToDay(kDontShowFlag) ? 1 : 0]);
}

void Popup_WeekSalesView::OnPressedButtonExit() {
  if (hideEvent) hideEvent(gameObject());
}

void Popup_WeekSalesView::OnPressedButtonBack() {
  if (exitEvent) exitEvent(false);
  gameObject().SetActive(false);
}

void Popup_WeekSalesView::OnPressedButtonDontShowToday() {
  Shop_Gifts::SetDontShowToDay(kDontShowFlag, !Shop_Gifts::IsDontShowToDay(kDontShowFlag));
  ShowCheckBox();
}

// Either part being visible counts, and both references may be unset. Refresh relies on this to
// keep the popup open after its last pack is sold.
bool Popup_WeekSalesView::RewardsShown() const {
  return (coverRewards && coverRewards->activeSelf()) || (parentRewards && parentRewards->gameObject().activeSelf());
}

void Popup_WeekSalesView::Refresh() {
  // Refresh is called repeatedly; without this stop, each call would add another countdown
  // routine.
  if (updateTimer) StopRoutine(updateTimer);
  updateTimer = {};
  Shop_Gifts::CheckWeeklyReset();
  allShopPacks.clear();
  countPacks = 0;
  for (std::size_t i = 0; i < allWeeklyPacks.size(); ++i) {
    if (!allWeeklyPacks[i]) continue;
    Pack_Button& cell = *allWeeklyPacks[i];
    // Cells beyond the weekly slots get -1 and are hidden like an empty slot.
    const int w = i < static_cast<std::size_t>(Shop_Gifts::kWeeklySlots)
                      ? Shop_Gifts::GetWeeklyPackIndex(static_cast<int>(i))
                      : -1;
    cell.gameObject().SetActive(w != -1);
    if (w == -1) continue;
    const Shop_Pack& bundle = Shop_Pack::PackWeekly()[static_cast<std::size_t>(w)];
    const int product = Shop_Gifts::WeeklyProduct(w);
    const std::string bonus = bundle.multipleBonus >= 1 ? "+" + std::to_string(bundle.multipleBonus * 100) + "%" : "";
    cell.SetInfo(
        Shop_Gifts::WeeklyPackId(w), product, bundle,
        LanguageManager::GetText("txt_packname_weekly" + std::to_string(w)),
        IAP_Manager::GetConsumablePriceString(product), bonus,
        [self = engine::Ref<Popup_WeekSalesView>(*this)](int, int idProduct) {
          if (!self) return;
          // The purchase can be answered through Await or through the callback of BuyConsumable,
          // and both lead to OnPurchased. Each holds a Ref and tests it, since the popup may be
          // gone by then.
          PackPurchases::Await(idProduct, *self, [self, idProduct] {
            if (self) self->OnPurchased(idProduct, true);
          });
          IAP_Manager::BuyConsumable(idProduct, [self, idProduct](const engine::PurchaseResult* bought) {
            if (self) self->OnPurchased(idProduct, bought != nullptr);
          });
        },
        {}, static_cast<float>(bundle.multipleBonus));
    // The map was cleared above, so it holds just the cells shown now.
    allShopPacks[&cell] = product;
    ++countPacks;
  }
  // Aligned after the loop, when it is settled which cells are on.
  if (align) align->SetAlign(false, true);
  if (countPacks == 0) {
    // With nothing left to sell the popup closes, unless rewards are still on show; then closing
    // waits for the cover's button, which calls Refresh again.
    if (!RewardsShown()) OnPressedButtonBack();
    return;
  }
  updateTimer = StartRoutine(UpdateTimers());
}

engine::Routine Popup_WeekSalesView::UpdateTimers() {
  while (true) {
    // When the week turns over, the handle is emptied before Refresh so that Refresh does not stop
    // the routine it is being called from. Refresh starts a new countdown if there are packs, and
    // this one ends.
    if (Shop_Gifts::StepWeekCycle()) {
      updateTimer = {};
      Refresh();
      co_return;
    }
    // Clamped at 0, so the label never shows a negative time.
    if (clockTimer)
      clockTimer->SetText(MyLibrary::GetFullTimeStringNoChar(std::max(Shop_Gifts::WeekSecondsLeft(), 0.0)));
    co_await engine::WaitForSeconds{1};
  }
}

void Popup_WeekSalesView::OnPurchased(int idProduct, bool successed) {
  if (!successed) return;
  // Turns the product back into a bundle number: 14 - 11 - 3 = 0 is the first weekly bundle, while
  // 13 gives -1 and is refused.
  const int w = idProduct - startIdProduct - Shop_Gifts::kSpecialPacks;
  if (w < 0 || w >= Shop_Gifts::kWeeklyBundles) return;
  // Held by value, because the sold pack leaves its weekly slot here and its contents are still
  // needed for the grant.
  const Shop_Pack granted = Shop_Gifts::TakeSoldPack(idProduct);
  RewardGrant grant(*this, GrantBoard::Popup_WeekSales);
  // The cover is closed through a separate RewardGrant, so the product has to be remembered for
  // its VIP points to be added then.
  grant.RememberProduct(idProduct);
  std::vector<GrantedCell> cells = grant.Grant(granted, CardForm::Spread, random);
  // Puts the gems' cell before the coins'. The size test comes first because a grant may have
  // fewer than two cells.
  if (cells.size() > 1 && cells[0].index == Shop_Pack::Gcoins && cells[1].index == Shop_Pack::Gems)
    std::swap(cells[0], cells[1]);
  if (parentRewards) DailyCells::ShowGranted(*parentRewards, cells);
  // The cover has to be up before Refresh: if this was the last pack, Refresh would otherwise
  // close the popup before the rewards are seen.
  engine::Show(coverRewards, true);
  Refresh();
}

void Popup_WeekSalesView::OnPressedButtonExitRewardCover() {
  // Both parts are hidden before the Refresh at the end, so RewardsShown is false by then and a
  // popup with no packs left can close.
  if (parentRewards) parentRewards->gameObject().SetActive(false);
  engine::Show(coverRewards, false);
  RewardGrant grant(*this, GrantBoard::Popup_WeekSales);
  const CoverSettlement settled = grant.CloseCover();
  // The notice may finish after the popup is gone, so self is tested before an event is posted
  // from it. The energy update is sent for pro members.
  ShowReachVipNotice(settled.vipLevel, [self = engine::Ref<Popup_WeekSalesView>(*this)] {
    if (GameDatas::IsProVersion() && self)
      EventDispatcherExtension::PostEvent(*self, EventID::GRUpdate, TypeResource::Energy);
  });
  Refresh();
}
