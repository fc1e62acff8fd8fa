/*
 * Fires ship 7's curved volleys and throws its main-cannon kunai. Volley launches the bullets from
 * the ship's position and gives each its place in a wedge. MainCannonAttack spreads the kunai over
 * a fan and starts a routine on each, which carries it out, lets it strike and brings it back to
 * the ship. allBullets holds the kunai still out: the throw adds them, and the end of the routine
 * or the disabling of a show copy removes them.
 */
#include "game/ship_weapons/ships/Player_Attack_7.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/combat/shipbullets/Bullet_Player7.h"
#include "game/foundation/pool/PoolingManager.h"
#include "game/records/ships/Player_Get_Datas.h"
#include "game/ship_weapons/core/ShipShot.h"
#include "game/ship_weapons/ships/Kunai.h"
#include "game/ship_weapons/ships/StrikeTargets.h"

namespace {

constexpr float kBulletLifetime = 6;
constexpr float kNormalSpeedCap = 45;
constexpr float kSpacing = 0.25f, kFirstDip = 0.15f, kDipStep = 0.04f;
constexpr float kShowCopyReach = 5;
constexpr float kKunaiDelayStep = 0.05f;
// kOutSpeed and kStrikeSpeed are shares of the remaining way per second, used with Lerp;
// kBackSpeed below is in units per second.
constexpr float kOutSpeed = 6, kStrikeSpeed = 4, kStrikeWithin = 1, kArrivedWithin = 0.1f;
constexpr float kStrikeWait = 0.35f;
constexpr float kBackSpeed = 24, kBackWithin = 0.5f;

constexpr VolleyRates kRates = CatalogueRates(Player_Get_Datas::p7_, 0);

}  // namespace

const VolleyRates& Player_Attack_7::Rates() const { return kRates; }

// Angles are in degrees from straight up, the second one for the show copy. A fan runs from its
// first angle to the opposite one, so rank 3 spreads five kunai from -25 to 25.
Player_Attack_7::Fan Player_Attack_7::FanOfRank(int rank) {
  if (rank < 3) return {3, -15, -20};
  if (rank == 3) return {5, -25, -40};
  return {7, -45, -55};
}

// The level changes just the bullet count here; levels 0 and 1 share the first entry. Super power
// keeps its own interval and speed.
void Player_Attack_7::SetBarrels() {
  numberNormal = allNumberBullets[static_cast<std::size_t>(std::clamp(Level() - 1, 0, kLevelSets - 1))];
  if (IsSuperPower()) return;
  shotRate = startShotRate;
  btlSpeed = std::min(startBltSpeed, kNormalSpeedCap);
}

// A show copy takes its kunai with it; in play they finish their flight on their own routines. The
// list must be emptied here because a routine stopped by pooling does not reach its closing
// callback.
void Player_Attack_7::OnDisable() {
  VolleyWeapon::OnDisable();
  if (!demo) return;
  for (const engine::Ref<engine::GameObject>& kunai : allBullets)
    if (kunai) PoolingManager::PoolObject(kunai.get());
  allBullets.clear();
}

void Player_Attack_7::Volley(int number, int) {
  if (Now() < timeToShot) return;
  timeToShot = Now() + shotRate;
  PlayShotSound(AllClipName::Sfx_Shot1, 1.0f, 0.6f);
  // Comes after the time and the sound, so an empty volley still uses up its interval.
  if (number < 1) return;
  const bool super = IsSuperPower();
  const engine::Vector3 ship = transform().position();
  // The wedge's tip is bullet h, at the ship's own height; k counts the places from it and m is
  // the dip per place. For 5 bullets x runs from -0.5 to 0.5 and y is -0.30, -0.11, 0, -0.11,
  // -0.30. An even number has one bullet more on the left.
  const int h = number / 2;
  int k = -h;
  float m = kFirstDip;
  for (int i = 0; i < number; ++i) {
    // The tip has its own kind in every volley; only the others change in super power.
    const int id = i == h ? blt1 : super ? blt3 : blt2;
    engine::GameObject* bullet =
        ShipShot::Fire({id, ship, 0, btlSpeed, kBulletLifetime, targetLayer, {}, throughShield && super},
                       [this](engine::GameObject* hit, engine::Vector3) { HitWithWingCannon(hit); });
    if (!bullet) continue;
    const engine::Vector3 place{ship.x + kSpacing * static_cast<float>(i - h), ship.y + m * static_cast<float>(k),
                                BulletDepth()};
    if (auto* curve = bullet->GetComponent<Bullet_Player7>()) curve->SetBulletPlayer(place);
    if (i < h) {
      ++k;
      m -= kDipStep;
    } else {
      --k;
      m += kDipStep;
    }
  }
}

