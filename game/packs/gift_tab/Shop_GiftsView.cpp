/*
 * Fills the gift tab with its premium, special, weekly and daily cards and carries each purchase
 * through to its rewards. `Refresh` is the centre: it reads the stored pack states, shows and
 * stacks the cards on offer, resizes the scroll area and restarts the routines, and it runs again
 * after popups, grants and resets. A card press goes to `OnBuy`, which opens a popup or starts a
 * store purchase whose answer reaches `OnPurchased` and then `GrantBundle`. Scrolling is switched
 * off while a popup, purchase or reward cover is in front, and the handlers that end these switch
 * it on again.
 */
#include "game/packs/gift_tab/Shop_GiftsView.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Show.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/ads_analytics/ads/AdsCaller.h"
#include "game/ads_analytics/videos/Popup_WatchVideos.h"
#include "game/ads_analytics/videos/Popup_WatchVideosOld.h"
#include "game/daily/common/DailyCells.h"
#include "game/foundation/debug/LogText.h"
#include "game/foundation/events/EventDispatcherExtension.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/TypeResource.h"
#include "game/foundation/time/MyLibrary.h"
#include "game/home/notices/Popup_Notices.h"
#include "game/packs/gift_pack/Gift_PackView.h"
#include "game/packs/premium_daily/Popup_PremiumDailyRewards.h"
#include "game/packs/premium_daily/PremiumTexts.h"
#include "game/records/bundles/Shop_Pack.h"
#include "game/records/gifts/Shop_Gifts.h"
#include "game/records/home/Board_Home.h"
#include "game/records/packs/PackPurchases.h"
#include "game/records/packs/PopupUnder.h"
#include "game/records/packs/Premium_Pack.h"
#include "game/shop/cells/Pack_Button.h"
#include "game/shop/grant/RewardGrant.h"
#include "game/shop/iap/IAP_Manager.h"
#include "game/ui/boards/Popup.h"
#include "game/ui/scroll/QuorlanScrollView.h"
#include "game/ui/templates/BoardParts.h"

using language::LanguageManager;

namespace {

constexpr int kBeginnerProduct = 13;
// Marks the daily pack that has no store product. `lastProductRewards` uses the same -1 for
// "none", so a grant of this pack remembers no product.
constexpr int kFreePackProduct = -1;
constexpr double kVideoWatchStep = 0.5;
// The supply gift popup, named after its template's last part, and how far it is lifted over the
// tab's parts (drawn up to ShopCellParts::kCellOrder + 10).
constexpr const char* kVideoPopupName = "Popup_WatchVideos";
constexpr int kVideoPopupLift = 10;

// The multiple is shown as a percentage, so 3 becomes 300 percent. Anything below 1 gives an empty
// text.
std::string Bonus(const Shop_Pack& pack) {
  return pack.multipleBonus >= 1 ? "+" + std::to_string(pack.multipleBonus * 100) + "%" : "";
}

std::string PackName(const std::string& key) { return LanguageManager::GetText(key); }

// Only the height changes: x and z stay as the template set them. An unset cell is skipped.
void Place(const engine::Ref<Pack_Button>& cell, float y) {
  if (cell)
    cell->transform().SetLocalPosition({cell->transform().localPosition().x, y, cell->transform().localPosition().z});
}

void ShowSection(const engine::Ref<engine::GameObject>& section, float y, bool shown) {
  if (!section) return;
  section->SetActive(shown);
  section->transform().SetLocalPosition(
      {section->transform().localPosition().x, y, section->transform().localPosition().z});
}

}  // namespace

// The sections' start heights suit a list with three special and three weekly packs, so each
// missing row lifts what lies below it, and an empty section gives up its header too. With 1
// special, 0 weekly and 2 daily packs, the weekly section rises by 2 * kSpecPitch, and the daily
// one by 2 * kSpecPitch + 3 * kRowPitch + kSectionHeader. The content is then kListTop + 2 *
// kSectionHeader + kSpecPitch + 2 * kRowPitch high.
Shop_GiftsView::Layout Shop_GiftsView::LayoutFor(int specShown, int weeklyShown, int dailyShown) {
  const int specHidden = 3 - specShown, weeklyHidden = 3 - weeklyShown;
  Layout layout;
  layout.weeklyRaise = kSpecPitch * specHidden + (specShown == 0 ? kSectionHeader : 0);
  // The two comparisons count as 0 or 1, so their sum is the number of empty sections above the
  // daily one.
  layout.dailyRaise =
      kSpecPitch * specHidden + kRowPitch * weeklyHidden + kSectionHeader * ((specShown == 0) + (weeklyShown == 0));
  layout.contentHeight = kListTop + (specShown ? kSectionHeader + kSpecPitch * specShown : 0) +
                         (weeklyShown ? kSectionHeader + kRowPitch * weeklyShown : 0) +
                         (dailyShown ? kSectionHeader + kRowPitch * dailyShown : 0);
  return layout;
}

