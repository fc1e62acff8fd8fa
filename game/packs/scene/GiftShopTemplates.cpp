/*
 * Builds the popups of the premium offer, the premium gifts, the expiry notices and the special
 * packs in code, and makes them reachable by template name. RegisterGiftShopTemplates hands each
 * builder to the resources, then installs the openers, the store grants and the gift tab's
 * builder. A popup builder receives a root object, adds the view component, stores references to
 * the parts it creates in that view's fields and wires the buttons to the view's methods. The
 * views depend on those fields being filled, so a part left out here is a reference missing there.
 * Sorting orders are all offsets from kOrder, which keeps the layers of one popup in step.
 */
#include "game/packs/scene/GiftShopTemplates.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "game/campaign/scene/CampaignParts.h"
#include "game/daily/scene/DailyParts.h"
#include "game/foundation/helpers/SceneParts.h"
#include "game/packs/gift_pack/Gift_PackView.h"
#include "game/packs/premium_daily/Popup_PremiumDailyRewards.h"
#include "game/packs/premium_daily/Popup_PremiumExpired.h"
#include "game/packs/premium_offer/Premium_PackView.h"
#include "game/packs/scene/GiftTabTemplate.h"
#include "game/packs/scene/PackStoreGrants.h"
#include "game/packs/scene/PacksHomeCalls.h"
#include "game/records/bundles/Shop_Pack.h"
#include "game/records/gifts/Shop_Gifts.h"
#include "game/records/shop/Board_Shop.h"
#include "game/shop/cells/RewardCells.h"
#include "game/ui/buttons/ClockTimer.h"
#include "game/ui/rewards/Box_Rewards.h"
#include "game/ui/templates/ModalDim.h"

using engine::GameObject;