void Player_Attack_7::MainCannonShoot() {
  if (MainCannonShotDue()) MainCannonAttack();
}

void Player_Attack_7::MainCannonAttack() {
  const Fan fan = FanOfRank(rank);
  const float a = demo ? fan.showCopyFirstAngle : fan.firstAngle;
  const engine::Vector3 ship = transform().position();
  const float reach = demo ? kShowCopyReach : Reach(ship.y);
  for (int k = 0; k < fan.kunai; ++k) {
    engine::GameObject* kunai = PoolingManager::GetObject(kKunai, ship);
    if (!kunai) continue;
    if (auto* blade = kunai->GetComponent<Kunai>()) {
      blade->onCollision = [this](engine::GameObject* hit) { HitWithMainCannon(hit); };
      blade->SetLayer(layerBltAndEnemy);
    }
    kunai->SetActive(true);
    allBullets.emplace_back(kunai);
    // Even steps from a to -a, turned by 90 so that 0 points up. For a = -25 and five kunai the
    // step is 50 / 4 = 12.5, giving 65, 77.5, 90, 102.5 and 115 degrees. Every fan has at least
    // three kunai, so the divisor is not 0.
    const float theta =
        (a + static_cast<float>(k) * std::abs(2 * a) / static_cast<float>(fan.kunai - 1) + 90) * engine::kDeg2Rad;
    const engine::Vector3 point = ship + engine::Vector3{std::cos(theta), std::sin(theta), 0} * reach;
    engine::Ref<engine::GameObject> thrown(kunai);
    // Holds the weapon as a Ref, since a kunai may come to its end after the weapon is gone; then
    // there is no list to tidy.
    auto ended = [self = engine::Ref<Player_Attack_7>(this), thrown] {
      if (self) std::erase(self->allBullets, thrown);
    };
    // The routine belongs to the kunai, not the ship, so it does not depend on the weapon staying
    // enabled.
    engine::Component* owner = kunai->GetComponent<Kunai>();
    if (!owner) owner = &kunai->transform();
    owner->StartRoutine(ControlMainCannonBullet(thrown, point, static_cast<float>(k) * kKunaiDelayStep,
                                                engine::Ref<engine::Transform>(&transform()), std::move(ended)));
  }
}

engine::Routine Player_Attack_7::ControlMainCannonBullet(engine::Ref<engine::GameObject> _bltObj,
                                                         engine::Vector3 _target, float _delay,
                                                         engine::Ref<engine::Transform> weapon,
                                                         std::function<void()> _ended) {
  float v = kOutSpeed;
  bool striking = false;
  while (_bltObj && StrikeTargets::PlanarDistance(_bltObj->transform().position(), _target) > kArrivedWithin) {
    engine::Transform& kunai = _bltObj->transform();
    // Each frame covers a share of what is left, a tenth at 60 frames a second, so the kunai slows
    // as it nears the point and counts as arrived within 0.1. The limit of 1 keeps a long frame
    // from overshooting.
    const float f = std::min(1.f, v * engine::Time::deltaTime());
    kunai.SetPosition(engine::Vector3::Lerp(kunai.position(), _target, f));
    // Happens once, within 1 of the point: the approach slows and the strike animation starts.
    if (!striking && StrikeTargets::PlanarDistance(kunai.position(), _target) < kStrikeWithin) {
      striking = true;
      v = kStrikeSpeed;
      if (auto* animator = _bltObj->GetComponent<engine::anim::Animator>()) animator->SetTrigger("Attack");
    }
    co_await engine::NextFrame{};
  }
  co_await engine::WaitForSeconds{kStrikeWait};
  // All kunai go out together, and the delay staggers their return: the seventh waits 0.35 + 0.3 =
  // 0.65 s.
  if (_delay > 0) co_await engine::WaitForSeconds{_delay};
  // The ship's position is read each frame, so the kunai follows a moving ship. If the weapon is
  // gone the loop ends and the kunai is pooled where it is.
  while (_bltObj && weapon &&
         StrikeTargets::PlanarDistance(_bltObj->transform().position(), weapon->position()) > kBackWithin) {
    engine::Transform& kunai = _bltObj->transform();
    kunai.SetPosition(
        engine::Vector3::MoveTowards(kunai.position(), weapon->position(), kBackSpeed * engine::Time::deltaTime()));
    co_await engine::NextFrame{};
  }
  if (_bltObj) PoolingManager::PoolObject(_bltObj.get());
  if (_ended) _ended();
}