void Shop_GiftsView::OnEnable() {
  SetScrolling(true);
  Refresh();
  StartRoutine(IEClock());
  // Comes after `Refresh` because focusing measures a card's position, which is settled only once
  // the cards are laid out.
  AutoFocus();
}

void Shop_GiftsView::SetScrolling(bool on) {
  if (scroll.scrollView) scroll.scrollView->SetEnableScrollView(on);
}

void Shop_GiftsView::Refresh() {
  // Both resets are checked before any card is read, since they can change which packs are on
  // offer.
  Shop_Gifts::CheckWeeklyReset();
  Shop_Gifts::CheckDailyReset();
  const auto buy = [this](int idPack, int idProduct) { OnBuy(idPack, idProduct); };
  if (premiumPack) {
    const Shop_Pack& gift = Shop_Pack::PremiumDailyRewards();
    // `OnBuy` knows this card only by its pack id, so kPremiumPackId has to stay below
    // `SpecPackId(0)`; the product number plays no part there.
    premiumPack->SetInfo(kPremiumPackId, 22, gift, PremiumTexts::Header("txt_premium_header"),
                         LanguageManager::GetText("txt_open"), Bonus(gift), buy, {},
                         static_cast<float>(gift.multipleBonus));
    Place(premiumPack, kCardTop);
  }
  ShowSection(parentPremium, parentPremium ? parentPremium->transform().localPosition().y : 0, true);

  int specShown = 0;
  for (int i = 0; i < Shop_Gifts::kSpecialPacks; ++i) {
    const engine::Ref<Pack_Button>& cell = allSpecPacks[static_cast<std::size_t>(i)];
    if (!cell) continue;
    const bool on = Shop_Gifts::GetSpecPackIndex(i) != -1;
    cell->gameObject().SetActive(on);
    if (!on) continue;
    const Shop_Pack& pack = Shop_Pack::PackSpec()[static_cast<std::size_t>(i)];
    // The beginner card shows "open" in place of a price because pressing it leads to its popup,
    // not directly to the store.
    const std::string price = i == 2 ? LanguageManager::GetText("txt_open")
                                     : IAP_Manager::GetConsumablePriceString(Shop_Gifts::SpecProduct(i));
    cell->SetInfo(Shop_Gifts::SpecPackId(i), Shop_Gifts::SpecProduct(i), pack,
                  PackName("txt_packname_spec" + std::to_string(i)), price, Bonus(pack), buy, {},
                  static_cast<float>(pack.multipleBonus));
    // Placed by the count of shown cards, not by pack number, so no gaps remain: with only packs 0
    // and 2 on, pack 2 sits one pitch below the top.
    Place(cell, kCardTop - kSpecPitch * static_cast<float>(specShown++));
  }

  int weeklyShown = 0;
  for (int s = 0; s < Shop_Gifts::kWeeklySlots; ++s) {
    const engine::Ref<Pack_Button>& cell = allWeeklyPacks[static_cast<std::size_t>(s)];
    if (!cell) continue;
    // The slot picks the cell, while the pack index found in it picks the bundle, name, product
    // and price. The two numbers need not agree.
    const int w = Shop_Gifts::GetWeeklyPackIndex(s);
    cell->gameObject().SetActive(w != -1);
    if (w == -1) continue;
    const Shop_Pack& pack = Shop_Pack::PackWeekly()[static_cast<std::size_t>(w)];
    cell->SetInfo(Shop_Gifts::WeeklyPackId(w), Shop_Gifts::WeeklyProduct(w), pack,
                  PackName("txt_packname_weekly" + std::to_string(w)),
                  IAP_Manager::GetConsumablePriceString(Shop_Gifts::WeeklyProduct(w)), Bonus(pack), buy, {},
                  static_cast<float>(pack.multipleBonus));
    Place(cell, kRowTop - kRowPitch * static_cast<float>(weeklyShown++));
  }

  int dailyShown = 0;
  for (int d = 0; d < Shop_Gifts::kDailyPacks; ++d) {
    const engine::Ref<Pack_Button>& cell = allDailyPacks[static_cast<std::size_t>(d)];
    if (!cell) continue;
    const bool offered = Shop_Gifts::GetDailyPackIndex(d) != -1;
    cell->gameObject().SetActive(offered);
    if (!offered) continue;
    const std::string name = PackName("txt_packname_daily" + std::to_string(d));
    // The first daily pack is the free one: it has no store price and no bonus mark, and its
    // product of -1 sends the press to the video popup.
    if (d == 0) {
      const Shop_Pack& pack = Shop_Pack::PackDailyVideo()[2];
      cell->SetInfo(Shop_Gifts::DailyPackId(0), kFreePackProduct, pack, name,
                    Morvix::Utility::UpperCase(LanguageManager::GetText("txt_open")), "", buy, itemRndSprite, 0);
    } else {
      const Shop_Pack& pack = Shop_Pack::PackDaily()[static_cast<std::size_t>(d)];
      cell->SetInfo(Shop_Gifts::DailyPackId(d), Shop_Gifts::DailyProduct(d), pack, name,
                    IAP_Manager::GetConsumablePriceString(Shop_Gifts::DailyProduct(d)), Bonus(pack), buy, {},
                    static_cast<float>(pack.multipleBonus));
    }
    Place(cell, kRowTop - kRowPitch * static_cast<float>(dailyShown++));
  }

  // Needs the final counts of all three groups, so the sections can be moved only after every card
  // has been decided.
  const Layout layout = LayoutFor(specShown, weeklyShown, dailyShown);
  ShowSection(parentEvents, startYEvent, specShown > 0);
  ShowSection(parentWeekly, startYWeekly + layout.weeklyRaise, weeklyShown > 0);
  ShowSection(parentDaily, startYDaily + layout.dailyRaise, dailyShown > 0);
  if (scroll.boxContent) scroll.boxContent->SetSize({scroll.boxContent->size().x, layout.contentHeight});
  scroll.SetContent();
  // Earlier routines are stopped first, or each refresh would leave another pair running. This
  // also stops a clock that called `Refresh` itself, which is why `IEClock` returns right after
  // doing so.
  StopAllRoutines();
  StartRoutine(IEClock());
  StartRoutine(IEVideoWatch());
}

