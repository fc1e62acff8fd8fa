#pragma once
// The gift tab of the shop board: in one scroll list the premium card, the special packs that
// are on, the weekly sale and the daily packs, each a pack cell with its clock. Each showing
// draws the player's attention to one offer (the free daily pack, else a special pack popup the
// tab has not opened yet, else the premium offer once); taken packs are granted under a cover,
// whose close hands the bundle's and the product's VIP points on.
#include <array>
#include <functional>

#include "engine/anim/Animator.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextLabel.h"
#include "game/ads_analytics/reward_box/SupplyGiftRewardBox.h"
#include "game/shop/cells/ShopScroll.h"

class Gift_PackView;
class Pack_Button;
class Popup;
class Popup_PremiumDailyRewards;
class Shop_Pack;

class Shop_GiftsView : public engine::Component {
 public:
  static constexpr float kCardTop = -2.82f;
  static constexpr float kSpecPitch = 4.8f;
  static constexpr float kRowTop = -2.4f;
  static constexpr float kRowPitch = 3.4f;
  static constexpr float kSectionHeader = 1.45f;
  static constexpr float kListTop = 5.65f + 1;
  static constexpr int kPremiumPackId = 0;

  // Where the sections sit for the numbers of shown cells: the weekly and daily sections move up
  // for what is hidden above them, and the list is as tall as what shows.
  struct Layout {
    float weeklyRaise = 0, dailyRaise = 0, contentHeight = 0;
  };
  static Layout LayoutFor(int specShown, int weeklyShown, int dailyShown);

  // ---- scene data ----
  engine::Ref<Pack_Button> premiumPack;
  std::array<engine::Ref<Pack_Button>, 3> allSpecPacks, allWeeklyPacks, allDailyPacks;
  engine::Ref<engine::GameObject> parentPremium, parentEvents, parentWeekly, parentDaily;
  float startYEvent = 0, startYWeekly = 0, startYDaily = 0;
  ShopScroll scroll;
  engine::Ref<engine::anim::Animator> preAnim, adsAnim;
  std::array<engine::Ref<engine::anim::Animator>, 3> allSpecAnim;
  engine::Ref<Gift_PackView> beginnerPack;
  engine::Ref<Popup_PremiumDailyRewards> popupPremiumRewards;
  engine::Ref<engine::Transform> parentRewards;
  engine::Ref<engine::GameObject> coverRewards;
  engine::Sprite itemRndSprite;
  // The free card's supply-gift box while the last spin's reward runs (it takes the place of
  // the card's reward row), else the video box.
  engine::Ref<engine::GameObject> parentBoxReward, parentBoxVideo, btnFocusVideo;
  engine::Ref<engine::TextLabel> textBoxReward;
  SupplyGiftRewardBox boxReward;
  std::array<engine::Ref<engine::TextLabel>, 3> textTimeSpecs;
  engine::Ref<engine::TextLabel> textTimeWeekly, textTimeDaily, textPremiumTimer;

  // ---- state ----
  std::array<bool, 3> isShowSpecs{};
  bool isShowPremium = false;
  int lastProductRewards = -1;

  void OnEnable() override;
  void Refresh();
  // The click of every card.
  void OnBuy(int idPack, int idProduct);
  // Opens the supply-gift popup; `done` runs after it has hidden.
  void OpenPopupVideos(std::function<void()> done);
  // The grant of a pack the store sold (or the free pack's claim).
  void OnPurchased(int idPack, int idProduct, bool success);
  // A special (not the beginner), weekly or daily product the store completed with no tab open:
  // its offer taken and its bundle granted at once, with the product's VIP points.
  static void GrantClosed(int idProduct);
  void OnPressedButtonExitRewardCover();

 private:
  void SetScrolling(bool on);
  void AutoFocus();
  void Focus(const engine::Ref<engine::anim::Animator>& card);
  void OpenSpecial(int pack);
  void OnSpecialClosed(int pack);
  void OpenPremium(bool focusAfter);
  void Buy(int idPack, int idProduct);
  void GrantBundle(const Shop_Pack& granted);
  engine::Routine IEClock();
  engine::Routine IEVideoWatch();
  // The free card shows the running reward's box in place of its reward row, or the video box.
  void ShowBoxReward(bool shown);
};
