/*
 * Builds the shop's gift tab as one scroll list: the premium pack, then three cells each for
 * events, weekly bundles and daily packs, with a supply-gift box inside the first daily card.
 * BuildGiftTab adds the view, builds the scroll, and has Section and PackCell create the parts,
 * which they write into the view's fields or through optional output pointers. The scroll comes
 * first because every section is a child of its list, and the daily section must exist before the
 * free card can be extended. Sections are placed by running y offsets that the view keeps.
 */
#include "game/packs/scene/GiftTabTemplate.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/ads_analytics/reward_box/SupplyGiftRewardBox.h"
#include "game/daily/scene/DailyParts.h"
#include "game/foundation/helpers/SceneParts.h"
#include "game/packs/gift_tab/Shop_GiftsView.h"
#include "game/records/bundles/DataShopPack.h"
#include "game/shop/cells/Pack_Button.h"
#include "game/shop/cells/ShopCellParts.h"
#include "game/ui/templates/BoardParts.h"

using engine::GameObject;

namespace {

// The upper and lower edge of the scroll area, 11.6 units apart; the list itself may be longer.
constexpr float kTop = 4.0f, kBottom = -7.6f;
constexpr int kOrder = ShopCellParts::kCellOrder;
constexpr int kCellsAPack = 4;
constexpr float kCellStep = 1.9f;  // a pack's cells apart, room for a long count's widened box
constexpr const char* kFocusController = "Anim/Packs/PackFocus";
// A section's title on the left of its head and its clock on the right.
constexpr engine::Vector2 kTitleAt{-2.4f, -0.6f}, kTitleRect{4.4f, 0.8f};

// A section's clock ("Resets in: 7h 35m 12s"): on one line, shrinking rather than breaking.
engine::TextLabel& Clock(GameObject& section) {
  // Centred at x 2.3 on the same height as the title at x -2.4, so the two share the section's
  // head.
  engine::TextLabel& clock = DailyParts::Label(section, "Time", {2.3f, -0.6f}, 3.6f, {4.6f, 0.6f}, kOrder);
  BoardParts::ShrinkToFit(clock);
  return clock;
}

// A pack cell: panel, name, a row of reward cells, the buy button with the price, the bonus and
// VIP labels, and the "Focus" animator. `clock` (may be none) gets the cell's time label.
Pack_Button& PackCell(GameObject& section, const std::string& name, float height, Shop_GiftsView& tab,
                      engine::Ref<engine::anim::Animator>* focus, engine::Ref<engine::TextLabel>* clock) {
  GameObject& holder = SceneParts::Child(name, section, {});
  // The panel is 0.2 lower than the cell's height, which leaves a gap between neighbours spaced by
  // that height.
  SceneParts::Sprite(holder, "Panel_Pack", {9.4f, height - 0.2f}, kOrder);
  auto& pack = holder.AddComponent<Pack_Button>();
  pack.isSetPosition = false;
  const float top = height / 2 - 0.5f;
  pack.textName = DailyParts::Label(holder, "Name", {-1.2f, top}, 4.2f, {6.4f, 0.7f}, kOrder);
  // "Bonus +200%", hidden without a bonus; a long bonus shrinks to stay clear of the panel's edge.
  GameObject& bonus = SceneParts::Child("BonusTag", holder, {3.25f, top, 0});
  // The label sits on its own BonusTag object, so hiding that object takes the caption placed
  // before the value with it.
  pack.textStatus = DailyParts::Label(bonus, "Bonus", {}, 3.4f, {2.7f, 0.6f}, kOrder);
  BoardParts::LabelBefore(*pack.textStatus, "txt_bonus", 1.3f);
  BoardParts::ShrinkToFit(*pack.textStatus);
  GameObject& row = SceneParts::Child("Rewards", holder, {-3.6f, -0.1f, -0.05f});
  // The scale also shrinks the spacing: 1.9 x 0.75 is 1.425 units between cells. From x -3.6 the
  // fourth cell is centred at 0.675, left of the buy button, whose edge is at 2.0.
  row.transform().SetLocalScale({0.75f, 0.75f, 1});
  for (int i = 0; i < kCellsAPack; ++i)
    BoardParts::RewardCell(row, "Cell (" + std::to_string(i) + ")", {kCellStep * static_cast<float>(i), 0, 0},
                           kOrder + 2);
  pack.parentRewards = row.transform();
  // The button has no caption key because the price label below fills its face. BuildGiftTab finds
  // the free card's button by the name Btn_Buy, so the name must be changed in both places.
  ButtonEvents& buy = DailyParts::Btn(
      holder, "Btn_Buy", "", {3.3f, -0.2f}, tab, [&pack] { pack.OnPressedButtonBuy(); }, {2.6f, 1.1f}, kOrder + 2);
  pack.textPrice = DailyParts::Label(buy.gameObject(), "Price", {0, 0}, 4, {2.4f, 1}, kOrder + 6);
  pack.textVipPoint = DailyParts::Label(holder, "Vip", {3.3f, -1.1f}, 3.2f, {2.6f, 0.5f}, kOrder);
  // Written only when the caller passes a place for it; a cell without its own clock gets no label
  // at all. Its y is counted from the cell's lower edge, so it follows the height.
  if (clock) *clock = DailyParts::Label(holder, "Time", {-1.2f, -height / 2 + 0.45f}, 3.4f, {6, 0.5f}, kOrder);
  // The animator is likewise added on request, so a weekly cell carries none.
  if (focus) {
    auto& animator = holder.AddComponent<engine::anim::Animator>();
    animator.SetController(kFocusController);
    *focus = animator;
  }
  return pack;
}

// A section: its title (and clock) and three cells from `cardTop`, `pitch` apart.
GameObject& Section(GameObject& list, const char* name, const char* title, float y, Shop_GiftsView& tab, float pitch,
                    std::array<engine::Ref<Pack_Button>, 3>& cells, engine::Ref<engine::TextLabel>* clock,
                    std::array<engine::Ref<engine::anim::Animator>, 3>* focus,
                    std::array<engine::Ref<engine::TextLabel>, 3>* cellClocks) {
  // The y is an offset within the list, so the section scrolls with it. The pitch is passed on
  // just as the height of the cells, which all start at the section's origin.
  GameObject& section = SceneParts::Child(name, list, {0, y, 0});
  DailyParts::Label(section, "Title", kTitleAt, 4.6f, kTitleRect, kOrder, title);
  if (clock) *clock = Clock(section);
  for (std::size_t i = 0; i < cells.size(); ++i) {
    // Each optional array is either null for the whole section or gives cell i its own slot; the
    // null check must come before the index.
    cells[i] = PackCell(section, "Pack" + std::to_string(i), pitch, tab, focus ? &(*focus)[i] : nullptr,
                        cellClocks ? &(*cellClocks)[i] : nullptr);
  }
  return section;
}

// The free card's supply-gift box, in the place of the card's reward row left of the buy button:
// the picture in its frame with the lucky mark, the bonus mark with its value under it, and
// beside them the two info texts over the reward's description.
void BoxReward(GameObject& free, Shop_GiftsView& view) {
  GameObject& box = SceneParts::Child("BoxReward", free, {-1.35f, -0.375f, -0.05f});
  SupplyGiftRewardBox& parts = view.boxReward;
  // Fills one icon for each slot number, so rewardIcons must have room for NumberSlots entries,
  // and index i must stay slot i.
  for (int slot = 0; slot < Popup_WatchVideos::NumberSlots; ++slot)
    parts.rewardIcons[static_cast<std::size_t>(slot)] = SupplyGiftRewardBox::SlotIcon(slot);
  parts.shipCard = DataShopPack::CardPlayerRandom();
  parts.droneCard = DataShopPack::CardDroneRandom();
  constexpr engine::Vector3 kPicture{-2.55f, 0.35f, 0};
  parts.luckyBox = SceneParts::Sprite(SceneParts::Child("Frame", box, kPicture), "", {1.1f, 1.1f}, kOrder + 3);
  parts.luckyBox->SetDrawMode(engine::SpriteDrawMode::Sliced);
  // Frame and icon are siblings at the same point; the icon's order, one higher, and its z of
  // -0.01 keep it in front.
  parts.icon = SceneParts::Sprite(SceneParts::Child("Icon", box, kPicture + engine::Vector3{0, 0, -0.01f}),
                                  "Reward_Slot0", {0.9f, 0.9f}, kOrder + 4);
  parts.icon->SetDrawMode(engine::SpriteDrawMode::Sliced);
  // Hangs on the icon's upper right corner and is hidden along with it. It starts hidden until a
  // lucky reward is shown.
  GameObject& lucky = SceneParts::Child("Lucky", parts.icon->gameObject(), {0.45f, 0.45f, -0.01f});
  SceneParts::Sprite(lucky, "Mark_Lucky", {0.45f, 0.45f}, kOrder + 5);
  lucky.SetActive(false);
  parts.luckyObject = lucky;
  // Builds a hidden bonus mark and stores its value label through the reference. The name serves
  // both as the object's name and as its sprite. Both marks are placed at the same spot, so
  // showing them together would draw one over the other.
  const auto bonus = [&box](const char* name, engine::Ref<engine::TextLabel>& value) -> GameObject& {
    GameObject& mark = SceneParts::Child(name, box, {-2.65f, -0.65f, -0.01f});
    SceneParts::Sprite(SceneParts::Child("Icon", mark, {-0.45f, 0, 0}), name, {0.4f, 0.4f}, kOrder + 4);
    value = DailyParts::Label(mark, "Value", {0.35f, 0}, 3, {1, 0.4f}, kOrder + 2);
    mark.SetActive(false);
    return mark;
  };
  parts.coinBonusObject = bonus("Bonus_Coins", parts.coinBonusValue);
  parts.gemBonusObject = bonus("Bonus_Gems", parts.gemBonusValue);
  parts.info1 = DailyParts::Label(box, "Info1", {0.7f, 0.9f}, 3.6f, {4.9f, 0.4f}, kOrder + 2);
  parts.info2 = DailyParts::Label(box, "Info2", {0.7f, 0.3f}, 3, {4.9f, 0.7f}, kOrder + 2);
  // This label belongs to the view itself, while the other parts go into its boxReward.
  view.textBoxReward = DailyParts::Label(box, "Text", {0.7f, -0.6f}, 3, {4.9f, 1}, kOrder + 2);
  // Hidden at first, because it occupies the place of the card's ordinary reward row and the two
  // would overlap.
  box.SetActive(false);
  view.parentBoxReward = box;
}

}  // namespace