void Shop_GiftsView::Focus(const engine::Ref<engine::anim::Animator>& card) {
  if (!card) return;
  // Scrolled until the card's top edge meets the list's top, as far as the list goes: the card
  // lies in a section, so its depth in the list is measured from the list itself.
  const auto* panel = card->GetComponent<engine::SpriteRenderer>();
  // A card centred at 2 with a panel 4 high has its top at 4, and with the list at 5 the scroll
  // target is 1. Without a panel the card's centre is used.
  const float top = card->transform().position().y + (panel ? panel->size().y / 2 : 0);
  scroll.ToPosition({0, scroll.parentView ? scroll.parentView->position().y - top : 0, 0});
  card->SetTrigger("Focus");
}

// Picks at most one thing to bring forward: the free pack if it can be had now, then a special
// pack in the order beginner, defeat-boss, unlock-zone, and last the premium offer. While the free
// pack can be had, the popups wait for a later opening of the tab.
void Shop_GiftsView::AutoFocus() {
  if (Shop_Gifts::GetDailyPackIndex(0) != -1 && (GameDatas::IsProVersion() || AdsCaller::IsRewardedVideoReady())) {
    Focus(adsAnim);
    return;
  }
  for (const int pack : {2, 0, 1}) {
    const auto at = static_cast<std::size_t>(pack);
    // Skips a pack whose popup this tab has already shown, one that is off or expired, and one the
    // player has hidden for today.
    if (isShowSpecs[at] || Shop_Gifts::GetSpecPackIndex(pack) == -1 || Shop_Gifts::IsTimeSpecExpired(pack) ||
        Shop_Gifts::IsDontShowToDay(pack))
      continue;
    isShowSpecs[at] = true;
    OpenSpecial(pack);
    Board_Home::isFocusSpec() = false;
    return;
  }
  // The premium popup is offered once by this route, and not at all while premium is active.
  if (GameDatas::IsProVersionActived() || isShowPremium) return;
  isShowPremium = true;
  Board_Home::isFocusSpec() = false;
  OpenPremium(true);
}

