/*
 * Turns the ship's contacts into callbacks for whoever owns the ship. Items arrive by touch or by
 * the collect event, and both routes meet in one lookup by pool id, which plays the sound, shows
 * the text and calls the reward's callback. Touching an enemy or a boss is reported only while
 * ramming is active and the ship is visible. Rewards and damage are not applied here, so with no
 * callback set a contact has no effect beyond sound, text and pooling.
 */
#include "game/ship/controller/Player_Physics.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/events/EventDispatcherExtension.h"
#include "game/foundation/pool/ObjectPool.h"
#include "game/foundation/pool/PoolingManager.h"
#include "game/ship/core/RamContact.h"
#include "game/ship/core/ShipTexts.h"
#include "game/stage/state/StageCamera.h"

namespace {

// Several pool ids can share one reward; each value picks a callback in ItemCollected, so a new
// one needs a case there as well as a row in the table.
enum class Reward {
  Coin1,
  Coin2,
  Overdrive,
  LevelUp,
  SuperPow,
  GainHp,
  DroneCards,
  Star,
  StarToWin,
  EventCoin,
  Droid,
  Ability
};

struct ItemRow {
  int id;
  Reward reward;
  AllClipName sound;  // None: the coin sound
  float volume;
  std::string_view text;  // empty: no text
  // Read only for droid rows, where it is the index passed to the callback; 1 leads to droid 101.
  int droid = 0;
};

// Searched from the top by id, so ids must stay unique: a second row with the same id would never
// be reached.
constexpr ItemRow kItems[] = {
    {70001, Reward::Coin1, AllClipName::None, 1, ""},
    {70011, Reward::Coin1, AllClipName::None, 1, ""},
    {70002, Reward::Coin2, AllClipName::None, 1, ""},
    {70012, Reward::Coin2, AllClipName::None, 1, ""},
    {70003, Reward::Overdrive, AllClipName::Sfx_CollectOverdrive, 1, "txt_item_addoverdrive"},
    {70004, Reward::LevelUp, AllClipName::Sfx_CollectPower, 0.6f, "txt_item_powerup"},
    {70005, Reward::SuperPow, AllClipName::Sfx_CollectSupperPower, 1, "txt_item_superpower"},
    {70006, Reward::GainHp, AllClipName::Sfx_CollectHp, 1, "txt_item_gainhp"},
    {70008, Reward::DroneCards, AllClipName::Sfx_CollectDroid, 1, "txt_item_dronecard"},
    {70009, Reward::Star, AllClipName::Sfx_CollectDroid, 1, "txt_item_star"},
    {70010, Reward::StarToWin, AllClipName::Sfx_CollectDroid, 1, "txt_item_startowin"},
    {70013, Reward::EventCoin, AllClipName::Sfx_CollectDroid, 1, "txt_eventcoin"},
    {71001, Reward::Droid, AllClipName::Sfx_CollectDroid, 1, "txt_item_getdroid", 1},
    {71002, Reward::Droid, AllClipName::Sfx_CollectDroid, 1, "txt_item_getdroid", 2},
    {71003, Reward::Droid, AllClipName::Sfx_CollectDroid, 1, "txt_item_getdroid", 3},
    {72000, Reward::Ability, AllClipName::Sfx_CollectDroid, 1, "txt_ability"},
};

// Returns 0 for an object that isn't pooled, which matches no row of the table.
int PoolIdOf(const engine::GameObject& object) {
  const auto* pool = object.GetComponent<ObjectPool>();
  return pool ? pool->id : 0;
}

void Call(const Player_Physics::ItemCallback& callback, engine::GameObject& item) {
  if (callback) callback(item);
}

}  // namespace

Player_Physics::Player_Physics() {
  // Two runs of consecutive ids: 6 from 30032 to 30037 and 17 from 30041 to 30057. The size and
  // both fills must change together.
  listStaticOneHitEnemies.resize(6 + 17);
  std::iota(listStaticOneHitEnemies.begin(), listStaticOneHitEnemies.begin() + 6, 30032);
  std::iota(listStaticOneHitEnemies.begin() + 6, listStaticOneHitEnemies.end(), 30041);
}