namespace {

constexpr int kOrder = DailyParts::kCoverOrder + 40;  // in front of the boards and their covers

// A small notice inside a popup: its text and a close button, hidden.
GameObject& InnerNotice(GameObject& root, const char* name, const char* key, engine::Component& owner) {
  // The offset of -2 in z and the order of kOrder + 10 put the notice over the popup's own buttons
  // at kOrder + 4. Its close handler captures the notice by reference, which holds because the
  // button is the notice's own child.
  GameObject& notice = SceneParts::Child(name, root, {0, 0, -2});
  SceneParts::Sprite(notice, "Panel_Notice", {7, 3.6f}, kOrder + 10);
  DailyParts::Label(notice, "Text", {0, 0.6f}, 4, {6.4f, 1.4f}, kOrder + 10, key);
  DailyParts::Btn(
      notice, "Btn_Close", "txt_close", {0, -1}, owner, [&notice] { notice.SetActive(false); }, {2.6f, 0.9f},
      kOrder + 12);
  notice.SetActive(false);
  return notice;
}

// The button handlers capture the component by reference; it sits on the root above every button,
// so it lives as long as they do. Content holds the parts that move together when the view shifts
// them for a permanent member.
void BuildPremiumOffer(GameObject& root) {
  auto& offer = root.AddComponent<Premium_PackView>();
  offer.bg = SceneParts::Sprite(root, "Panel_Notice", {9.4f, 13.4f}, kOrder);
  BoardParts::ModalDim(root, kOrder, CampaignParts::kTouch);
  offer.textHeader = DailyParts::Label(root, "Header", {0, 5.8f}, 6, {8.6f, 1}, kOrder);
  GameObject& content = SceneParts::Child("Content", root, {});
  offer.parent = content.transform();
  // Rows go down from y 4.5 in steps of 0.9, so the four infos sit at 4.5, 3.6, 2.7 and 1.8.
  for (std::size_t i = 0; i < offer.textInfos.size(); ++i)
    offer.textInfos[i] = DailyParts::Label(content, "Info" + std::to_string(i),
                                           {0, 4.5f - 0.9f * static_cast<float>(i)}, 3.6f, {8.4f, 0.8f}, kOrder);
  // Same order as textBonusValues: drone cards, gems, ship cards. The loop below runs over the
  // labels and indexes this list with the same number, so a fourth label needs a fourth icon.
  const char* bonusIcons[] = {"Icon_DroneCard", "Icon_Gems", "Icon_PlayerCard"};
  for (std::size_t i = 0; i < offer.textBonusValues.size(); ++i) {
    // Gives x of -2.8, 0 and 2.8, a row centred on the popup.
    const float x = -2.8f + 2.8f * static_cast<float>(i);
    GameObject& bonus = SceneParts::Child("Bonus" + std::to_string(i), content, {x, 0.4f, 0});
    SceneParts::Sprite(bonus, bonusIcons[i], {1.2f, 1.2f}, kOrder + 2);
    offer.textBonusValues[i] = DailyParts::Label(bonus, "Value", {0, -0.9f}, 4, {2.6f, 0.7f}, kOrder);
  }

  // PackWeek and PackVideo share one place, so the view must show one and hide the other. The
  // three buy buttons have their own parent inside the week pack, which lets the view hide them
  // for a permanent member in one step.
  GameObject& week = SceneParts::Child("PackWeek", content, {0, -2.6f, 0});
  offer.packWeek = week;
  GameObject& buttons = SceneParts::Child("Buttons", week, {});
  offer.parentButtons = buttons;
  DailyParts::Btn(
      buttons, "Btn_Week", "txt_premium_week", {-3, 0}, offer, [&offer] { offer.OnPressedButtonBuyWeek(); }, {2.8f, 1},
      kOrder + 4);
  DailyParts::Btn(
      buttons, "Btn_Month", "txt_premium_month", {0, 0}, offer, [&offer] { offer.OnPressedButtonBuyMonth(); },
      {2.8f, 1}, kOrder + 4);
  DailyParts::Btn(
      buttons, "Btn_Forever", "txt_forever", {3, 0}, offer, [&offer] { offer.OnPressedButtonBuyForever(); }, {2.8f, 1},
      kOrder + 4);
  // Sits at the week button's x, 0.9 above it. As a child of Buttons it disappears with them, and
  // it can also be hidden alone once the first week is bought.
  GameObject& badge = SceneParts::Child("FirstTimeWeek", buttons, {-3, 0.9f, 0});
  SceneParts::Sprite(badge, "Tag_Sale", {1.6f, 0.5f}, kOrder + 8);
  DailyParts::Label(badge, "Text", {}, 3, {1.6f, 0.5f}, kOrder + 8, "txt_premium_firstweek");
  offer.firstTimeWeekPack = badge;

  GameObject& video = SceneParts::Child("PackVideo", content, {0, -2.6f, 0});
  offer.packVideo = video;
  offer.boxVideo = SceneParts::Sprite(video, "Box_Video", {5.4f, 1.6f}, kOrder + 2);
  offer.text1Day = DailyParts::Label(video, "OneDay", {-1.6f, 0.2f}, 4, {2.4f, 0.7f}, kOrder + 2);
  offer.textVideoCount = DailyParts::Label(video, "Count", {1.4f, 0.2f}, 4, {2.6f, 0.7f}, kOrder + 2);
  DailyParts::Btn(
      video, "Btn_FreePremium", "txt_watchvideo", {0, -1.4f}, offer, [&offer] { offer.OnPressedButtonFreePremium(); },
      {3.4f, 1}, kOrder + 4);

  // A child of the root and not of Content, so it stays in place when the view moves the content.
  DailyParts::Btn(
      root, "Btn_Exit", "txt_close", {0, -5.8f}, offer, [&offer] { offer.OnPressedButtonExit(); }, {2.6f, 0.9f},
      kOrder + 4);
  offer.popupNoNetwork = InnerNotice(root, "PopupNoNetwork", "txt_nointernet", offer);
  offer.popupVideoNotReady = InnerNotice(root, "PopupVideoNotReady", "txt_videonotready", offer);
  // Left hidden; opening the offer activates it.
  root.SetActive(false);
}

// The plain and the trial gift share one builder and differ in its flag. Two named functions are
// needed because a template is registered as a builder that takes just the root.
void BuildPremiumGift(GameObject& root) { DailyParts::FillPremiumGift(root, false, kOrder); }
void BuildPremiumTrialGift(GameObject& root) { DailyParts::FillPremiumGift(root, true, kOrder); }

// Has no component of its own, so whoever shows it must also hide it. The order of kOrder + 30
// keeps it above the offer and its inner notices, which end at kOrder + 12.
void BuildLowTimeNotice(GameObject& root) {
  SceneParts::Sprite(root, "Panel_Notice", {7, 2.4f}, kOrder + 30);
  DailyParts::Label(root, "Text", {}, 4, {6.4f, 1.4f}, kOrder + 30, "txt_premium_lowtime");
  root.SetActive(false);
}

// A four-cell clock (days, hours, minutes, seconds) under `parent`.
ClockTimer& Clock(GameObject& parent, engine::Vector3 at) {
  GameObject& clock = SceneParts::Child("Clock", parent, at);
  auto& timer = clock.AddComponent<ClockTimer>();
  // The timer knows its labels by position alone, so they must be added as days, hours, minutes,
  // seconds. They land at x -2.4, -0.8, 0.8 and 2.4.
  for (int field = 0; field < 4; ++field)
    timer.textTimers.push_back(&DailyParts::Label(clock, "Field" + std::to_string(field),
                                                  {-2.4f + 1.6f * static_cast<float>(field), 0}, 5, {1.4f, 0.9f},
                                                  kOrder));
  return timer;
}

// A special pack's popup; the beginner pack's carries its premium days, a fourth cell with them
// and the second offer.
void BuildGiftPack(GameObject& root, int packIndex) {
  auto& popup = root.AddComponent<Gift_PackView>();
  // The index decides which pack the view stands for, and here it also decides whether the
  // beginner parts are built.
  popup.packIndex = packIndex;
  const bool beginner = packIndex == Gift_PackView::kBeginnerPack;
  SceneParts::Sprite(root, "Panel_Notice", {9, 12}, kOrder);
  popup.textName = DailyParts::Label(root, "Name", {0, 5.2f}, 6, {8, 1}, kOrder);
  popup.textInfo = DailyParts::Label(root, "Info", {0, 4.2f}, 4, {8, 0.8f}, kOrder);
  popup.clockTimer = Clock(root, {0, 3.1f, 0});
  popup.textTimer = DailyParts::Label(root, "Timer", {0, 2.2f}, 3.6f, {6, 0.6f}, kOrder);
  popup.parentRewards = DailyParts::Cells(root, "Rewards", {0, 0.4f, 0}, 4, 4, 2.1f, 0.8f, kOrder + 2);
  if (beginner) {
    // Child 3 is the fourth reward cell, so the row above must keep at least four cells, each with
    // a Box_Rewards. It is filled at build time from the view's premiumAdd1.
    Box_Rewards& days = *popup.parentRewards->GetChild(3)->gameObject().GetComponent<Box_Rewards>();
    RewardCells::Show(days, Shop_Pack::Premium, popup.premiumAdd1, CellPlace::Offer);
    popup.textPremiumDays1 = DailyParts::Label(root, "PremiumDays1", {-2.2f, -1.4f}, 3.6f, {4, 0.6f}, kOrder);
    popup.textPremiumDays2 = DailyParts::Label(root, "PremiumDays2", {2.2f, -1.4f}, 3.6f, {4, 0.6f}, kOrder);
    DailyParts::Btn(
        root, "Btn_Buy2", "txt_buy", {2.2f, -2.6f}, popup, [&popup] { popup.OnPressedButtonBuySecond(); }, {3, 1},
        kOrder + 4);
  }
  // The beginner pack has two buy buttons, this one at x -2.2 and the second at 2.2; any other
  // pack has this one alone, centred at 0.
  DailyParts::Btn(
      root, "Btn_Buy", "txt_buy", {beginner ? -2.2f : 0, -2.6f}, popup, [&popup] { popup.OnPressedButtonBuy(); },
      {3, 1}, kOrder + 4);
  ButtonEvents& box = DailyParts::Btn(
      root, "Btn_DontShow", "txt_dontshowtoday", {0.4f, -3.9f}, popup,
      [&popup] { popup.OnPressedButtonDontShowToday(); }, {4.6f, 0.8f}, kOrder + 4);
  // The box hangs on the button, so it moves with it, and it starts with the view's empty sprite.
  // The slight z offset and the higher order keep it in front of the button's face.
  popup.checkBox = SceneParts::Sprite(SceneParts::Child("Box", box.gameObject(), {-2.9f, 0, -0.01f}),
                                      popup.spriteBoxEmpty, {0.6f, 0.6f}, kOrder + 8);
  popup.btnExit = DailyParts::Btn(
                      root, "Btn_Exit", "txt_close", {2.8f, -5}, popup, [&popup] { popup.OnPressedButtonExit(); },
                      {2.4f, 0.9f}, kOrder + 4)
                      .gameObject();
  DailyParts::Btn(
      root, "Btn_Back", "txt_back", {-2.8f, -5}, popup, [&popup] { popup.OnPressedButtonBack(); }, {2.4f, 0.9f},
      kOrder + 4);
  // At kOrder + 10 the cover lies over the check box at kOrder + 8, the highest order set directly
  // in this builder. Closing it goes through the view's own handler.
  const DailyParts::Cover cover = DailyParts::RewardCover(
      root, 8, popup, [&popup] { popup.OnPressedButtonExitRewardCover(); }, kOrder + 10);
  popup.coverRewards = *cover.cover;
  popup.listRewards = *cover.list;
  root.SetActive(false);
}

void BuildPremiumExpired(GameObject& root) {
  auto& notice = root.AddComponent<Popup_PremiumExpired>();
  SceneParts::Sprite(root, "Panel_Notice", {8.4f, 7.4f}, kOrder);
  notice.textHeader = DailyParts::Label(root, "Header", {0, 2.9f}, 5, {7.6f, 0.8f}, kOrder);
  notice.textStatus = DailyParts::Label(root, "Status", {0, 1.7f}, 4, {7.6f, 0.8f}, kOrder);
  // The same four-field clock as in the special packs, so the field order must suit both views.
  notice.clockTimer = Clock(root, {0, 0.4f, 0});
  DailyParts::Btn(
      root, "Btn_GoToShop", "txt_gotoshop", {0, -1.3f}, notice, [&notice] { notice.OnPressedButtonGoToShop(); }, {3, 1},
      kOrder + 4);
  notice.btnExit = DailyParts::Btn(
                       root, "Btn_Exit", "txt_close", {0, -2.8f}, notice, [&notice] { notice.OnPressedButtonExit(); },
                       {2.6f, 0.9f}, kOrder + 4)
                       .gameObject();
  root.SetActive(false);
}

}  // namespace

