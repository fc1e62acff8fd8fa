/*
 * Turns coins into talent points and points into talent uses. The game-start event decides whether
 * the chosen talent goes live; only then do coins and two-finger holds have listeners and does the
 * per-frame zone report run. The button and the hold both pass the same guards before the use
 * spends a point, sets the lock and branches on the talent index. Zones opened by a use stay
 * listed here until their pool callback removes them, and each frame their touch flags are passed
 * on to the registered ships.
 */
#include "game/ship/talents/Player_Talent.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/combat/core/Damager.h"
#include "game/combat/core/GameLayer.h"
#include "game/combat/core/Obj_Collider.h"
#include "game/foundation/events/EventDispatcherExtension.h"
#include "game/foundation/input/IntAndFloat.h"
#include "game/foundation/pool/PoolingManager.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/records/analytics/LogEvents.h"
#include "game/records/ingame/Board_Begin.h"
#include "game/records/ships/Player_Get_Datas.h"
#include "game/ship/core/AllyShot.h"
#include "game/stage/datas/GP_Datas.h"
#include "game/stage/state/ControlLocks.h"
#include "game/stage/state/GP_States.h"
#include "game/stage/state/GameMode.h"
#include "game/stage_content/tables/Stage_Datas.h"
#include "game/upgrades/talents/Board_Talents.h"

namespace {

constexpr int kRocketTalent = 1;
constexpr int kTwoFingers = 2;

float Now() { return static_cast<float>(engine::Time::time()); }

// Compared by address, so opening several zones in a run does not list the same ship twice.
void AddOnce(Player_Talent::Ships& ships, engine::Transform& ship) {
  if (std::find(ships.begin(), ships.end(), &ship) == ships.end()) ships.emplace_back(ship);
}

}  // namespace

void Player_Talent::Start() {
  rocketDamage = Player_Get_Datas::GetTalentRocketDamage();
  EventDispatcherExtension::RegisterListener(*this, EventID::OnReborn, &Player_Talent::ShowPoints);
  EventDispatcherExtension::RegisterListener(*this, EventID::OnPlayerDie, &Player_Talent::HidePoints);
  EventDispatcherExtension::RegisterListener(*this, EventID::OnVictory, &Player_Talent::HidePoints);
  EventDispatcherExtension::RegisterListener(*this, EventID::GameStartedEvent, &Player_Talent::OnGameStarted);
}

// Leaving early keeps talent 0 and the starting points, and no hold or coin listener is added. The
// button does not ask for `isStarted`, so it can still spend those points.
void Player_Talent::OnGameStarted() {
  const int chosen = Board_Talents::GetTalentIndex();
  if (Stage_Datas::StageTarget() < Board_Begin::stageUnlockTalents || chosen == -1 ||
      GameMode::playMode() == PlayMode::TryPlayer)
    return;
  talentIndex = chosen;
  EventDispatcherExtension::RegisterListener(*this, EventID::OnHold, &Player_Talent::OnHold);
  EventDispatcherExtension::RegisterListener(*this, EventID::AddCoin, &Player_Talent::OnChangeCoins);
  UpdatePointCount();
  SetPointsShown(true);
  isStarted = true;
}

// `spendCoins` is the coin total seen last, so only the difference is added. With 100 coins a
// point, 30 left over, a last total of 200 and a new one of 450, `points` becomes 280: two points
// are earned and 80 coins stay for the next.
void Player_Talent::OnChangeCoins() {
  points += GP_Datas::coinCount() - spendCoins;
  spendCoins = GP_Datas::coinCount();
  const int earned = coinPerPoint > 0 ? points / coinPerPoint : 0;
  if (earned < 1) return;
  // Points above the cap are lost, and their coins are used up all the same: 3 points plus 2
  // earned gives 4.
  pointCount = std::min(pointCount + earned, kMaxPoints);
  UpdatePointCount();
  // Reached only when at least one point was earned, which needs `coinPerPoint` above zero, so
  // this cannot divide by zero.
  points %= coinPerPoint;
}