engine::BoxCollider2D* BuildGiftTab(GameObject& tab) {
  auto& view = tab.AddComponent<Shop_GiftsView>();
  view.scroll = ShopScroll::Build(tab, kTop, kBottom);
  GameObject& list = view.scroll.parentView->gameObject();
  using V = Shop_GiftsView;

  constexpr float kPremiumY = -1;  // below the tab bar
  GameObject& premium = SceneParts::Child("Premium", list, {0, kPremiumY, 0});
  DailyParts::Label(premium, "Title", kTitleAt, 4.6f, kTitleRect, kOrder, "txt_premium");
  // The premium part has a single cell, so its clock stands in the head and PackCell gets no clock
  // slot.
  view.textPremiumTimer = Clock(premium);
  view.premiumPack = PackCell(premium, "PackPremium", V::kSpecPitch, view, &view.preAnim, nullptr);
  view.parentPremium = premium;

  // The list runs downwards, so each start is the one before minus a header and three cells.
  // Events use the special pitch and weekly packs the row pitch; a section with another number of
  // cells needs the 3 changed here too.
  view.startYEvent = -V::kListTop;
  view.startYWeekly = view.startYEvent - (V::kSectionHeader + 3 * V::kSpecPitch);
  view.startYDaily = view.startYWeekly - (V::kSectionHeader + 3 * V::kRowPitch);
  // Each event has its own deadline label, so this section has no clock in its head. Weekly and
  // daily packs are the reverse: one clock for the section and none in the cells.
  view.parentEvents = Section(list, "Events", "txt_giftshop_events", view.startYEvent, view, V::kSpecPitch,
                              view.allSpecPacks, nullptr, &view.allSpecAnim, &view.textTimeSpecs);
  view.parentWeekly = Section(list, "Weekly", "txt_giftshop_weekly", view.startYWeekly, view, V::kRowPitch,
                              view.allWeeklyPacks, &view.textTimeWeekly, nullptr, nullptr);
  // Section fills all three slots or none, so the animators go into a local array and the view
  // keeps the first, the free card's. The other two stay on their cells.
  std::array<engine::Ref<engine::anim::Animator>, 3> dailyFocus;
  view.parentDaily = Section(list, "Daily", "txt_giftshop_daily", view.startYDaily, view, V::kRowPitch,
                             view.allDailyPacks, &view.textTimeDaily, &dailyFocus, nullptr);
  view.adsAnim = dailyFocus[0];
  view.itemRndSprite = DataShopPack::ItemRandom();

  // The first daily pack is the free card, available only after the daily section above has filled
  // allDailyPacks.
  GameObject& free = view.allDailyPacks[0]->gameObject();
  BoxReward(free, view);
  GameObject& boxVideo = SceneParts::Child("BoxVideo", free, {-1.2f, -1.25f, -0.05f});
  DailyParts::Label(boxVideo, "Text", {}, 3.2f, {6, 0.5f}, kOrder + 4, "txt_watchvideo");
  view.parentBoxVideo = boxVideo;
  // Hung on the buy button so that it follows it. The lookup is by name and its result is used at
  // once, so PackCell must already have made Btn_Buy.
  GameObject& mark =
      SceneParts::Child("FocusVideo", free.transform().Find("Btn_Buy")->gameObject(), {1.1f, 0.5f, -0.05f});
  SceneParts::Sprite(mark, "Mark_SkipVideo", {0.4f, 0.4f}, kOrder + 8);
  mark.SetActive(false);
  view.btnFocusVideo = mark;

  // A child of the tab and not of the list, so it stays put while the list scrolls.
  const DailyParts::Cover cover = DailyParts::RewardCover(
      tab, 12, view, [&view] { view.OnPressedButtonExitRewardCover(); }, DailyParts::kCoverOrder + 40);
  view.coverRewards = *cover.cover;
  view.parentRewards = *cover.list;
  // A borrowed pointer: the box belongs to the scroll list and is valid as long as the tab's
  // objects are.
  return view.scroll.boxBound.get();
}
