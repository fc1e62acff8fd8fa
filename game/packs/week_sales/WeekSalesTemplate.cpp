/*
 * Builds the weekly sales popup as a tree of game objects and ties its controls to one
 * Popup_WeekSalesView. The view goes onto the root first, because the pack cells, the buttons and
 * the reward cover either take it as their owner or fill its fields. Registration only stores the
 * builder under the view's template name and installs the opener; the tree itself comes from
 * BuildWeekSales, which leaves the root inactive.
 */
#include "game/packs/week_sales/WeekSalesTemplate.h"

#include <string>

#include "engine/core/Resources.h"
#include "game/daily/scene/DailyParts.h"
#include "game/foundation/helpers/SceneParts.h"
#include "game/packs/week_sales/Popup_WeekSalesView.h"
#include "game/shop/cells/Pack_Button.h"
#include "game/ui/layout/Align.h"
#include "game/ui/templates/BoardParts.h"

using engine::GameObject;
using namespace DailyParts;

namespace {

constexpr int kCells = 5;  // reward cells of a weekly bundle at most
// Shared by BuildPack's positions and the Align component, so that both describe the same column.
constexpr float kPackPitch = 3.4f;

// Slots go downwards from the parent's origin: slot 0 at y = 0, slot 1 at -3.4, slot 2 at -6.8.
void BuildPack(GameObject& packs, Popup_WeekSalesView& popup, int slot) {
  GameObject& holder =
      SceneParts::Child("Pack" + std::to_string(slot), packs, {0, -kPackPitch * static_cast<float>(slot), 0});
  SceneParts::Sprite(holder, "Panel_Pack", {9, 3}, kOrder + 1);
  auto& pack = holder.AddComponent<Pack_Button>();
  pack.isSetPosition = false;
  pack.textName = Label(holder, "Name", {-1.4f, 1.05f}, 4, {5.6f, 0.7f}, kOrder + 1);
  pack.textStatus = Label(holder, "Bonus", {3, 1.05f}, 3.5f, {2.4f, 0.6f}, kOrder + 1);
  // Up to five cells far enough apart for a long count's widened box, clear of the panel's frame
  // and of the buy button.
  GameObject& row = SceneParts::Child("Rewards", holder, {-3.3f, -0.3f, -0.05f});
  // The scale shrinks the cell pitch too: 1.72 becomes 1.204 in the holder's units, so the fifth
  // cell is centred at -3.3 + 4 * 1.204 = 1.516, left of the buy button centred at 3.2.
  row.transform().SetLocalScale({0.7f, 0.7f, 1});
  for (int i = 0; i < kCells; ++i)
    BoardParts::RewardCell(row, "Cell (" + std::to_string(i) + ")", {1.72f * static_cast<float>(i), 0, 0}, kOrder + 2);
  pack.parentRewards = row.transform();
  // The handler keeps a reference to the pack component, which sits on the holder, the button's
  // own parent.
  ButtonEvents& buy = Btn(
      holder, "Btn_Buy", "", {3.2f, -0.3f}, popup, [&pack] { pack.OnPressedButtonBuy(); }, {2.0f, 1.1f}, kOrder + 2);
  pack.textPrice = Label(buy.gameObject(), "Price", {0, 0}, 3.5f, {1.9f, 0.9f}, kOrder + 4);
  // Packs are appended in build order, so an index in this list is also the slot number.
  popup.allWeeklyPacks.emplace_back(pack);
}

void BuildWeekSales(GameObject& root) {
  auto& popup = root.AddComponent<Popup_WeekSalesView>();
  SceneParts::Sprite(root, "Panel_Notice", {10, 15}, kOrder);
  Label(root, "Title", {0, 6.6f}, 6, {8, 1}, kOrder, "txt_weekly_sales");
  popup.clockTimer = Label(root, "Clock", {0, 5.7f}, 4, {6, 0.7f});
  BoardParts::LabelBefore(*popup.clockTimer, "txt_end_in", 2.6f);  // "Ends in 6:14:00:00"
  GameObject& packs = SceneParts::Child("Packs", root, {0, 3.6f, -0.1f});
  for (int slot = 0; slot < 3; ++slot) BuildPack(packs, popup, slot);
  auto& align = packs.AddComponent<Align>();
  align.verticle = true;
  align.direction = -1;
  align.distance = kPackPitch;
  popup.align = align;
  ButtonEvents& box = Btn(root, "Btn_DontShow", "", {-3.4f, -5.4f}, popup,
                          [&popup] { popup.OnPressedButtonDontShowToday(); }, {0.8f, 0.8f});
  // The box is the button's own sprite renderer; its pictures are listed off first, then on.
  popup.checkBox = box.gameObject().GetComponent<engine::SpriteRenderer>();
  popup.checkBoxSprites = {engine::Sprite::Named("CheckBox_Off"), engine::Sprite::Named("CheckBox_On")};
  // Its words start just right of the box they belong to.
  Label(root, "DontShow", {-0.45f, -5.4f}, 3.2f, {4.8f, 0.6f}, kOrder, "txt_dontshowtoday")
      .SetAlignment(engine::TextAlignment::Left);
  popup.btnExit =
      Btn(root, "Btn_Exit", "txt_close", {2.8f, -6.5f}, popup, [&popup] { popup.OnPressedButtonExit(); }, {2.6f, 0.9f})
          .gameObject();
  const Cover cover = RewardCover(root, 8, popup, [&popup] { popup.OnPressedButtonExitRewardCover(); });
  popup.coverRewards = *cover.cover;
  popup.parentRewards = *cover.list;
  root.SetActive(false);
}

}  // namespace

void RegisterWeekSalesTemplate() {
  engine::Resources::RegisterTemplate(Popup_WeekSalesView::kTemplate, BuildWeekSales);
  // The assignment replaces any opener installed earlier.
  Popup_WeekSales::showAfterStage() = [](engine::Transform& loader) { Popup_WeekSalesView::ShowOver(loader); };
}