void Player_Talent::UpdatePointCount() {
  EventDispatcherExtension::PostEvent(*this, EventID::OnPlayerChangeTalentPoint, pointCount);
  // The markers fill from the front: with 2 points, markers 0 and 1 are on and the rest are off.
  for (std::size_t i = 0; i < objPoints.size(); ++i)
    if (objPoints[i]) objPoints[i]->SetActive(static_cast<int>(i) < pointCount);
}

bool Player_Talent::MayUse() const {
  // `duration` holds the game time at which the lock ends, not a length, so it is compared with
  // the clock.
  return duration <= Now() && pointCount > 0 && !ControlLocks::Run().lockTalent &&
         GP_States::gameState() == GameState::Playing;
}

void Player_Talent::FirstUse(const char* key, void (*marker)()) {
  // The key lives in the preferences, so the marker fires once per key across runs, and not at all
  // once the touch lesson's key is set.
  if (PlayerPreferences::GetInt(key, 0) != 0 || PlayerPreferences::GetInt("TUT_TOUCH_SKILL", 0) != 0) return;
  PlayerPreferences::SetInt(key, 1);
  marker();
}

void Player_Talent::OnActiveTalentByUI() {
  if (!MayUse()) return;
  FirstUse("First_ClickBtnUseTalent", &LogEvents::LogEventClickBtnUseTalent);
  OnActiveTalent();
}

void Player_Talent::OnHold(const IntAndFloat& hold) {
  if (!MayUse()) return;
  if (hold.intVal != kTwoFingers) return;
  FirstUse("First_TouchTwoFingersUseTalent", &LogEvents::LogEventTouchTwoFingersUseTalent);
  OnActiveTalent();
}

// Tests none of the guards itself; both input paths call `MayUse` first, and a new caller has to
// do the same.
void Player_Talent::OnActiveTalent() {
  GP_Datas::countUseTalent() += 1;
  if (pointCount > 0) --pointCount;
  if (countBurstTut++ == 0) EventDispatcherExtension::PostEvent(*this, EventID::OnTouchBurst);
  UpdatePointCount();
  // Set before the effect starts: a use at 10.0 s blocks the next until 10.2 s, whichever talent
  // it is.
  duration = Now() + kLock;
  switch (talentIndex) {
    case kRocketTalent: return RocketFire();
    case kZoneTalent: return SetZoneInvisible();
    case kHealingZoneTalent: return SetZoneInvisible2();
    default: break;
  }
  // The talents handled above have returned by now, and their table entries are 0. Index 4, for
  // example, drops object 94005; an index outside the table drops nothing.
  if (talentIndex >= 0 && talentIndex < static_cast<int>(std::size(kTalentObjects)))
    DropItem(kTalentObjects[talentIndex]);
}

void Player_Talent::DropItem(int poolId) {
  if (poolId <= 0) return;
  if (engine::GameObject* item = PoolingManager::GetObject(poolId, transform().position())) item->SetActive(true);
}

void Player_Talent::RocketFire() { StartRoutine(Rockets()); }

engine::Routine Player_Talent::Rockets() {
  const int count = Player_Get_Datas::GetMaxCountRockets();
  const AllyShot rocket{
      .speed = kRocketSpeed,
      .lifetime = kRocketLife,
      .targetLayer = targetLayer,
      .onHit = [self = engine::Ref<Player_Talent>(*this)](engine::GameObject* hit, engine::Vector3 at) {
        if (self) self->OnRocketCollided(hit, at);
      }};
  for (int i = 0; i < count; ++i) {
    engine::Vector3 at = transform().position();
    if (!objPoints.empty()) {
      // The use has already lowered `pointCount`, so this is the marker it just switched off:
      // going from 2 points to 1 picks marker 1. The clamp keeps the index inside the list. The
      // position is read for each rocket, so the salvo follows the ship.
      const int k = std::clamp(pointCount, 0, static_cast<int>(objPoints.size()) - 1);
      if (objPoints[static_cast<std::size_t>(k)]) at = objPoints[static_cast<std::size_t>(k)]->transform().position();
    }
    const float angle = static_cast<float>(engine::Random::Global().Range(-15, 15));
    LaunchAllyBullet(kPoolRocket, {at.x, at.y, GameLayer::layerPlayer}, angle, rocket);
    co_await engine::WaitForSeconds{kRocketInterval};
  }
}

