/*
 * Builds the object trees of the two combo boards and of the ship sale popup in code, and
 * registers the builders as templates. BuildBoard makes a panel and a scrolling list, then one
 * section after another. The section builders add a pack component, fill its references with the
 * labels, cells and buttons they make, and hand the pack to the board; buttons call back into the
 * component they were made for. Sections are matched to their heights by position, so the two
 * orders must stay alike. Popups and reward covers hang from the root, outside the list.
 */
#include "game/packs/combo_templates/ComboTemplates.h"

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Resources.h"
#include "engine/render/SpriteMask.h"
#include "game/campaign/scene/CampaignParts.h"
#include "game/daily/scene/DailyParts.h"
#include "game/foundation/helpers/SceneParts.h"
#include "game/packs/combo_board/Board_ComboView.h"
#include "game/packs/combo_packs/CheckShowPackTrial.h"
#include "game/packs/combo_packs/ItemBuffetPack.h"
#include "game/packs/combo_packs/Popup_SelectItemCombo.h"
#include "game/packs/combo_packs/Popup_ShipSalePack.h"
#include "game/packs/combo_packs/ShipSalePack.h"
#include "game/packs/combo_packs/ShipTrialPack.h"
#include "game/packs/combo_packs/TimeFreeRewardPackView.h"
#include "game/records/packs/PackTrialCheck.h"
#include "game/shop/cells/ShopScroll.h"
#include "game/ui/rewards/Box_Rewards.h"
#include "game/ui/scroll/ScrollViewFixed.h"
#include "game/ui/templates/BoardParts.h"
#include "game/ui/templates/ModalDim.h"

using engine::GameObject;
using namespace DailyParts;