// Call this before the store starts, because both Install calls for the offer and the packs
// register grants that the store may need at once for purchases still owed.
void RegisterGiftShopTemplates() {
  engine::Resources::RegisterTemplate(Premium_PackView::kTemplate, BuildPremiumOffer);
  engine::Resources::RegisterTemplate(Popup_PremiumDailyRewards::kTemplate, BuildPremiumGift);
  engine::Resources::RegisterTemplate(Popup_PremiumDailyRewards::kTrialTemplate, BuildPremiumTrialGift);
  engine::Resources::RegisterTemplate(DailyParts::kPremiumLowTimeTemplate, BuildLowTimeNotice);
  engine::Resources::RegisterTemplate(Popup_PremiumExpired::kTemplate, BuildPremiumExpired);
  // Registers one template per special pack under the name Gift_PackView gives it. The lambda
  // copies the index, since the loop variable is gone by the time a template may be built.
  for (int pack = 0; pack < Shop_Gifts::kSpecialPacks; ++pack)
    engine::Resources::RegisterTemplate(Gift_PackView::TemplateOf(pack),
                                        [pack](GameObject& root) { BuildGiftPack(root, pack); });
  PremiumOffer::Install();
  PackStoreGrants::Install();
  PacksHomeCalls::Install();
  Board_Shop::giftTabBuilder() = &BuildGiftTab;
}
