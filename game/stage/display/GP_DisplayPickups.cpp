// Pick-up flights: a pooled copy of what the ship collected flies from the pick-up to the
// place on the display that shows its effect, and the effect applies when it lands. Also the
// bonus drops when a boss-class enemy enters, enemy bullets turned into coins, and the coin
// counter.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/combat/core/BurstGold.h"
#include "game/combat/core/GameLayer.h"
#include "game/combat/core/IBullet.h"
#include "game/foundation/events/EventDispatcherExtension.h"
#include "game/foundation/pool/IPooling.h"
#include "game/foundation/pool/PoolingManager.h"
#include "game/records/items/Board_Items.h"
#include "game/records/ships/Player_Get_Datas.h"
#include "game/ship_weapons/core/Player_Attack.h"
#include "game/stage/datas/GP_Datas.h"
#include "game/stage/datas/RunShip.h"
#include "game/stage/display/DisplayPoolIds.h"
#include "game/stage/display/GP_Display.h"
#include "game/stage/state/GameMode.h"
#include "game/stage/state/Vec3AndFloat.h"
#include "game/stage_content/drops/IItem.h"

namespace Astrapod::Gameplay {
namespace {

using engine::Vector3;

constexpr float kLandingLift = 0.2f;  // a landing copy sits this much nearer the camera
constexpr float kStartScale = 0.2f, kPeakScale = 1.4f;
constexpr float kGrowSpeed = 0.6f, kGrowAcceleration = 0.2f;  // per frame
constexpr float kShrinkSpeed = 4;
constexpr float kFlySpeed = 20;
constexpr float kPauseAtPeak = 0.1f;
constexpr float kDropY = 10;
constexpr int kDropColumnMin = -4, kDropColumnMax = 4;  // integers -4..3
constexpr float kHealDropDelay = 0.5f;
constexpr engine::Vector2 kBulletArea{10.8f, 24};

float Clock() { return static_cast<float>(engine::Time::time()); }

void SetScale(engine::Transform& object, float s) { object.SetLocalScale({s, s, 1}); }

// Boss-class enemies that bring the bonus drops.
bool BringsDrops(int poolId) { return (poolId >= 37001 && poolId <= 37999) || (poolId >= 39001 && poolId <= 39999); }

}  // namespace

// ---- flights to a row of the column ----

engine::Routine GP_Display::MoveItem(int _id, Vector3 _posStart, Vector3 _posEnd, std::function<void()> _callback) {
  _posEnd.z -= kLandingLift;
  // When the pool gives no copy the routine ends here and the callback does not run, so the
  // pick-up's effect depends on the flight having started.
  engine::GameObject* copy = PoolingManager::GetObject(_id, _posStart);
  if (!copy) co_return;
  // The Ref is tested after each wait, because the copy may disappear between frames. A bare
  // pointer kept across a wait could not show that.
  engine::Ref<engine::GameObject> item(copy);
  // The start scale is set before the copy is switched on, so it does not appear at its old size
  // first.
  SetScale(copy->transform(), kStartScale);
  copy->SetActive(true);
  float s = kStartScale, v = kGrowSpeed;
  do {
    s = engine::Mathf::MoveTowards(s, kPeakScale, v * engine::Time::deltaTime());
    v += kGrowAcceleration;
    // Losing the copy while it grows ends the routine without the callback. Losing it later only
    // skips the remaining movement, and the callback still runs.
    if (!item) co_return;
    SetScale(item->transform(), s);
    co_await engine::NextFrame{};
  } while (s < kPeakScale);
  co_await engine::WaitForSeconds{kPauseAtPeak};
  while (item && item->transform().position() != _posEnd) {
    item->transform().SetPosition(
        Vector3::MoveTowards(item->transform().position(), _posEnd, kFlySpeed * engine::Time::deltaTime()));
    co_await engine::NextFrame{};
  }
  // The copy shrinks from its peak of 1.4 back to 1 at 4 per second, which takes about 0.1
  // seconds.
  while (item && s > 1) {
    s = engine::Mathf::MoveTowards(s, 1, kShrinkSpeed * engine::Time::deltaTime());
    SetScale(item->transform(), s);
    co_await engine::NextFrame{};
  }
  // The copy goes back to the pool before the callback, so the timer or box it turns into does not
  // appear on top of it.
  if (item) PoolingManager::PoolObject(item.get());
  if (_callback) _callback();
}

void GP_Display::FlyToRow(int poolId, int row, const Vec3AndFloat& picked,
                          std::function<void(float remaining)> landed) {
  // The pick-up time is kept so that the flight is taken off the effect: a 10 second pick-up that
  // takes 1.5 seconds to land hands 8.5 to landed.
  const float timeStart = Clock();
  Vector3 start = picked.pos;
  start.y += deltaPosCam;
  // The duration is copied out because picked is a reference and the lambda runs many frames
  // later, when the caller's object may be gone.
  const float duration = picked.time;
  StartRoutine(MoveItem(poolId, start, GetPosition(row),
                        [landed, duration, timeStart] { landed(duration - (Clock() - timeStart)); }));
}

void GP_Display::OnSupperUp(const Vec3AndFloat& obj) {
  superDuration = obj.time;
  FlyToRow(DisplayPoolIds::kSuperPowerUpCopy, kFirstTimerRow + kSuperTimer, obj, [this](float remaining) {
    // The running timer is checked on landing, not at pick-up, because its state can change during
    // the flight. A queued pick-up adds to the count and leaves the current timer alone.
    if (inTime[kSuperTimer]) {
      countTimeSuper += 1;  // waits its turn behind the running one
    } else {
      SetItemTimer(remaining);
      if (itemTimers[kSuperTimer]) itemTimers[kSuperTimer]->SetActive(true);
    }
    SetSuperCountText();
  });
}

void GP_Display::OnCallDroid(const Vec3AndFloat& obj) {
  FlyToRow(DisplayPoolIds::kDroidCopy, kFirstTimerRow + kDroidTimer, obj, [this](float remaining) {
    // Unlike the super power-up, a second droid is not queued: each landing sets the timer again
    // from its own remaining time.
    SetDroid1Timer(remaining);
    if (itemTimers[kDroidTimer]) itemTimers[kDroidTimer]->SetActive(true);
  });
}

void GP_Display::OnGetDroneCard(const Vec3AndFloat& obj) {
  FlyToRow(DisplayPoolIds::kDroneCardCopy, kDroneCardRow, obj, [this](float) { SetCardBox(); });
}

void GP_Display::OnGetCoinEvent(const Vec3AndFloat& obj) {
  FlyToRow(DisplayPoolIds::kCoinEventCopy, kCoinEventRow, obj, [this](float) { SetCoinEvent1(); });
}

void GP_Display::OnGetLuckyStar(const Vec3AndFloat& obj) {
  FlyToRow(DisplayPoolIds::kLuckyStarCopy, kLuckyStarRow, obj, [this](float) { SetLuckyStarBox(); });
}

// ---- flights to the bar, the points and the skill button ----

engine::Routine GP_Display::MoveToTarget(engine::Ref<engine::Transform> _moveObj, Vector3 _target,
                                         std::function<void()> _callback) {
  while (_moveObj) {
    // The check comes before the move, so a copy that starts on its target lands without waiting a
    // frame. If the object disappears on the way, the loop ends and the callback does not run.
    if (_moveObj->position() == _target) {
      if (_callback) _callback();
      co_return;
    }
    _moveObj->SetPosition(Vector3::MoveTowards(_moveObj->position(), _target, kFlySpeed * engine::Time::deltaTime()));
    co_await engine::NextFrame{};
  }
}

void GP_Display::FlyToTarget(int poolId, Vector3 from, Vector3 target, std::function<void()> landed) {
  engine::GameObject* copy = PoolingManager::GetObject(poolId, from);
  if (!copy) return;
  copy->SetActive(true);
  engine::Ref<engine::GameObject> flying(copy);
  // FlyToRow adds deltaPosCam to the start, whereas here it is subtracted from the target: the
  // same shift between world and display, applied to the other end of the flight.
  target.y -= deltaPosCam;
  target.z -= kLandingLift;
  // The effect runs first and the copy is pooled after it. The lambda holds its own Ref, so a copy
  // that has vanished by then is not handed back.
  StartRoutine(MoveToTarget(copy->transform(), target, [landed, flying] {
    landed();
    if (flying) PoolingManager::PoolObject(flying.get());
  }));
}

void GP_Display::OnGetItemHp(Vector3 obj) {
  // Bullets are turned into coins at the moment of pick-up, before the heal has flown to the bar.
  CheckBulletTransformCoins();
  const Vector3 target = hpBar ? hpBar->position() : Vector3::zero();
  FlyToTarget(DisplayPoolIds::kHealCopy, obj, target, [this] {
    // The ship can be lost while the copy is in flight, so it is checked on landing; then neither
    // the heal nor its timer is applied.
    if (!RunShip::Lives()) return;
    if (IHealth* health = RunShip::Health())
      health->GainHealth(Player_Get_Datas::GetGainHpItem(), Player_Get_Datas::GetGainHpItemAddOverTime(),
                         Player_Get_Datas::GetGainHpItemAddTime());
    SetHealTimer(Player_Get_Datas::GetGainHpItemAddTime());
  });
}

void GP_Display::OnGetItemLvUp(Vector3 obj) {
  // At full power nothing flies and no level-up is applied.
  if (points == Player_Get_Datas::GetMaxPowerUpPoints()) return;
  engine::Transform* landing = parentPointLv.get();
  // points is the number of lit points, so used as an index it names the next unlit one: with 2
  // lit, the copy flies to child 2, the third point. Outside the row's range the target is the row
  // itself.
  if (landing && points >= 0 && points < landing->childCount()) landing = landing->GetChild(points);
  const Vector3 target = landing ? landing->position() : Vector3::zero();
  FlyToTarget(DisplayPoolIds::kLevelUpCopy, obj, target, [this] {
    if (RunShip::Lives()) {
      if (Player_Attack* weapon = RunShip::Weapon()) weapon->LevelUp();
      EventDispatcherExtension::PostEvent(*this, EventID::OnPlayerUpdateLevel, RunShip::Level());
    }
    if (lvUpFx) lvUpFx->Play();
  });
}

void GP_Display::OnGetItemOverdrive(Vector3 obj) {
  const Vector3 target = btnSkill ? btnSkill->position() : Vector3::zero();
  FlyToTarget(DisplayPoolIds::kOverdriveCopy, obj, target,
              [this] { EventDispatcherExtension::PostEvent(*this, EventID::OnPlayerAddOverdrive, 1); });
}

// ---- enemy bullets to coins ----

void GP_Display::CheckBulletTransformCoins() {
  if (Board_Items::GetStatPoints(3, 4) <= 0) return;
  for (engine::Collider2D* hit : engine::Physics2D::OverlapBoxAll({0, 0}, kBulletArea, 0, bulletLayer)) {
    if (!hit) continue;
    engine::GameObject& bullet = hit->gameObject();
    // bulletLayer is a bit mask, so the layer number is shifted into a bit before the test: layer
    // 9 matches bit value 512.
    if ((bulletLayer & (1u << bullet.layer())) == 0) continue;
    IBullet* shot = bullet.GetComponent<IBullet>();
    if (!shot || shot->GetBulletForce() != BulletForceType::Enemy) continue;
    // The event carries the bullet's transform, so it is posted while the bullet is still in
    // place; Revoke comes after.
    EventDispatcherExtension::PostEvent(*this, EventID::BusrtGolds, BurstGold(1, &bullet.transform()));
    shot->Revoke();
  }
}

// ---- drops when a boss-class enemy enters ----

void GP_Display::DropItem(int poolId) {
  engine::GameObject* item = PoolingManager::GetObject(poolId, Vector3{0, kDropY, GameLayer::layerItem});
  if (!item) return;
  const float x = static_cast<float>(engine::Random::Global().Range(kDropColumnMin, kDropColumnMax));
  // Both arguments are the same point in the chosen column, replacing the x of 0 used for the pool
  // request. This is done before the item is switched on.
  if (IItem* drop = item->GetComponent<IItem>()) drop->BurstOut({x, kDropY}, {x, kDropY});
  item->SetActive(true);
}

void GP_Display::OnSpawnEnemy(engine::GameObject* spawned) {
  const IPooling* pooled = spawned ? spawned->GetComponent<IPooling>() : nullptr;
  if (!pooled || !BringsDrops(pooled->GetID())) return;
  // The two drops depend on separate stats and do not exclude each other, so one enemy can bring
  // both, one or neither.
  if (Board_Items::GetStatPoints(2, 2) > 0) DropItem(DisplayPoolIds::kSuperPowerUpItem);
  if (Board_Items::GetStatPoints(3, 1) > 0) StartRoutine(WaitForDropItemHeal());
}

engine::Routine GP_Display::WaitForDropItemHeal() {
  // No health object counts as not hurt, so the wait goes on. A ship already below its start
  // health passes at once. Health is not checked again after the delay, so the item drops even if
  // the ship has healed meanwhile.
  co_await engine::WaitUntil{[] {
    IHealth* health = RunShip::Health();
    return health && health->GetCurrentHealth() < health->GetStartHealth();
  }};
  co_await engine::WaitForSeconds{kHealDropDelay};
  DropItem(DisplayPoolIds::kHealItem);
}

// ---- the coin counter ----

void GP_Display::OnChangeCoins() {
  // Despite its name, textTimeDebug is the label that shows the coins here. Try-out play leaves it
  // untouched.
  if (GameMode::playMode() == PlayMode::TryPlayer || !textTimeDebug) return;
  textTimeDebug->SetText("<sprite=0>" + std::to_string(GP_Datas::coinCount()));
}

void GP_Display::OnAddCoin() { OnChangeCoins(); }

}  // namespace Astrapod::Gameplay