namespace {

constexpr float kTop = 6.3f, kBottom = -7.4f;  // the list, between the title row and the panel's foot
constexpr float kListWidth = 10;
constexpr int kSalePages = 3;  // a tab offers at most three ships
constexpr int kPopupOrder = kCoverOrder + 30;
// Section heights in layout order: trial sale, ship sale, fighter buffet, supply buffet, free supplies.
constexpr float kSectionHeights[] = {6.6f, 7.4f, 0, 6.2f, 5};

std::string Numbered(const char* name, int i) { return name + std::to_string(i); }

// A reward cell inside a button: tapping the cell calls `onClick`.
Box_Rewards& CellButton(GameObject& parent, const std::string& name, engine::Vector2 at, engine::Component& owner,
                        std::function<void()> onClick, int order = kOrder) {
  // The button is the outer object and the cell its child, so code that needs the button's object
  // goes up one parent from the returned cell, as BuildItemChoice does.
  ButtonEvents& button = Btn(parent, name, "", at, owner, std::move(onClick), {1.6f, 1.6f}, order);
  Box_Rewards& cell = BoardParts::RewardCell(button.gameObject(), "Cell", {0, 0, -0.05f}, order + 3);
  return cell;
}

// A cell of the item choice's rows, 1.8 apart: its count smaller, so that a long one ("x1500K")
// keeps its box clear of the next cell's.
Box_Rewards& ChoiceCell(GameObject& parent, const std::string& name, engine::Vector2 at, Popup_SelectItemCombo& popup,
                        std::function<void()> onClick) {
  Box_Rewards& cell = CellButton(parent, name, at, popup, std::move(onClick), kPopupOrder);
  cell.textNumber->SetFontSize(BoardParts::kSmallestCaptionSize);
  cell.xChar = 0.2f;
  return cell;
}

GameObject& Mark(GameObject& parent, const std::string& name, const std::string& sprite, engine::Vector2 size,
                 int order) {
  GameObject& mark = SceneParts::Child(name, parent, {});
  SceneParts::Sprite(mark, sprite, size, order);
  // Badges, selection frames and tags start hidden; nothing in these builders switches them on, so
  // that is left to the component given the reference.
  mark.SetActive(false);
  return mark;
}

// The caption of a pack's buy button, which the pack fills with the word and the price.
engine::TextLabel& PriceCaption(ButtonEvents& buy) { return CampaignParts::ButtonCaption(buy.gameObject()); }

// An offer's value ("500%") ending at `at` + 1.2, with the word saying what it is before it.
engine::Ref<engine::TextLabel> SaleLabel(GameObject& parent, engine::Vector2 at, int order) {
  // The box is 4 wide and centred at at.x - 0.8, so its right edge lies 2 further on: for at.x =
  // 3.6 the centre is 2.8 and the edge 4.8.
  engine::TextLabel& sale = Label(parent, "Sale", {at.x - 0.8f, at.y}, 4.5f, {4, 0.8f}, order);
  BoardParts::LabelBefore(sale, "txt_sale_value", 1.6f);  // "Value 500%"
  return sale;
}

// The section holder `name` at the list's top, with its title and its tab's timer (if any).
GameObject& Section(Board_ComboView& board, GameObject& list, const char* name, const std::string& title, int timer) {
  GameObject& section = SceneParts::Child(name, list, {});
  // Sections are appended in call order, and kSectionHeights is handed over separately, so adding
  // or moving a section means changing both.
  board.sections.emplace_back(section);
  if (!title.empty()) Label(section, "Title", {-1.6f, -0.5f}, 4.5f, {6, 0.8f}, kOrder, title);
  if (timer >= 0) {
    engine::TextLabel& left = Label(section, "Timer", {2.8f, -0.5f}, 3.5f, {4, 0.6f});
    BoardParts::LabelBefore(left, "txt_end_in", 1.6f);  // "Ends in 2:23:59:59"
    // Indexed by tab, not by section: the ship sale is section 1 but tab 0. Sections without a
    // clock pass -1 and get no label.
    board.allTextTimers[static_cast<std::size_t>(timer)] = left;
  }
  return section;
}

// The row of pages, their pager, dots with their marker and the page buttons of a carousel.
void BuildCarousel(PackCarousel& carousel, GameObject& object, engine::Component& owner,
                   const std::function<void(GameObject&)>& page, std::function<void()> prev,
                   std::function<void()> next) {
  GameObject& pages = SceneParts::Child("Pages", object, {});
  // All pages are made up front and on the same spot, enough for the most ships a tab can offer.
  // No spacing is set here.
  for (int p = 0; p < kSalePages; ++p) page(SceneParts::Child(Numbered("Page", p), pages, {}));
  carousel.parentPacks = pages.transform();
  auto& pager = object.AddComponent<ScrollViewFixed>();
  // The pager sits on the pack's object but moves just the pages' holder, so the dots and page
  // buttons stay still while the pages slide.
  pager.moveParent = pages.transform();
  pager.minDistanceToScroll = 0.5f;
  pager.workField = {5, 2.5f};
  carousel.scrollViewHorizontal = pager;
  GameObject& dots = SceneParts::Child("Indicators", object, {0, -2.2f, -0.1f});
  for (int p = 0; p < kSalePages; ++p)
    SceneParts::Sprite(SceneParts::Child(Numbered("Dot", p), dots, {}), "Dot", {0.25f, 0.25f}, kOrder + 2);
  carousel.parentIndicators = dots.transform();
  // Made after the dots and in the same holder, so the dots come first among its children. Like
  // them it starts at the holder's centre.
  GameObject& marker = SceneParts::Child("Selected", dots, {});
  SceneParts::Sprite(marker, "Dot_Selected", {0.3f, 0.3f}, kOrder + 3);
  carousel.indicatorSelected = marker;
  carousel.btnPrev =
      Btn(object, "Btn_Prev", "txt_prev", {-4.6f, -0.6f}, owner, std::move(prev), {0.8f, 1.2f}).gameObject();
  carousel.btnNext =
      Btn(object, "Btn_Next", "txt_next", {4.6f, -0.6f}, owner, std::move(next), {0.8f, 1.2f}).gameObject();
}

// Rank badges for ranks `first` to 5 under a new holder at `at`.
std::vector<engine::Ref<GameObject>> Badges(GameObject& parent, int first, engine::Vector3 at, int order = kOrder + 4) {
  // A badge's index is its rank minus `first`: with first = 3, ranks 3, 4 and 5 sit at 0, 1 and 2.
  // They share one spot, so showing two at once would stack them.
  std::vector<engine::Ref<GameObject>> badges;
  GameObject& holder = SceneParts::Child("Ranks", parent, at);
  for (int rank = first; rank <= 5; ++rank)
    badges.emplace_back(Mark(holder, Numbered("Rank", rank), Numbered("Badge_Rank", rank), {0.9f, 0.9f}, order));
  return badges;
}

// Called once for each carousel page. Unlike a ship sale page, this one has a button of its own,
// so a tap already tells which offer is meant.
void BuildTrialPage(GameObject& page) {
  auto& item = page.AddComponent<ShipTrialSalePack>();
  item.textName = Label(page, "Name", {0, 1.6f}, 4, {9, 0.7f});
  item.textSale = SaleLabel(page, {3.6f, 2.6f}, kOrder);
  item.allTextLevels.emplace_back(Label(page, "Level", {2.4f, 0.4f}, 3.5f, {2, 0.6f}));
  item.avatar =
      SceneParts::Sprite(SceneParts::Child("Avatar", page, {2.4f, -0.6f, 0}), "Avatar_Empty", {1.4f, 1.4f}, kOrder + 2);
  item.parentPlayers = SceneParts::Child("Players", page, {-2.4f, -0.6f, -0.1f}).transform();
  item.rankObjects = Badges(page, ShipTrialSalePack::kFirstBadgeRank, {-2.4f, 0.6f, -0.1f});
  // The callback holds the item by reference, which works because the component and its button
  // live in the same page.
  Btn(page, "Btn_Open", "txt_buy", {2.8f, -2.9f}, item, [&item] { item.OnClickOpen(); });
}

void BuildTrialSale(Board_ComboView& board, GameObject& section) {
  GameObject& object = SceneParts::Child("Pack0", section, {0, -3.4f, 0});
  auto& pack = object.AddComponent<ShipTrialPack>();
  // The carousel is a member of the pack, so BuildCarousel writes its references in place and the
  // pack can use them without a lookup.
  BuildCarousel(
      pack.carousel, object, pack, BuildTrialPage, [&pack] { pack.OnClickPrev(); }, [&pack] { pack.OnClickNext(); });
  board.shipTrialPack = pack;
}

// Here the root is the popup itself, so the component, the panel sprite and the position all go on
// it rather than on a child.
void BuildUnlockShip(GameObject& root) {
  auto& popup = root.AddComponent<Popup_ShipSalePack>();
  root.transform().SetLocalPosition({0, 0, -6});
  SceneParts::Sprite(root, "Panel_Notice", {10, 11}, kPopupOrder);
  popup.textName = Label(root, "Name", {0, 4.4f}, 5, {9, 0.9f}, kPopupOrder);
  popup.textSale = SaleLabel(root, {3.4f, 3.4f}, kPopupOrder);
  popup.textTimer = Label(root, "Timer", {-2.8f, 3.4f}, 3.5f, {4, 0.6f}, kPopupOrder);
  BoardParts::LabelBefore(*popup.textTimer, "txt_end_in", 1.6f);
  popup.allTextLevels.emplace_back(Label(root, "Level", {0, -2.2f}, 4, {4, 0.7f}, kPopupOrder));
  popup.parentPlayers = SceneParts::Child("Players", root, {0, 0.6f, -0.1f}).transform();
  popup.rankObjects = Badges(root, Popup_ShipSalePack::kFirstBadgeRank, {-3.4f, 1.8f, -0.1f}, kPopupOrder + 4);
  // The button is made with an empty caption, and that caption label is what the popup keeps as
  // its price text.
  popup.textPrice = PriceCaption(Btn(
      root, "Btn_Buy", "", {1.8f, -3.9f}, popup, [&popup] { popup.OnPressedButtonBuy(); }, {3, 1}, kPopupOrder));
  Btn(
      root, "Btn_Exit", "txt_close", {-1.8f, -3.9f}, popup, [&popup] { popup.OnPressedButtonExit(); }, {3, 1},
      kPopupOrder);
  // Left inactive once complete, so nothing of the popup shows until it is activated.
  root.SetActive(false);
}

void BuildSalePage(GameObject& page) {
  auto& item = page.AddComponent<ShipSalePackItem>();
  item.textName = Label(page, "Name", {0, 1.6f}, 3.6f, {9, 0.7f});
  item.textSale = SaleLabel(page, {3.6f, 2.6f}, kOrder);
  item.parentPlayers = SceneParts::Child("Players", page, {-2.4f, -0.6f, -0.1f}).transform();
  // The first badge is rank 3, so index 0 stands for rank 3 here as well.
  item.rankObjects = Badges(page, 3, {-2.4f, 0.6f, -0.1f});
  // The ship and its coins and gems, a little smaller, with room between them for long counts'
  // widened boxes and clear of the page buttons.
  constexpr float kRewardScale = 0.8f, kRewardStep = 1.7f;
  // The cells land at x = 0.1, 1.8 and 3.5. The next button, 0.8 wide around 4.6, begins at 4.2,
  // which is why both the step and the scale are kept small.
  for (int c = 0; c < 3; ++c) {
    Box_Rewards& cell = BoardParts::RewardCell(page, Numbered("Reward", c),
                                               {0.1f + kRewardStep * static_cast<float>(c), -0.6f, 0}, kOrder);
    cell.transform().SetLocalScale({kRewardScale, kRewardScale, 1});
    item.allBoxRewards.emplace_back(cell);
  }
}

void BuildShipSale(Board_ComboView& board, GameObject& root, GameObject& section) {
  // One pack is built for each combo level, and its index in shipSalePacks is that level. The
  // three lie on the same spot, so they are meant to be shown one at a time.
  for (int level = 0; level < 3; ++level) {
    GameObject& object = SceneParts::Child(Numbered("Pack", level), section, {0, -3.8f, 0});
    auto& pack = object.AddComponent<ShipSalePack>();
    BuildCarousel(
        pack.carousel, object, pack, BuildSalePage, [&pack] { pack.OnClickPrev(); }, [&pack] { pack.OnClickNext(); });
    // One buy button serves all pages, so it hangs from the pack and not from a page, and keeps
    // its place while the pages slide.
    pack.textPrice = PriceCaption(Btn(object, "Btn_Buy", "", {3, -2.9f}, pack, [&pack] { pack.OnPressedButtonBuy(); }));
    // The cover goes under the root, not the section, so it neither scrolls with the list nor gets
    // cut off by the list's mask.
    const Cover cover = RewardCover(root, 4, pack, [&pack] { pack.OnPressedButtonExitRewardCover(); });
    // The three covers are siblings under the root, so the level in the name is what tells them
    // apart.
    cover.cover->SetName(Numbered("CoverShipSale", level));
    pack.coverRewards = *cover.cover;
    pack.listRewards = *cover.list;
    board.shipSalePacks.emplace_back(pack);
  }
}

Popup_SelectItemCombo& BuildItemChoice(GameObject& root) {
  // A child of the board's root, so the choice lies over the whole board and is not clipped to the
  // list it is opened from.
  GameObject& object = SceneParts::Child("Popup_SelectItemCombo", root, {0, 0, -5});
  auto& popup = object.AddComponent<Popup_SelectItemCombo>();
  SceneParts::Sprite(object, "Panel_Notice", {10, 15}, kPopupOrder);
  BoardParts::ModalDim(object, kPopupOrder, CampaignParts::kTouch);
  Label(object, "Title", {0, 6.8f}, 5, {8, 0.8f}, kPopupOrder, "txt_items");
  for (int s = 0; s < ItemBuffetPack::kSlots; ++s) {
    // With four slots the centres are -2.7, -0.9, 0.9 and 2.7, even around the middle.
    const float x = -2.7f + 1.8f * static_cast<float>(s);
    // The slot number is captured by value, because s changes with each turn of the loop while the
    // callback lives on; the popup is captured by reference.
    popup.allSlots.emplace_back(
        ChoiceCell(object, Numbered("Slot", s), {x, 5.3f}, popup, [&popup, s] { popup.OnClickSlot(s); }));
  }
  popup.slotSelected = Mark(object, "SlotSelected", "Cell_Selected", {1.7f, 1.7f}, kPopupOrder + 6);
  popup.textName = Label(object, "Name", {0, 4.1f}, 4, {9, 0.7f}, kPopupOrder);
  popup.textInfo = Label(object, "Info", {0, 3.4f}, 3, {9, 0.6f}, kPopupOrder);
  GameObject& stats = SceneParts::Child("Stats", object, {0, 2.6f, 0});
  popup.textStatHeader1 = Label(stats, "Header1", {-2.4f, 0.3f}, 3, {4, 0.5f}, kPopupOrder);
  popup.textStatDetail1 = Label(stats, "Detail1", {-2.4f, -0.3f}, 2.6f, {4, 0.5f}, kPopupOrder);
  popup.textStatHeader2 = Label(stats, "Header2", {2.4f, 0.3f}, 3, {4, 0.5f}, kPopupOrder);
  popup.textStatDetail2 = Label(stats, "Detail2", {2.4f, -0.3f}, 2.6f, {4, 0.5f}, kPopupOrder);
  // The four labels share one holder, so a single switch shows or hides them together. They start
  // hidden.
  stats.SetActive(false);
  popup.parentStats = stats;
  struct List {
    const char* name;
    float y;
    int cells;
    // A reference, so the loop below fills the popup's own vector and not a copy.
    std::vector<engine::Ref<BuffetItem>>& into;
  };
  for (const List& list : {List{"Items", 1.2f, 5, popup.itemCells}, List{"Devices", -0.9f, 5, popup.deviceCells},
                           List{"Drones", -3, 3, popup.droneCells}}) {
    GameObject& holder = SceneParts::Child(list.name, object, {0, list.y, 0});
    for (int c = 0; c < list.cells; ++c) {
      // Centres a row of any length: five cells fall at -3.6, -1.8, 0, 1.8 and 3.6, three cells at
      // -1.8, 0 and 1.8.
      const float x = (static_cast<float>(c) - static_cast<float>(list.cells - 1) / 2) * 1.8f;
      // The callback is needed to make the button, but the item can be added only once the button
      // exists. Both sides therefore share this holder, which is filled afterwards; a shared
      // pointer keeps it alive after the loop turn ends.
      auto made = std::make_shared<engine::Ref<BuffetItem>>();  // the cell's item, made right after its button
      Box_Rewards& cell = ChoiceCell(holder, Numbered("Cell", c), {x, 0}, popup, [&popup, made] {
        // A tap does nothing while the holder is still empty.
        if (*made) popup.OnPressedButtonCell(**made);
      });
      // The item goes on the button's object, the parent of the cell, so it sits beside the
      // component that takes the tap.
      auto& item = cell.transform().parent()->gameObject().AddComponent<BuffetItem>();
      *made = item;
      list.into.emplace_back(item);
    }
  }
  // Hangs from the popup and not from one row's holder, so one frame can serve the items, devices
  // and drones alike.
  popup.selectObject = Mark(object, "Selected", "Cell_Selected", {1.7f, 1.7f}, kPopupOrder + 6);
  popup.btnNext = Btn(
                      object, "Btn_Next", "txt_next", {2.4f, -5.6f}, popup, [&popup] { popup.OnPressedButtonNext(); },
                      {3, 1}, kPopupOrder)
                      .gameObject();
  // Takes the same place as Btn_Next, and neither is hidden here, so the popup has to show just
  // one of the two at a time.
  popup.btnConfirm = Btn(
                         object, "Btn_Confirm", "txt_confirm", {2.4f, -5.6f}, popup,
                         [&popup] { popup.OnPressedButtonConfirm(); }, {3, 1}, kPopupOrder)
                         .gameObject();
  Btn(
      object, "Btn_Cancel", "txt_cancel", {-2.4f, -5.6f}, popup, [&popup] { popup.OnPressedButtonCancel(); }, {3, 1},
      kPopupOrder);
  object.SetActive(false);
  return popup;
}

void BuildSupplyBuffet(Board_ComboView& board, GameObject& root, GameObject& section) {
  GameObject& object = SceneParts::Child("Pack0", section, {0, -3.2f, 0});
  auto& pack = object.AddComponent<ItemBuffetPack>();
  pack.textName = Label(object, "Name", {-1.6f, 2.7f}, 4.5f, {6, 0.8f});
  pack.textSale = SaleLabel(object, {3.6f, 1.9f}, kOrder);
  for (int s = 0; s < ItemBuffetPack::kSlots; ++s) {
    // With four slots the centres are -3.3, -1.1, 1.1 and 3.3. The free cards further down use the
    // same spacing.
    const float x = -3.3f + 2.2f * static_cast<float>(s);
    Box_Rewards& cell =
        CellButton(object, Numbered("Slot", s), {x, 0.3f}, pack, [&pack, s] { pack.OnClickChangeItems(s); });
    // The box, the plus and the change icon are appended in the same loop turn, so index s means
    // the same slot in all three vectors.
    pack.allBoxRewards.emplace_back(cell);
    // An empty slot reads as one to fill: a plus on the bare frame.
    GameObject& dot = SceneParts::Child("Empty", cell.gameObject(), {0, 0, -0.1f});
    Label(dot, "Text", {}, BoardParts::kTitleSize, {0.8f, 0.8f}, kOrder + 8, "txt_plus");
    pack.allDotObjects.emplace_back(dot);
    pack.allChangeObjects.emplace_back(Mark(cell.gameObject(), "Change", "Icon_Change", {0.5f, 0.5f}, kOrder + 8));
  }
  Label(object, "Hint", {0, -0.85f}, 3.2f, {8, 0.5f}, kOrder, "txt_supply_choose");
  ButtonEvents& buy = Btn(object, "Btn_Buy", "", {0, -1.8f}, pack, [&pack] { pack.OnPressedButtonBuy(); }, {3.4f, 1});
  pack.btnRend = buy.gameObject().GetComponent<engine::SpriteRenderer>();
  pack.textPrice = PriceCaption(buy);
  GameObject& fill = SceneParts::Child("FillSlots", object, {0, -2.65f, 0});
  Label(fill, "Text", {}, 3.2f, {8, 0.5f}, kOrder, "txt_supply_fill");
  // The hint has a holder of its own, so the pack can switch it without touching the text inside.
  pack.objectFillSlots = fill;
  // Built once with the board and kept by the pack, so the same popup, inactive until needed,
  // serves all slots.
  pack.popupItemSelect = BuildItemChoice(root);
  const Cover cover = RewardCover(root, 6, pack, [&pack] { pack.OnPressedButtonExitRewardCover(); });
  cover.cover->SetName("CoverSupplyBuffet");
  pack.coverRewards = *cover.cover;
  pack.listRewards = *cover.list;
  board.itemBuffetPacks.emplace_back(pack);
}

void BuildFreeSupplies(Board_ComboView& board, GameObject& root, GameObject& section) {
  GameObject& object = SceneParts::Child("FreeSupplies", section, {0, -2.6f, 0});
  // The view inherits TimeFreeRewardPack, so the cells made here follow the same kSlots as the
  // stored cards.
  auto& pack = object.AddComponent<TimeFreeRewardPackView>();
  for (int s = 0; s < TimeFreeRewardPack::kSlots; ++s)
    pack.allBoxRewards.emplace_back(
        BoardParts::RewardCell(object, Numbered("Card", s), {-3.3f + 2.2f * static_cast<float>(s), 0.5f, 0}, kOrder));
  pack.textTimer = Label(object, "Timer", {-1.6f, -1.3f}, 3.5f, {5, 0.6f});
  Btn(object, "Btn_Collect", "txt_collect", {2.8f, -1.3f}, pack, [&pack] { pack.OnCollect(); }, {2.8f, 0.9f});
  // Lies at the collect button's own position and is 0.1 larger each way, so the button's edges do
  // not show around it.
  GameObject& cover = SceneParts::Child("Cover", object, {2.8f, -1.3f, -0.2f});
  SceneParts::Sprite(cover, "Cover_Button", {2.9f, 1}, kOrder + 12).SetColor(BoardParts::kCoverColor);
  pack.coverObject = cover;
  pack.tagObject = Mark(object, "Tag_Free", "Tag_Free", {1.2f, 0.5f}, kOrder + 12);
  // Under the root for the same reason as the other packs' covers: the collected cards must show
  // outside the list's area.
  const Cover rewards = RewardCover(root, 4, pack, [&pack] { pack.OnPressedButtonExitRewardCover(); });
  rewards.cover->SetName("CoverFreeSupplies");
  pack.coverRewards = *rewards.cover;
  pack.listRewards = *rewards.list;
  board.freeSupplies = pack;
}

// The list's sections show only inside the list's area, never over the board's head or the bars.
void ClipToList(GameObject& root, GameObject& list) {
  // The middle of the list's area: (6.3 - 7.4) / 2 = -0.55.
  GameObject& area = SceneParts::Child("Mask", root, {0, (kTop + kBottom) / 2, 0});
  // The sprite's size at scale 1, needed to turn the wanted size into a scale: a sprite of 2 by 2
  // would be scaled by 5 and 6.85 to cover 10 by 13.7.
  const engine::Vector2 unit = area.AddComponent<engine::SpriteMask>().sprite().size();
  area.transform().SetLocalScale({kListWidth / unit.x, (kTop - kBottom) / unit.y, 1});
  BoardParts::MaskedInside(list);
}

void BuildBoard(GameObject& root, ComboBoardKind kind) {
  auto& board = root.AddComponent<Board_ComboView>();
  // The kind is the one difference between the two boards' trees, so a change to the layout below
  // reaches both.
  board.kind = kind;
  // The mini board opens over the map: its panel keeps the map's taps off (made first, so the
  // board's own list and buttons take theirs).
  constexpr engine::Vector2 kPanelSize{10.4f, 15.6f};
  BoardParts::Panel(root, kPanelSize);
  BoardParts::TouchBlocker(root, kPanelSize, CampaignParts::kTouch);
  Label(root, "Title", {0, 7}, 6, {4.4f, 1}, kOrder, "txt_cards");
  board.textDailyTimer = Label(root, "DailyTimer", {3.3f, 7}, 3, {3.2f, 0.5f});
  BoardParts::LabelBefore(*board.textDailyTimer, "txt_quest_reset", 1.6f);  // "Resets in 14:00:00"
  const ShopScroll scroll = ShopScroll::Build(root, kTop, kBottom);
  board.scrollView = scroll.scrollView;
  board.boxBound = scroll.boxBound;
  board.boxContent = scroll.boxContent;
  board.parentView = scroll.parentView;
  // The sections go under the scrolled view, not the root, so they move with the list while the
  // title, timer and back button stay put.
  GameObject& list = scroll.parentView->gameObject();
  BuildTrialSale(board, Section(board, list, "TrialSale", "", -1));
  // The last argument is the tab number whose timer the section shows, or -1. It differs from the
  // section's position, which is 1 here.
  BuildShipSale(board, root, Section(board, list, "ShipFixed", "txt_name_pack", 0));
  // Holds just the timer of tab 1 and stays inactive at height 0. It still has to be made, because
  // it keeps the supply buffet at index 3 and the free supplies at index 4.
  Section(board, list, "ShipFreeSelect", "", 1).SetActive(false);
  BuildSupplyBuffet(board, root, Section(board, list, "ItemFreeSelect", "", 2));
  BuildFreeSupplies(board, root, Section(board, list, "FreeCards", "txt_free_supplies", -1));
  // Runs after the last section is built, so the whole list is in place when it is put under the
  // mask.
  ClipToList(root, list);
  // Matched by index with board.sections: 0 is the trial sale at 6.6, 1 the ship sale at 7.4, and
  // so on to the free supplies at 5.
  board.sectionHeights.assign(std::begin(kSectionHeights), std::end(kSectionHeights));
  Btn(root, "Btn_Back", "txt_back", {-3.6f, 7}, board, [&board] { board.OnPressedButtonBack(); }, {2.4f, 0.8f});
  root.SetActive(false);
}

// The trial-sale offer check on a board's template, in a child of its own.
void PlaceTrialCheck(GameObject& board, int position, engine::Transform* giftButton) {
  auto& check = SceneParts::Child("CheckShowPackTrial", board).AddComponent<CheckShowPackTrial>();
  check.position = position;
  check.btnGift = giftButton;
}

}  // namespace

// Has to run before one of these templates is requested or the trial check is placed through
// PackTrialCheck.
void RegisterComboTemplates() {
  // placer() gives a reference to a stored function pointer, so this assignment installs the
  // function for whoever calls through PackTrialCheck.
  PackTrialCheck::placer() = &PlaceTrialCheck;
  engine::Resources::RegisterTemplate(Popup_ShipSalePack::kTemplate, BuildUnlockShip);
  // A template's builder takes just the root, so a small lambda supplies the board kind and both
  // names share BuildBoard.
  engine::Resources::RegisterTemplate(Board_ComboView::kMainTemplate,
                                      [](GameObject& root) { BuildBoard(root, ComboBoardKind::Main); });
  engine::Resources::RegisterTemplate(Board_ComboView::kMiniTemplate,
                                      [](GameObject& root) { BuildBoard(root, ComboBoardKind::Mini); });
}