void Shop_GiftsView::OpenSpecial(int pack) {
  SetScrolling(false);
  // The beginner pack prefers the popup already placed in the tab; otherwise one is found or made
  // under it from the pack's template.
  Gift_PackView* popup = pack == Gift_PackView::kBeginnerPack ? beginnerPack.get() : nullptr;
  if (!popup) popup = PopupUnder::Component<Gift_PackView>(transform(), Gift_PackView::TemplateOf(pack).c_str());
  if (!popup) {
    // With no popup there will be no closing event, so scrolling has to be restored here.
    SetScrolling(true);
    return;
  }
  engine::Ref<Shop_GiftsView> self(*this);
  // The flag is ignored because a grant, an expiry and a plain return are handled alike:
  // `OnSpecialClosed` reads the outcome from the stored pack state.
  popup->exitEvent = [self, pack](bool) {
    if (self) self->OnSpecialClosed(pack);
  };
  popup->hideEvent = [self, pack](engine::Transform* shown) {
    // The popup's exit button only raises this event, so the object must be hidden here.
    if (shown) shown->gameObject().SetActive(false);
    if (self) self->OnSpecialClosed(pack);
  };
  // Activated after both events are set, because enabling starts the popup's clock, which closes
  // it if the offer has run out.
  popup->gameObject().SetActive(true);
}

void Shop_GiftsView::OnSpecialClosed(int pack) {
  SetScrolling(true);
  Refresh();
  // True when the player left without buying, which scrolls the list back to the card. A sold or
  // expired pack has no card left to focus.
  if (Shop_Gifts::GetSpecPackIndex(pack) != -1 && !Shop_Gifts::IsTimeSpecExpired(pack))
    Focus(allSpecAnim[static_cast<std::size_t>(pack)]);
}

void Shop_GiftsView::OpenPremium(bool focusAfter) {
  SetScrolling(false);
  engine::Ref<Shop_GiftsView> self(*this);
  Premium_Pack::SetPopup(
      [self, focusAfter](bool bought) {
        if (!self) return;
        if (!self->popupPremiumRewards)
          if (auto* gift = PopupUnder::Component<Popup_PremiumDailyRewards>(self->transform(),
                                                                            Popup_PremiumDailyRewards::kTemplate))
            self->popupPremiumRewards = *gift;
        // After a purchase the daily rewards popup follows, and scrolling stays off until that one
        // closes. If it could not be made, the code below runs instead, so the tab is not left
        // locked.
        if (bought && self->popupPremiumRewards) {
          self->popupPremiumRewards->SetPopup([self] {
            if (!self) return;
            self->SetScrolling(true);
            self->Refresh();
          });
          return;
        }
        self->SetScrolling(true);
        self->Refresh();
        // Points the player back to the premium card only if premium is still not active.
        if (focusAfter && !GameDatas::IsProVersionActived()) self->Focus(self->preAnim);
      },
      true, {});
}

void Shop_GiftsView::OnBuy(int idPack, int idProduct) {
  SetScrolling(false);
  // The pack id is tested before the product, because the premium card's product number is not one
  // of those handled below.
  if (idPack < Shop_Gifts::SpecPackId(0)) {
    OpenPremium(true);
    return;
  }
  if (idProduct == kFreePackProduct) {
    // The bare `this` is sound here: `OpenPopupVideos` runs the callback only after checking that
    // the tab still exists and is active. The card is focused only if the free pack has not been
    // taken meanwhile.
    OpenPopupVideos([this] {
      if (Shop_Gifts::GetDailyPackIndex(0) != -1) Focus(adsAnim);
    });
    return;
  }
  // The beginner pack has two offers, so its card opens the popup with both buttons. Without a
  // network a notice takes its place, and closing it restores scrolling.
  if (idProduct == kBeginnerProduct) {
    if (!IAP_Manager::NetworkNotReachable()) {
      OpenSpecial(Gift_PackView::kBeginnerPack);
    } else if (Popup_Notices* notice = Popup_Notices::Shared()) {
      engine::Ref<Shop_GiftsView> self(*this);
      notice->SetPopup(
          LanguageManager::GetText("txt_nointernet"), LanguageManager::GetText("txt_nointernet_desc"),
          [self] {
            if (self) self->SetScrolling(true);
          },
          {}, true);
    }
    return;
  }
  Buy(idPack, idProduct);
}

