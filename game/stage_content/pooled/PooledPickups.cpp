/*
 * Turns a table of pick-ups into pooled templates. RegisterPickupTemplates walks the table,
 * derives a resource path from each row and registers a builder that assembles the object when the
 * template is needed. The pool id in a row goes into both the path and the object's ObjectPool, so
 * the two stay in step.
 */
#include "game/stage_content/pooled/PooledPickups.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/foundation/pool/ObjectPool.h"
#include "game/stage_content/items/Item_Controller.h"
#include "game/stage_content/items/Item_Movement.h"
#include "game/stage_content/items/Items_Manager.h"
#include "game/stage_content/items/Sub_Item.h"
#include "game/ui/buttons/ItemAbility.h"

namespace {

// In front of the enemies; the ability's icon on its badge.
constexpr int kPickupOrder = 20, kIconOrder = 21;
constexpr float kIconShare = 0.6f;  // of the badge's size

using M = Items_Manager;

void BuildPickup(engine::GameObject& root, const PooledPickup& pickup) {
  root.AddComponent<ObjectPool>().id = pickup.id;
  root.SetTag("Item");
  auto& item = root.AddComponent<Sub_Item>();
  root.AddComponent<Item_Controller>();
  auto& movement = root.AddComponent<Item_Movement>();
  movement.isCoin = pickup.isCoin;
  item.movementScript = movement;

  auto& sprite = root.AddComponent<engine::SpriteRenderer>(pickup.sprite);
  sprite.SetSize({pickup.size, pickup.size});
  sprite.SetSortingOrder(kPickupOrder);
  auto& touch = root.AddComponent<engine::CircleCollider2D>();
  // The circle just fits inside the drawn square: a coin of size 0.45 gets a radius of 0.225.
  touch.SetRadius(pickup.size / 2);
  touch.SetIsTrigger(true);

  // From here on only the ability pick-up is concerned. Its icon is a child, so it moves with the
  // badge, and its size is 0.9 * 0.6 = 0.54.
  if (pickup.id != M::kAbility) return;
  engine::GameObject& icon = engine::GameObject::Create("Icon", &root.transform());
  auto& iconSprite = icon.AddComponent<engine::SpriteRenderer>("Icon_Ability");
  iconSprite.SetSize({pickup.size * kIconShare, pickup.size * kIconShare});
  iconSprite.SetSortingOrder(kIconOrder);
  root.AddComponent<ItemAbility>().icon = iconSprite;
}

}  // namespace

const std::vector<PooledPickup>& PooledPickups() {
  // Built on the first call and kept for the whole run, so the returned reference stays valid. The
  // three droid pick-ups use consecutive ids counted from kDroid1, and their sprites must keep the
  // same order.
  static const std::vector<PooledPickup> pickups = {
      {M::kCoinSmall, "Coin_Small", 0.45f, true},       {M::kCoinBig, "Coin_Big", 0.65f, true},
      {M::kOverdrive, "Item_Overdrive", 0.8f, false},   {M::kLevelUp, "Item_LevelUp", 0.8f, false},
      {M::kSuperUp, "Item_SuperPower", 0.9f, false},    {M::kHeal, "Item_Heal", 0.8f, false},
      {M::kDroneCard, "Item_Card", 0.8f, false},        {M::kStar, "Item_LuckyStar", 0.8f, false},
      {M::kDroid1, "Item_CallDroid1", 0.8f, false},     {M::kDroid1 + 1, "Item_CallDroid2", 0.8f, false},
      {M::kDroid1 + 2, "Item_CallDroid3", 0.8f, false}, {M::kAbility, "Item_Ability", 0.9f, false},
  };
  return pickups;
}

std::string PickupTemplatePath(const PooledPickup& pickup) {
  return "PoolingObjects/Items/" + std::string(pickup.sprite) + "_" + std::to_string(pickup.id);
}

void RegisterPickupTemplates() {
  // The builder captures its row by value, because it may run long after this loop has ended.
  for (const PooledPickup& pickup : PooledPickups())
    engine::Resources::RegisterTemplate(PickupTemplatePath(pickup),
                                        [pickup](engine::GameObject& root) { BuildPickup(root, pickup); });
}