void Player_Physics::Start() {
  // How much taller the half view is than the design: a camera size 2 above it lifts the item
  // texts by 2.
  deltaPosCam = StageCamSize() - kStageDesignHalfHeight;
  EventDispatcherExtension::RegisterListener(*this, EventID::CollectItems, &Player_Physics::OnCollectItem);
}

// The route for items collected without touching the ship. Null and untagged objects are ignored,
// and unlike the touch route this one doesn't pool the item.
void Player_Physics::OnCollectItem(engine::GameObject* item) {
  if (item && item->CompareTag("Item")) ItemCollected(*item);
}

void Player_Physics::ItemCollected(engine::GameObject& item) {
  const int id = PoolIdOf(item);
  const ItemRow* row =
      std::find_if(std::begin(kItems), std::end(kItems), [id](const ItemRow& r) { return r.id == id; });
  // An unlisted item gives no sound, text or reward, though the touch route still takes it off the
  // field.
  if (row == std::end(kItems)) return;
  if (row->sound != AllClipName::None) Morvix::AudioManager::PlayOneShot(row->sound, row->volume);
  else PlayCoinSound();
  if (!row->text.empty())
    ShowTextEffect(kPoolItemText, item.transform().position() + engine::Vector3{0, deltaPosCam, 0}, row->text);
  switch (row->reward) {
    case Reward::Coin1: Call(onCollectCoin1, item); break;
    case Reward::Coin2: Call(onCollectCoin2, item); break;
    case Reward::Overdrive: Call(onCollectOverdrive, item); break;
    case Reward::LevelUp: Call(onLevelUp, item); break;
    case Reward::SuperPow: Call(onSuperPow, item); break;
    case Reward::GainHp: Call(onGainHp, item); break;
    case Reward::DroneCards: Call(onCollectDroneCards, item); break;
    case Reward::Star: Call(onCollectStar, item); break;
    case Reward::StarToWin: Call(onCollectStarToWin, item); break;
    case Reward::EventCoin: Call(onCollectEventCoin1, item); break;
    case Reward::Ability: Call(onCollectDropAbility, item); break;
    // This callback takes the index as well as the item, so it can't go through Call and checks
    // for itself that it is set.
    case Reward::Droid:
      if (onCallDroid) onCallDroid(row->droid, item);
      break;
  }
}

void Player_Physics::OnTriggerEnter2D(engine::Collider2D& other) {
  engine::GameObject& object = other.gameObject();
  // Items come before the checks on ramming and visibility, so a hidden or shielded ship still
  // collects.
  if (object.CompareTag("Item")) {
    ItemCollected(object);
    // Pooled only after the callbacks, which still read the item's position and components.
    PoolingManager::PoolObject(&object);
    return;
  }
  if (!activeHitEnemey || invisible) return;
  if (object.CompareTag("Enemy")) HitEnemy(other);
  else if (object.CompareTag("Boss") && onHitBoss) onHitBoss();
}

void Player_Physics::PlayCoinSound() {
  const float now = static_cast<float>(engine::Time::time());
  // Coins picked up close together share one sound; the next plays only once the interval has
  // fully passed. Skipped coins don't extend it.
  if (timeToPlaySoundCoins >= now) return;
  Morvix::AudioManager::PlayOneShot(AllClipName::Sfx_CollectCoin, 1);
  timeToPlaySoundCoins = now + kCoinSoundInterval;
}

void Player_Physics::HitEnemy(engine::Collider2D& other) {
  // An empty result means that this contact doesn't count as a hit, and then nothing is reported.
  // The id list filled in the constructor goes along for the enemies treated specially.
  const std::optional<float> damage = RamContact::RamEnemy(other, listStaticOneHitEnemies);
  if (damage && onHitEnemy) onHitEnemy(*damage);
}