void Shop_GiftsView::Buy(int idPack, int idProduct) {
  const engine::Ref<Shop_GiftsView> self(*this);
  PackPurchases::Await(idProduct, *this, [self, idPack, idProduct] {
    if (self) self->OnPurchased(idPack, idProduct, true);
  });
  // A failed or cancelled purchase, with a null result, must be passed on too, since `OnPurchased`
  // is where scrolling comes back.
  IAP_Manager::BuyConsumable(idProduct, [self, idPack, idProduct](const engine::PurchaseResult* bought) {
    if (self) self->OnPurchased(idPack, idProduct, bought != nullptr);
  });
}

void Shop_GiftsView::OpenPopupVideos(std::function<void()> done) {
  SetScrolling(false);
  // Looked up before the popup is made, as afterwards the search would succeed either way. An
  // existing popup must not be raised again, or its lift would grow with each opening.
  const bool existed = transform().Find(kVideoPopupName) != nullptr;
  Popup* popup = PopupUnder::Component<Popup>(transform(), Popup_WatchVideosOld::kTemplate);
  // The popup is drawn for the home board, just over its parts; here it goes over the tab's cells,
  // prices and marks, once, as it is made.
  if (popup && !existed) BoardParts::Raise(popup->gameObject(), kVideoPopupLift);
  if (!popup) {
    SetScrolling(true);
    return;
  }
  engine::Ref<Shop_GiftsView> self(*this);
  popup->animEventCallback = [self, done = std::move(done)] {
    // If the tab was closed while the popup was up, nothing is refreshed now: `OnEnable` does that
    // when the tab opens again.
    if (!self || !self->gameObject().activeInHierarchy()) return;
    self->SetScrolling(true);
    self->Refresh();
    if (done) done();
  };
  popup->gameObject().SetActive(true);
}

void Shop_GiftsView::OnPurchased(int idPack, int idProduct, bool success) {
  if (!success) {
    SetScrolling(true);
    return;
  }
  if (idPack < Shop_Gifts::SpecPackId(0)) {
    // The premium gift is not tied to a product, so any number left from an earlier purchase is
    // cleared before the grant.
    lastProductRewards = -1;
    GrantBundle(Shop_Pack::PremiumDailyRewards());
    return;
  }
  lastProductRewards = idProduct;
  if (idProduct == kFreePackProduct) {
    // The pack is used up before the grant, so the `Refresh` at the end of `GrantBundle` already
    // hides its card.
    Shop_Gifts::ResetDailyPack(0);
    GrantBundle(Shop_Pack::PackDaily()[0]);  // the free pack has no random slots
  } else if (idProduct == kBeginnerProduct) {
    OpenSpecial(Gift_PackView::kBeginnerPack);
  } else {
    GrantBundle(Shop_Gifts::TakeSoldPack(idProduct));
  }
}

// Grants a product with no tab view to show it: the same steps as `GrantBundle`, but with no cells
// drawn and the cover closed in code at once to get the VIP level.
void Shop_GiftsView::GrantClosed(int idProduct) {
  RewardGrant grant(GrantBoard::Shop_Gifts);
  grant.RememberProduct(idProduct);
  grant.Grant(Shop_Gifts::TakeSoldPack(idProduct), CardForm::Spread, engine::Random::Global());
  ShowReachVipNotice(grant.CloseCover().vipLevel);
}

void Shop_GiftsView::GrantBundle(const Shop_Pack& granted) {
  RewardGrant grant(*this, GrantBoard::Shop_Gifts);
  // The product is handed over before the grant, and only when there is one: -1 stands for the
  // premium gift or the free pack.
  if (lastProductRewards != -1) grant.RememberProduct(lastProductRewards);
  const std::vector<GrantedCell> cells = grant.Grant(granted, CardForm::Spread, engine::Random::Global());
  if (parentRewards) DailyCells::ShowGranted(*parentRewards, cells);
  engine::Show(coverRewards, true);
  // Redraws the tab behind the cover, so the sold card is gone by the time the cover closes.
  Refresh();
}

void Shop_GiftsView::OnPressedButtonExitRewardCover() {
  if (parentRewards) parentRewards->gameObject().SetActive(false);
  engine::Show(coverRewards, false);
  SetScrolling(true);
  const int level = RewardGrant(*this, GrantBoard::Shop_Gifts).CloseCover().vipLevel;
  lastProductRewards = -1;
  // A negative level means there is no VIP notice to show, and scrolling stays on. Otherwise it is
  // switched off again until the notice closes.
  if (level < 0) return;
  SetScrolling(false);
  ShowReachVipNotice(level, [self = engine::Ref<Shop_GiftsView>(*this)] {
    if (!self) return;
    // A player with premium gets an energy update, so displays that listen for it are redrawn.
    if (GameDatas::IsProVersion()) EventDispatcherExtension::PostEvent(*self, EventID::GRUpdate, TypeResource::Energy);
    self->SetScrolling(true);
  });
}