void Player_Talent::OnRocketCollided(engine::GameObject* hit, engine::Vector3 /*position*/) {
  Damager damage(rocketDamage);
  Obj_Collider::Damage(hit, damage);
}

void Player_Talent::SetZoneInvisible() {
  OpenZone(Astrapod::Talent_Invisible::kPoolId, allZoneInvisible, listShipInvisible);
}

void Player_Talent::SetZoneInvisible2() {
  OpenZone(Astrapod::Talent_Invisible1::kPoolId, allZoneInvisible2, listShipInvisible2);
}

void Player_Talent::OpenZone(int poolId, Zones& zones, Ships& ships) {
  engine::GameObject* object = PoolingManager::GetObject(poolId, transform().position());
  auto* zone = object ? object->GetComponent<Astrapod::Talent_Invisible>() : nullptr;
  if (!zone) return;
  // `zones` refers to a member of this object, so it may be touched only after `self` has been
  // tested.
  zone->poolCallback = [self = engine::Ref<Player_Talent>(*this), &zones](Astrapod::Talent_Invisible& ended) {
    if (self) std::erase(zones, &ended);
  };
  // The two lists run in parallel, one touch flag per object. They are assigned afresh because a
  // pooled zone may still hold those of its last use.
  zone->listObjects = {transform()};
  zone->listTouching = {false};
  AddOnce(ships, transform());
  if (const engine::Ref<engine::GameObject>& escort = GP_Datas::Instance().ship) {
    AddOnce(ships, escort->transform());
    zone->listObjects.emplace_back(escort->transform());
    zone->listTouching.push_back(false);
  }
  // The pool may hand out a zone that is still listed; a second entry would make it report twice a
  // frame.
  if (std::find(zones.begin(), zones.end(), zone) == zones.end()) zones.emplace_back(*zone);
  // Switched on last, so the zone has its callback and both lists before it becomes active.
  object->SetActive(true);
}

void Player_Talent::Update() {
  if (!isStarted || ControlLocks::Run().lockTalent) return;
  if (talentIndex == kZoneTalent) ReportZones(allZoneInvisible, listShipInvisible, false);
  if (talentIndex == kHealingZoneTalent) ReportZones(allZoneInvisible2, listShipInvisible2, true);
}

// Zones report in list order: where two overlap in time the receivers keep track of each.
void Player_Talent::ReportZones(Zones& zones, const Ships& ships, bool heal) {
  std::erase_if(zones, [](const engine::Ref<Astrapod::Talent_Invisible>& z) { return !z; });
  if (zones.empty()) {
    // With no zone left, no one else would clear the state, so every ship ever registered is told
    // it is visible, with a null zone, each frame.
    for (const engine::Ref<engine::Transform>& ship : ships)
      if (ship) SetInvisible(nullptr, *ship, false, heal);
    return;
  }
  for (const engine::Ref<Astrapod::Talent_Invisible>& zone : zones) {
    // The shorter length is used, so that an object without a matching flag is left out instead of
    // read past the end.
    const std::size_t n = std::min(zone->listObjects.size(), zone->listTouching.size());
    for (std::size_t j = 0; j < n; ++j)
      if (zone->listObjects[j]) SetInvisible(&zone->gameObject(), *zone->listObjects[j], zone->listTouching[j], heal);
  }
}

void Player_Talent::SetInvisible(engine::GameObject* zone, engine::Transform& object, bool invisible, bool heal) {
  const auto adapters = object.gameObject().GetComponentsInChildren<Obj_Collider>(true);
  if (adapters.empty()) return;
  if (IInvisible* receiver = adapters.front()->GetIInvisible()) receiver->SetInvisible(zone, invisible, heal);
}

void Player_Talent::SetPointsShown(bool shown) {
  if (parentTalentPoints) parentTalentPoints->SetActive(shown);
}
