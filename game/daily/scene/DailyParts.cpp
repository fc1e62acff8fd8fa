/*
 * Assembles reward cells, labels, buttons and whole popups in code as children of a given scene
 * object. The premium gift is built from the smaller helpers and nests a reward cover inside
 * itself, and its widgets are handed over through the popup component's fields. Stacking rests on
 * offsets from one `order` value: panel at the base, labels and pictures at +2, buttons and
 * loading cover higher, and the gift's reward cover from +10. Popups are left inactive once built,
 * so something else has to show them.
 */
#include "game/daily/scene/DailyParts.h"

#include "engine/render/Renderer.h"
#include "game/campaign/scene/CampaignParts.h"
#include "game/daily/common/DailyCells.h"
#include "game/foundation/helpers/SceneParts.h"
#include "game/ui/rewards/Box_Rewards.h"
#include "game/ui/templates/BoardParts.h"
#include "game/ui/templates/ModalDim.h"

namespace DailyParts {

engine::TextLabel& Label(engine::GameObject& parent, const std::string& name, engine::Vector2 at, float size,
                         engine::Vector2 rect, int order, const std::string& key) {
  engine::TextLabel& label = BoardParts::Text(parent, name, key, at, size, rect);
  // Two above the panel sprite drawn at the same `order`, so callers pass the panel's order
  // unchanged and the text still lands on top.
  label.SetSortingOrder(order + 2);
  return label;
}

ButtonEvents& Btn(engine::GameObject& parent, const std::string& name, const std::string& key, engine::Vector2 at,
                  engine::Component& owner, std::function<void()> onClick, engine::Vector2 size, int order) {
  ButtonEvents& button =
      BoardParts::Button(parent, name, key, at, CampaignParts::kTouch, owner, std::move(onClick), size);
  BoardParts::InFrontOf(button, order);
  return button;
}

// Lays the cells out row by row from the top left, with the whole grid centred on `at`. `columns`
// must be above zero, as it divides; a zero `count` yields an empty list.
engine::Transform& Cells(engine::GameObject& parent, const std::string& name, engine::Vector3 at, int count,
                         int columns, float step, float scale, int order) {
  engine::GameObject& list = SceneParts::Child(name, parent, at);
  // Rounds up so a part-filled last row counts: 11 cells in 5 columns give 15 / 5 = 3 rows.
  const int rows = (count + columns - 1) / columns;
  for (int i = 0; i < count; ++i) {
    const int column = i % columns, row = i / columns;
    // Halving as a float keeps even column counts centred too. With 5 columns and a step of 1.45,
    // x runs from -2.9 to 2.9.
    const float x = (static_cast<float>(column) - static_cast<float>(columns - 1) / 2) * step;
    // Row 0 is the highest: with 3 rows the offsets are +1, 0 and -1 steps.
    const float y = (static_cast<float>(rows - 1) / 2 - static_cast<float>(row)) * step;
    Box_Rewards& cell = BoardParts::RewardCell(list, "Cell (" + std::to_string(i) + ")", {x, y, 0}, order);
    // Must come before the world scale is read below, which includes it. A zero scale would break
    // the division there.
    cell.transform().SetLocalScale({scale, scale, 1});
    // A small cell keeps its count and bonus readable: they grow back to the smallest caption size.
    const float scaleShown = cell.transform().lossyScale().y;
    // Font sizes are local and shrink with the cell, so the minimum is divided by the scale: at
    // 0.7 it becomes about 1.43 times the caption size.
    const float readable = BoardParts::kSmallestCaptionSize / scaleShown;
    if (cell.textNumber->fontSize() < readable) cell.SetCountFont(readable);
    if (cell.textBonus->fontSize() < readable) cell.textBonus->SetFontSize(readable);
    cell.gameObject().SetActive(false);
  }
  return list.transform();
}

Popup_PremiumDailyRewards& PremiumGift(engine::GameObject& root) {
  return FillPremiumGift(SceneParts::Child("PopupPremiumGift", root, {0, 0, -4}), true, kCoverOrder + 20);
}

Popup_PremiumDailyRewards& FillPremiumGift(engine::GameObject& object, bool trial, int order) {
  auto& popup = object.AddComponent<Popup_PremiumDailyRewards>();
  popup.trial = trial;
  popup.popupPrefabs = kPremiumLowTimeTemplate;
  BoardParts::ModalDim(object, order, CampaignParts::kTouch);
  SceneParts::Sprite(object, "Panel_Notice", {8.6f, 10}, order);
  popup.textHeader = Label(object, "Header", {0, 4.2f}, 5, {7.6f, 0.8f}, order);
  popup.textPremiumTimer = Label(object, "Timer", {0, 3.3f}, 4, {7.6f, 0.8f}, order);
  // Lines sit 0.8 apart and are 0.7 tall, so neighbouring boxes keep a 0.1 gap.
  for (std::size_t i = 0; i < popup.textInfos.size(); ++i)
    popup.textInfos[i] =
        Label(object, "Info" + std::to_string(i), {0, 2.3f - 0.8f * static_cast<float>(i)}, 3.4f, {7.8f, 0.7f}, order);
  // Each bonus under its picture, its count and a word naming it: the two card pictures look alike.
  const struct {
    const char* icon;
    const char* name;
  } bonuses[] = {{"Icon_DroneCard", "txt_arena_shop_drones"},
                 {"Icon_Gems", "txt_gems"},
                 {"Icon_PlayerCard", "txt_arena_shop_ships"}};
  // The loop is bounded by the popup's array but also indexes `bonuses`, so that table needs a row
  // for each value label, in the same order.
  for (std::size_t i = 0; i < popup.textBonusValues.size(); ++i) {
    engine::GameObject& bonus =
        SceneParts::Child("Bonus" + std::to_string(i), object, {-2.6f + 2.6f * static_cast<float>(i), -1.6f, 0});
    SceneParts::Sprite(bonus, bonuses[i].icon, {1.1f, 1.1f}, order + 2);
    popup.textBonusValues[i] = Label(bonus, "Value", {0, -0.85f}, 4, {2.4f, 0.7f}, order);
    Label(bonus, "Name", {0, -1.45f}, 3.2f, {2.5f, 0.5f}, order, bonuses[i].name);
  }
  // The lambda refers to the component itself, not to a local, so it stays valid after this
  // function returns for as long as the popup exists.
  Btn(
      object, "Btn_Claim", "txt_claim", {-1.6f, -4}, popup, [&popup] { popup.OnPressedButtonClaim(); }, {2.6f, 0.9f},
      order + 4);
  Btn(
      object, "Btn_Exit", "txt_close", {1.6f, -4}, popup, [&popup] { popup.OnPressedButtonExit(); }, {2.6f, 0.9f},
      order + 4);
  engine::GameObject& loading = SceneParts::Child("Loading", object, {0, 0, -0.5f});
  // At +6 this translucent sheet lies over the labels at +2 and the buttons at +4, but under the
  // reward cover.
  SceneParts::Sprite(loading, "Cover_Loading", {8.6f, 10}, order + 6).SetColor({0, 0, 0, 0.4f});
  loading.SetActive(false);
  popup.loadingObject = loading;
  // The gems, up to four drones and up to six ships.
  const Cover cover = RewardCover(
      object, 11, popup, [&popup] { popup.OnPressedButtonExitRewardCover(); }, order + 10);
  popup.coverRewards = *cover.cover;
  popup.parentRewards = *cover.list;
  object.SetActive(false);
  return popup;
}

Cover RewardCover(engine::GameObject& root, int cells, engine::Component& owner, std::function<void()> onClose,
                  int order) {
  // A popup of its own over the shared dim: its title, the rewards in centred rows and its
  // Collect under them, clear of the buttons of whatever it opened over.
  engine::GameObject& cover = SceneParts::Child("CoverRewards", root, {0, 0, -3});
  // Copies the callback, since the button below moves from `onClose`; swapping the two steps would
  // leave the back key with a moved-from function.
  cover.AddComponent<RewardCoverPopup>().onExit = onClose;
  BoardParts::ModalDim(cover, order, CampaignParts::kTouch);
  SceneParts::Sprite(cover, "Panel_Notice", {9, 8.4f}, order);
  Label(cover, "Title", {0, 3.4f}, 5, {8, 0.8f}, order, "txt_rewards");
  constexpr int kColumns = 5;
  constexpr float kStep = 1.45f;  // room for a long count's widened box beside its neighbour
  engine::Transform& list = Cells(cover, "ListRewards", {0, 0.2f, -0.1f}, cells, kColumns, kStep, 0.7f, order + 2);
  // Takes the same column count and step as the grid above; change them together through the
  // constants.
  auto& rows = list.gameObject().AddComponent<DailyCells::CentredRows>();
  rows.columns = kColumns;
  rows.step = kStep;
  ButtonEvents& close =
      Btn(cover, "Btn_Collect", "txt_collect", {0, -3.2f}, owner, std::move(onClose), {3, 1}, order + 8);
  cover.SetActive(false);
  // Plain pointers into the scene, all set; they own nothing and last only as long as the cover
  // does.
  return {&cover, &list, &close.gameObject()};
}

}  // namespace DailyParts