// Steps once a second through the daily reset, the weekly cycle and the special offers. Each
// change that calls `Refresh` ends this routine at once, because the refresh has already started
// its successor.
engine::Routine Shop_GiftsView::IEClock() {
  while (true) {
    engine::SetText(textTimeDaily, LanguageManager::GetText("txt_quest_reset") + ": " +
                                       MyLibrary::GetStringTimeSpan(MyLibrary::GetDailyTimeSpanToReset(), -1));
    if (MyLibrary::IsNewDayLocalTime(Shop_Gifts::kDailyKey)) {
      // The flag is set before `Refresh`, which begins with the daily reset check.
      Shop_Gifts::SetIsDailyReset(true);
      Refresh();
      co_return;  // the refresh starts a fresh clock
    }
    if (Shop_Gifts::StepWeekCycle()) {
      Refresh();
      co_return;
    }
    engine::SetText(textTimeWeekly, Shop_Gifts::IsWeekTime()
                                        ? LanguageManager::GetText("txt_quest_reset") + ": " +
                                              MyLibrary::SecondsToFullString(Shop_Gifts::WeekSecondsLeft(), true)
                                        : "");
    for (int i = 0; i < Shop_Gifts::kSpecialPacks; ++i) {
      if (Shop_Gifts::GetSpecPackIndex(i) == -1) continue;
      engine::SetText(textTimeSpecs[static_cast<std::size_t>(i)],
                      MyLibrary::SecondsToFullString(Shop_Gifts::SpecSecondsLeft(i), true));
      if (Shop_Gifts::IsTimeSpecExpired(i)) {
        // Switched off before the refresh, which then hides the card. If the pack stayed on, the
        // new clock would find it expired and refresh again without end.
        Shop_Gifts::ResetSpecPack(i);
        Refresh();
        co_return;
      }
    }
    engine::SetText(textPremiumTimer, PremiumTexts::Remaining());
    co_await engine::WaitForSeconds{1};
  }
}

engine::Routine Shop_GiftsView::IEVideoWatch() {
  // A watched video's effect lasts while the time since it is at least 0 and below the duration. A
  // negative time, as after a clock set back, does not count as running.
  const bool running = Popup_WatchVideos::IsHasVideo() && Popup_WatchVideos::GetTimeTravel() >= 0 &&
                       Popup_WatchVideos::GetTimeTravel() < Popup_WatchVideos::duration;
  if (running) {
    const int slot = Popup_WatchVideos::IndexCurrent();
    boxReward.Fill(slot);
    engine::SetText(textBoxReward, Popup_WatchVideos::GetRewardString(slot));
  }
  ShowBoxReward(running);
  // While the free pack is used up its wait runs from when it was taken: nothing here restarts it.
  while (Shop_Gifts::GetDailyPackIndex(0) != -1) {
    // Checked anew on each step, since an ad can become ready, or stop being so, while the tab is
    // open. Players with premium don't need one.
    engine::Show(btnFocusVideo, GameDatas::IsProVersion() || AdsCaller::IsRewardedVideoReady());
    if (Popup_WatchVideos::IsHasVideo() && allDailyPacks[0]) {
      // With a duration of 60 and 45 gone, 15 is left and replaces the "open" text on the card. At
      // 0 the text returns and the reward box is put away.
      const double left = Popup_WatchVideos::duration - Popup_WatchVideos::GetTimeTravel();
      const bool effect = Popup_WatchVideos::GetTimeTravel() >= 0 && left > 0;
      engine::SetText(allDailyPacks[0]->textPrice,
                      effect ? MyLibrary::SecondsToString(left) : LanguageManager::GetText("txt_open"));
      if (!effect) ShowBoxReward(false);
    }
    co_await engine::WaitForSecondsRealtime{kVideoWatchStep};
  }
}

// The reward box and the video box are never shown together, and the free card's own reward cells
// give way while the reward box is up.
void Shop_GiftsView::ShowBoxReward(bool shown) {
  engine::Show(parentBoxReward, shown);
  engine::Show(parentBoxVideo, !shown);
  if (allDailyPacks[0] && allDailyPacks[0]->parentRewards)
    allDailyPacks[0]->parentRewards->gameObject().SetActive(!shown);
}
