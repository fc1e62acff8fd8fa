/*
 * Builds the reward widgets in code and registers each builder under its template path. Small
 * helpers make a child object, a picture or a label; the builders join these and store the parts
 * in the component's fields, which the widget code then works through. Sorting orders decide what
 * covers what, and optional parts start hidden.
 */
#include "game/ui/rewards/RewardTemplates.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/foundation/pool/ObjectPool.h"
#include "game/ui/rewards/BonusEffect.h"
#include "game/ui/rewards/Box_Rewards.h"
#include "game/ui/rewards/EffectGetItem.h"
#include "game/ui/rewards/Sub_EfxGcoinExp.h"

namespace {

using engine::GameObject;
using engine::SpriteRenderer;
using engine::TextLabel;
using engine::Vector3;

constexpr float kBoxSize = Box_Rewards::kBoxSize;

GameObject& Child(GameObject& parent, const char* name, Vector3 localPosition) {
  GameObject& child = GameObject::Create(name, &parent.transform());
  child.transform().SetLocalPosition(localPosition);
  return child;
}

SpriteRenderer& Picture(GameObject& object, const char* sprite, int order) {
  auto& renderer = object.AddComponent<SpriteRenderer>(sprite);
  renderer.SetSortingOrder(order);
  return renderer;
}

// The sliced mode lets a picture take any size without stretching its corners, which the count's
// frame and the box need as they change width.
SpriteRenderer& SlicedPicture(GameObject& object, const char* sprite, int order, engine::Vector2 size) {
  SpriteRenderer& renderer = Picture(object, sprite, order);
  renderer.SetDrawMode(engine::SpriteDrawMode::Sliced);
  renderer.SetSize(size);
  return renderer;
}

TextLabel& Label(GameObject& object, float fontSize, int order, engine::Vector2 rect) {
  auto& label = object.AddComponent<TextLabel>();
  label.SetFontSize(fontSize);
  label.SetRectSize(rect);
  label.SetSortingOrder(order);
  return label;
}

void BuildBoxRewards(GameObject& root) {
  auto& cell = root.AddComponent<Box_Rewards>();
  // The orders stack the cell from back to front: box 0, icon 1, count frame 2, count 3, then the
  // badge and bonus frame at 4 and the bonus text at 5.
  cell.boxRenderer = SlicedPicture(Child(root, "Box", {}), "Box_Reward", 0, {kBoxSize, kBoxSize});
  cell.iconRenderer = Picture(Child(root, "Icon", {0, Box_Rewards::kIconY, 0}), "Icon_Gem", 1);
  // The frame and the number start at the cell's centre with provisional sizes; 1.14 is the width
  // for a three-character count such as "x50".
  cell.borderNumber =
      SlicedPicture(Child(root, "Border", {}), "Frame_Number", 2, {1.14f, Box_Rewards::kCountHeight});
  cell.textNumber = Label(Child(root, "Number", {}), Box_Rewards::kCountFont, 3, {2, Box_Rewards::kCountHeight});
  // Has to follow the assignments above, because it works on the count's label and frame and moves
  // them under the icon.
  cell.SetCountFont(Box_Rewards::kCountFont);

  // The badge reaches from 0.3 to 0.8 on both axes, so it overhangs the box's corner at 0.75 a
  // little. SetInfo turns it on for card rewards.
  GameObject& cards = Child(root, "Cards", {0.55f, 0.55f, 0});
  SlicedPicture(cards, "Badge_Cards", 4, {0.5f, 0.5f});
  cards.SetActive(false);
  cell.objCards = cards;

  GameObject& bonus = Child(root, "Bonus", {0, 0.9f, 0});
  SlicedPicture(bonus, "Frame_Bonus", 4, {1.4f, 0.45f});
  // The label is a child of the bonus frame, so switching the frame object on or off takes the
  // text with it.
  cell.textBonus = Label(Child(bonus, "TextBonus", {}), 3, 5, {1.4f, 0.45f});
  bonus.SetActive(false);
}

// Only the icons are filled in here. The positions the seeds fly to belong to the scene, which
// must set them on the component before a burst is called.
void BuildEfxGcoinExp(GameObject& root) {
  auto& effect = root.AddComponent<Sub_EfxGcoinExp>();
  effect.sprGcoin = engine::Sprite::Named("Icon_Gcoin");
  effect.sprGem = engine::Sprite::Named("Icon_Gem");
  effect.sprEnergy = engine::Sprite::Named("Icon_Energy");
  effect.sprMedal = engine::Sprite::Named("Icon_Medal");
  effect.sprEventCoin1 = engine::Sprite::Named("Icon_EventCoin1");
  effect.sprKey0 = engine::Sprite::Named("Icon_Key0");
  effect.sprKey1 = engine::Sprite::Named("Icon_Key1");
  effect.sprKey2 = engine::Sprite::Named("Icon_Key2");

  auto& host = root.AddComponent<BE::BonusEffect>();
  // Both ends of the speed range lie above the slowest speed a seed flies at, so the spread is not
  // flattened by that limit.
  host.speedSeed = {2, 3.5f};
  // The range of scales for the seeds: each ends up between 0.3 and 0.5.
  host.size = {0.3f, 0.5f};
}

void BuildEffectGetItem(GameObject& root) {
  // This id must match the one buyers ask the pool for, so both use the same constant.
  root.AddComponent<ObjectPool>().id = EffectGetItem::kPoolId;
  auto& popup = root.AddComponent<EffectGetItem>();
  // The clip moves "Content", so the pop-up keeps the place it was given.
  GameObject& content = Child(root, "Content", {});
  GameObject& icon = Child(content, "Icon", {-0.35f, 0, 0});
  icon.transform().SetLocalScale({0.55f, 0.55f, 1});
  popup.iconRenderer = Picture(icon, "Icon_Item", 10);
  // Icon and number sit 0.35 to either side of the centre, and their orders of 10 and 11 put them
  // above the parts of a reward cell.
  popup.textNumber = Label(Child(content, "Number", {0.35f, 0, 0}), 5, 11, {1, 0.7f});
  // The clip calls Off when it ends; without the animator the pop-up would stay on screen and not
  // return to the pool.
  root.AddComponent<engine::anim::Animator>().SetController("Anim/EffectGetItem/EffectGetItem");
}

}  // namespace

void RegisterRewardTemplates() {
  engine::Resources::RegisterTemplate(std::string(kBoxRewardsTemplate), BuildBoxRewards);
  engine::Resources::RegisterTemplate(std::string(kEfxGcoinExpTemplate), BuildEfxGcoinExp);
  engine::Resources::RegisterTemplate(std::string(kEffectGetItemTemplate), BuildEffectGetItem);
}
