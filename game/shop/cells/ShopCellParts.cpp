#include "game/shop/cells/ShopCellParts.h"

#include "engine/physics/BoxCollider2D.h"
#include "game/combat/core/PhysicsLayers.h"
#include "game/foundation/helpers/SceneParts.h"
#include "game/shop/cells/Shop_Cell.h"
#include "game/ui/buttons/ButtonEvents.h"

using engine::GameObject;

namespace ShopCellParts {

namespace {
// The width inside the cell's frame: a text of the cell ends clear of it (the top and bottom texts too).
constexpr float kInnerWidth = kCellSize.x - 0.5f;
}  // namespace

engine::TextLabel& Text(GameObject& parent, const char* name, engine::Vector2 at, float size, engine::Vector2 rect,
                        int cellOrder) {
  engine::TextLabel& label = BoardParts::Text(parent, name, "", at, size, rect);
  label.SetSortingOrder(cellOrder + 3);
  return label;
}

Shop_Cell& Build(GameObject& parent, const std::string& name, engine::Vector2 at, int cellOrder) {
  GameObject& root = SceneParts::Child(name, parent, {at.x, at.y, 0});
  root.SetLayer(PhysicsLayers::touchControls);
  auto& cell = root.AddComponent<Shop_Cell>();
  SceneParts::Sprite(root, "Shop_Cell", kCellSize, cellOrder).SetDrawMode(engine::SpriteDrawMode::Sliced);
  root.AddComponent<engine::BoxCollider2D>().SetSize(kCellSize);
  auto& press = root.AddComponent<ButtonEvents>();
  press.type = ButtonType::ScaleIn;
  press.eventClick.AddListener(cell, [&cell] { cell.OnPressedButtonBuy(); });
  // From the top: the bonus tag and the stock side by side, the picture, the amount, the price.
  cell.iconRenderer =
      SceneParts::Sprite(SceneParts::Child("Icon", root, {0, 0.35f, 0}), "Icon_Offer", {0.9f, 0.9f}, cellOrder + 1);
  cell.iconRenderer->SetDrawMode(engine::SpriteDrawMode::Sliced);  // every offer's picture keeps its place's size
  cell.textValues = Text(root, "Values", {0, -0.36f}, BoardParts::kTextSize, {kInnerWidth, 0.5f}, cellOrder);
  BoardParts::ShrinkToFit(*cell.textValues);  // a long amount stays on its line, clear of the price
  cell.textCost = Text(root, "Cost", {0, -0.9f}, BoardParts::kTextSize, {kInnerWidth, 0.6f}, cellOrder);
  GameObject& bonus = SceneParts::Child("Bonus", root, {-0.8f, 0.9f, 0});
  SceneParts::Sprite(bonus, "Frame_Bonus", {1.35f, 0.45f}, cellOrder + 2);
  cell.textBonus = Text(bonus, "TextBonus", {}, kSmallText, {1.25f, 0.45f}, cellOrder);
  BoardParts::ShrinkToFit(*cell.textBonus, kSmallestText);
  bonus.SetActive(false);
  GameObject& extra = SceneParts::Child("FirstPurchaseValue", root, {0.9f, -0.1f, 0});
  cell.textFirstPurchaseValue = Text(extra, "Text", {}, kSmallText, {1.4f, 0.45f}, cellOrder);
  extra.SetActive(false);
  cell.textStock = Text(root, "Stock", {0.65f, 0.9f}, kSmallText, {1.6f, 0.4f}, cellOrder);  // clear of the tag
  BoardParts::ShrinkToFit(*cell.textStock, kSmallestText);
  cell.textVipPoint = Text(root, "VipPoint", {0, 0.94f}, kSmallText, {kInnerWidth, 0.4f}, cellOrder);
  return cell;
}

engine::TextLabel& ComboCoins(Shop_Cell& cell, int cellOrder) {
  // The icon steps aside to the left, so that the coins read on one line beside it.
  const engine::Vector3 icon = cell.iconRenderer->transform().localPosition();
  cell.iconRenderer->transform().SetLocalPosition({-0.65f, icon.y, icon.z});
  engine::TextLabel& coins = Text(cell.gameObject(), "ComboCoins", {0.55f, icon.y}, kSmallText, {1.4f, 0.45f}, cellOrder);
  BoardParts::ShrinkToFit(coins, kSmallestText);
  return coins;
}

std::vector<engine::Ref<Shop_Cell>> Row(GameObject& parent, const std::string& prefix, float y, int count,
                                        int cellOrder) {
  std::vector<engine::Ref<Shop_Cell>> cells;
  const float middle = static_cast<float>(count - 1) / 2;
  for (int c = 0; c < count; ++c)
    cells.push_back(
        &Build(parent, prefix + std::to_string(c), {kCellStep * (static_cast<float>(c) - middle), y}, cellOrder));
  return cells;
}

}  // namespace ShopCellParts
