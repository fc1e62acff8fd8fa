#pragma once
// The ship's trigger: collects pick-ups (tag "Item") and hands each, by pool id, to its
// callback; turns contact with an enemy into damage for the ship and, for most enemies,
// their end. Pick-ups a droid carries arrive through CollectItems instead of a contact.
#include <functional>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Collider2D;
class GameObject;
}  // namespace engine

class Player_Physics : public engine::Component {
 public:
  using ItemCallback = std::function<void(engine::GameObject& item)>;
  static constexpr int kPoolItemText = 90016;
  static constexpr float kCoinSoundInterval = 0.15f;

  ItemCallback onCollectCoin1, onCollectCoin2, onCollectOverdrive, onLevelUp, onSuperPow, onGainHp;
  std::function<void(int index, engine::GameObject& item)> onCallDroid;
  ItemCallback onCollectDroneCards, onCollectEventCoin1, onCollectDropAbility, onCollectStar, onCollectStarToWin;
  std::function<void(float damage)> onHitEnemy;
  std::function<void()> onHitBoss;
  bool activeHitEnemey = true;
  bool invisible = false;
  float deltaPosCam = 0;
  std::vector<int> listStaticOneHitEnemies;
  float timeToPlaySoundCoins = 0;

  Player_Physics();

  void ItemCollected(engine::GameObject& item);
  void OnCollectItem(engine::GameObject* item);
  void AddIngameItems(engine::GameObject& /*item*/) {}

  void Start() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

 private:
  void HitEnemy(engine::Collider2D& other);
  void PlayCoinSound();
};
