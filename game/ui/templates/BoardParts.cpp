/*
 * Builds the pieces of a board as child objects and sets the orders they draw in, counted up from
 * kPanelOrder. Button and FaceText both make their captions with Text, size them with CaptionRoom
 * and hand them to ShrinkToFit. InFrontOf, Raise and MaskedInside adjust finished objects, so they
 * reach only the children present when they are called. Nothing is remembered between calls: the
 * scene holds what is made, and the returned references point into it.
 */
#include "game/ui/templates/BoardParts.h"

#include <algorithm>

#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Material.h"
#include "engine/render/PlaceholderArt.h"
#include "game/foundation/helpers/SceneParts.h"
#include "game/foundation/localization/LanguageText.h"
#include "game/ui/buttons/ButtonEvents.h"
#include "game/ui/rewards/Box_Rewards.h"

namespace BoardParts {
namespace {
// With kPanelOrder at 0 the panel draws at 0, button faces at 1 and texts at 2, so a caption lies
// on its face and both lie on the panel.
constexpr int kTextOrder = kPanelOrder + 2;
constexpr int kButtonOrder = kPanelOrder + 1;
}  // namespace

engine::SpriteRenderer& Panel(engine::GameObject& root, engine::Vector2 size, const std::string& sprite) {
  auto& panel = SceneParts::Sprite(root, sprite, size, kPanelOrder);
  // Sliced drawing keeps the sprite's border at its own width while the middle stretches, so the
  // frame is not distorted at other sizes.
  panel.SetDrawMode(engine::SpriteDrawMode::Sliced);
  return panel;
}

engine::TextLabel& Text(engine::GameObject& parent, const std::string& name, const std::string& key, engine::Vector2 at,
                        float fontSize, engine::Vector2 rect) {
  engine::GameObject& object = SceneParts::Child(name, parent, {at.x, at.y, 0});
  auto& label = object.AddComponent<engine::TextLabel>();
  label.SetFontSize(fontSize);
  label.SetRectSize(rect);
  label.SetSortingOrder(kTextOrder);
  // Without a key no LanguageText is attached, so words the board sets itself are not tied to a
  // translation.
  if (!key.empty()) {
    auto& text = object.AddComponent<LanguageText>();
    text.text = label;
    text.key = key;
  }
  return label;
}

ButtonEvents& Button(engine::GameObject& parent, const std::string& name, const std::string& key, engine::Vector2 at,
                     int layer, engine::Component& owner, std::function<void()> onClick, engine::Vector2 size) {
  engine::GameObject& button = SceneParts::Child(name, parent, {at.x, at.y, 0});
  button.SetLayer(layer);
  engine::SpriteRenderer& face = SceneParts::Sprite(button, name, size, kButtonOrder);
  face.SetDrawMode(engine::SpriteDrawMode::Sliced);
  // The touch box takes the same size as the face, so the area that reacts matches the picture.
  button.AddComponent<engine::BoxCollider2D>().SetSize(size);
  auto& events = button.AddComponent<ButtonEvents>();
  events.type = ButtonType::ScaleIn;
  events.eventClick.AddListener(owner, std::move(onClick));
  // A long caption (a language's longer word) shrinks to fit its button's face rather than spilling.
  ShrinkToFit(Text(button, "Text", key, {}, kTextSize, CaptionRoom(face, size)));
  return events;
}

engine::Vector2 CaptionRoom(const engine::SpriteRenderer& face, engine::Vector2 size) {
  constexpr float kMargin = 0.06f;
  const engine::Sprite& picture = face.sprite();
  // With no picture there is no frame to keep clear of, so the caption gets the full size, without
  // even the margin.
  if (picture.empty()) return size;
  // The left border is measured and stands for all four sides. Dividing by pixelsPerUnit gives
  // units: a 12 pixel frame at 100 pixels per unit is 0.12, the inset is 2 * (0.12 + 0.06) = 0.36,
  // and a 3.4 x 1.1 button leaves 3.04 x 0.74.
  const float frame =
      engine::FramePixels(engine::DescribeSprite(picture.name).shape, picture.border.left) / picture.pixelsPerUnit;
  const float inset = 2 * (frame + kMargin);
  // A face smaller than its inset gets zero room rather than a negative size.
  return {std::max(size.x - inset, 0.f), std::max(size.y - inset, 0.f)};
}

engine::TextLabel& FaceText(engine::GameObject& button, const std::string& name, float fontSize) {
  const auto* face = button.GetComponent<engine::SpriteRenderer>();
  const engine::Vector2 room = face ? CaptionRoom(*face, face->size()) : kButtonSize;
  engine::TextLabel& label = Text(button, name, "", {}, fontSize, room);
  ShrinkToFit(label);
  return label;
}

void ShrinkToFit(engine::TextLabel& label, float smallest) {
  label.SetFontSizeMax(label.fontSize());
  // The lower limit must not pass the upper one. A label at 2.5 with `smallest` 3.2 gets 2.5 for
  // both and keeps its size, while one at 4.5 may shrink to 3.2.
  label.SetFontSizeMin(std::min(smallest, label.fontSize()));
  label.SetEnableAutoSizing(true);
}

engine::TextLabel& LabelBefore(engine::TextLabel& value, const std::string& key, float width) {
  constexpr float kGap = 0.12f;  // about a space
  // The place is read before anything moves, because both new rectangles are cut from it. For a
  // value at x 3.6, 2.4 wide, with `width` 1.2, the left edge is 2.4: the label spans 2.4 to 3.48
  // and the value 3.6 to 4.8, with kGap between them. `width` has to lie between kGap and the
  // place's width for both to keep a positive size, and the value needs a parent to hang the label
  // on.
  const engine::Vector2 place = value.rectSize();
  const engine::Vector3 at = value.transform().localPosition();
  const float left = at.x - place.x / 2;
  engine::TextLabel& label = Text(value.transform().parent()->gameObject(), value.gameObject().name() + "Label", key,
                                  {left + (width - kGap) / 2, at.y}, value.fontSize(), {width - kGap, place.y});
  label.SetAlignment(engine::TextAlignment::Right);
  label.SetSortingOrder(value.sortingOrder());
  value.transform().SetLocalPosition({left + width + (place.x - width) / 2, at.y, at.z});
  value.SetRectSize({place.x - width, place.y});
  value.SetAlignment(engine::TextAlignment::Left);
  return label;
}

// The shift is relative, so parts keep their order among themselves, and a second call lifts them
// again. Inactive children are included, so they are in the right order once shown.
void Raise(engine::GameObject& object, int by) {
  for (engine::Renderer* part : object.GetComponentsInChildren<engine::Renderer>(true))
    part->SetSortingOrder(part->sortingOrder() + by);
}

// Orders are set outright, not added, so repeating the call changes nothing. A panel at 40 puts
// the face at 41 and the caption at 42. The caption is found by the name "Text" that Button gives
// it, so the two must stay the same.
void InFrontOf(ButtonEvents& button, int panelOrder) {
  const int lift = panelOrder - kPanelOrder;
  if (auto* sprite = button.GetComponent<engine::SpriteRenderer>()) sprite->SetSortingOrder(kButtonOrder + lift);
  if (engine::Transform* caption = button.transform().Find("Text"))
    if (auto* label = caption->gameObject().GetComponent<engine::TextLabel>())
      label->SetSortingOrder(kTextOrder + lift);
}

// The cell uses eight orders, from `order` to `order` + 7; with `order` 2 the box draws at 2 and
// the bonus text at 9. Leave that range free of other pictures that overlap the cell. The z
// offsets step the same way, towards a camera at negative z.
Box_Rewards& RewardCell(engine::GameObject& parent, const std::string& name, engine::Vector3 at, int order) {
  engine::GameObject& root = SceneParts::Child(name, parent, at);
  auto& cell = root.AddComponent<Box_Rewards>();
  constexpr float kBox = Box_Rewards::kBoxSize, kIcon = Box_Rewards::kIconSize;
  cell.boxRenderer = SceneParts::Sprite(SceneParts::Child("Box", root), "Box_Reward", {kBox, kBox}, order);
  cell.iconRenderer = SceneParts::Sprite(SceneParts::Child("Icon", root, {0, Box_Rewards::kIconY, -0.01f}), "Icon_Gem",
                                         {kIcon, kIcon}, order + 1);
  cell.borderNumber = SceneParts::Sprite(SceneParts::Child("Border", root, {0, 0, -0.02f}), "Frame_Number",
                                         {1.14f, Box_Rewards::kCountHeight}, order + 2);
  engine::TextLabel& number =
      Text(root, "Number", "", {0, 0}, Box_Rewards::kCountFont, {2, Box_Rewards::kCountHeight});
  // Text has already given the label the common text order, which would ignore `order`, so it is
  // replaced here.
  number.SetSortingOrder(order + 3);
  cell.textNumber = number;
  cell.SetCountFont(Box_Rewards::kCountFont);
  engine::GameObject& cards = SceneParts::Child("Cards", root, {0.55f, 0.55f, -0.03f});
  SceneParts::Sprite(cards, "Badge_Cards", {0.5f, 0.5f}, order + 4);
  cards.SetActive(false);
  cell.objCards = cards;
  engine::GameObject& collected = SceneParts::Child("Collected", root, {0, 0, -0.04f});
  SceneParts::Sprite(collected, "Mark_Collected", {1.2f, 1.2f}, order + 5);
  collected.SetActive(false);
  // The bonus label ("x2 bonus", "+20%") above the box, shown only with a text.
  engine::GameObject& bonus = SceneParts::Child("Bonus", root, {0, 0.9f, -0.05f});
  SceneParts::Sprite(bonus, "Frame_Bonus", {1.6f, 0.45f}, order + 6);
  engine::TextLabel& bonusText = Text(bonus, "TextBonus", "", {0, 0}, kSmallestCaptionSize, {1.6f, 0.45f});
  bonusText.SetSortingOrder(order + 7);
  cell.textBonus = bonusText;
  bonus.SetActive(false);
  // The reward shown later swaps the box, icon and frame sprites; the cell keeps its sizes.
  for (engine::SpriteRenderer* picture : root.GetComponentsInChildren<engine::SpriteRenderer>(true))
    picture->SetDrawMode(engine::SpriteDrawMode::Sliced);
  return cell;
}

void MaskedInside(engine::GameObject& root) {
  for (engine::Renderer* part : root.GetComponentsInChildren<engine::Renderer>(true)) {
    part->SetMaskInteraction(engine::MaskInteraction::VisibleInsideMask);
    // Labels need a second setting, on their font material, besides the mask interaction that
    // every renderer gets.
    if (auto* label = dynamic_cast<engine::TextLabel*>(part))
      label->fontMaterial().SetFloat(engine::Material::kStencilComp, 3);
  }
}

}  // namespace BoardParts
