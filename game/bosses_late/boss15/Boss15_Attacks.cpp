// Boss 15's bullet patterns: what its clip events and phase routines fire.
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/bosses_late/boss15/Boss15_Director.h"
#include "game/combat/bullets/Bullet_AreaDestroy.h"
#include "game/combat/bullets/IBulletSword.h"
#include "game/combat/core/GameLayer.h"
#include "game/combat/guns/EnemyShot.h"
#include "game/combat/trajectories/Bullet_Sine.h"

using engine::Vector3;

namespace {

constexpr int kHandFanBullets = 6, kStomachWaveBullets = 7, kRootLaserShots = 6, kSwordsPerRing = 9;
// At 0.2 s a fan, 100000 fans would last 20000 s, over five hours, so an endless spray ends in
// practice when its routine is stopped and not by its count.
constexpr int kHandFans = 3, kEndlessHandFans = 100000;
constexpr float kRocketGap = 0.3f, kHandFanGap = 0.2f, kStomachWaveGap = 0.35f, kRootLaserGap = 0.08f;
constexpr float kSwordPlaceGap = 0.05f, kSwordHold = 0.5f, kSwordLaunchGap = 0.15f, kFragmentRingGap = 0.25f;
// In degrees. With the default ten fragments a ring has one every 36, so a turn of 18 puts the
// second ring's fragments midway between the first ring's.
constexpr float kFragmentRingTurn = 18;

// The left hand's ring: offsets from the hand and angles, in placing order; the right hand's is
// its mirror image.
constexpr std::array<std::pair<Vector3, float>, kSwordsPerRing> kLeftRing{{{{-1, 2, 0}, 170},
                                                                           {{0.25f, 1.5f, 0}, 185},
                                                                           {{1.5f, 1, 0}, 200},
                                                                           {{-1.25f, 2.5f, 0}, 165},
                                                                           {{0, 2, 0}, 185},
                                                                           {{1.25f, 1.5f, 0}, 205},
                                                                           {{-1.5f, 3, 0}, 160},
                                                                           {{-0.25f, 2.5f, 0}, 185},
                                                                           {{1, 2, 0}, 210}}};

float ZAngle(const engine::Transform& t) { return t.eulerAngles().z; }
Vector3 AtBulletDepth(Vector3 at) { return {at.x, at.y, GameLayer::layerBullet}; }
engine::Random& Draw() { return engine::Random::Global(); }

}  // namespace

// Never returns by itself: PlayWithRockets keeps the handle and stops it when the clip is over.
// The short gap also follows the third shot, so bursts start 0.9 s + `turnRate` apart; a rate of
// 0.8 gives shots at 0, 0.3 and 0.6 s, then the next burst at 1.7 s.
engine::Routine Boss15_Director::IEAttackRocket(float turnRate) {
  for (;;) {
    for (int shot = 0; shot < 3; ++shot) {
      // Position and angle are read anew for each shot, so a burst follows the moving point.
      // Without a point the shot is skipped but the rhythm goes on.
      if (rocketPoint) Fire(idBulletRocket, rocketPoint->position(), ZAngle(*rocketPoint), 3, 15, damageRocket);
      co_await engine::WaitForSeconds{kRocketGap};
    }
    co_await engine::WaitForSeconds{turnRate};
  }
}

// The handle is not kept, so a second event during a running fan series adds another series beside
// it. A boss without hand points fires nothing.
void Boss15_Director::Attack1LEvent() {
  if (!handParentPoints.empty()) StartRoutine(IEHandAttack1(handParentPoints[0], kHandFans));
}
void Boss15_Director::Attack1REvent() {
  if (handParentPoints.size() > 1) StartRoutine(IEHandAttack1(handParentPoints[1], kHandFans));
}
void Boss15_Director::Attack1TwoEvent() {
  Attack1LEvent();
  Attack1REvent();
}

// Any spray still running is stopped first; otherwise a repeated start event would overwrite its
// handle and leave it with no way to be stopped singly.
void Boss15_Director::StartAttackBullet10() {
  StopRoutine(attackBullet10);
  if (!handParentPoints.empty()) attackBullet10 = StartRoutine(IEHandAttack1(handParentPoints[0], kEndlessHandFans));
}
// The member is emptied as its handle is passed on, so it never keeps naming a routine that has
// been stopped.
void Boss15_Director::StopAttackBullet10() { StopRoutine(std::exchange(attackBullet10, {})); }

// Six bullets leave together: x runs from 0.3 left of the muzzle to 0.2 right of it, the angle
// from 150 to 200 in steps of 10. The muzzle is tested again after each wait, so the series ends
// early if the hand goes away.
engine::Routine Boss15_Director::IEHandAttack1(engine::Ref<engine::Transform> muzzle, int number) {
  for (int fan = 0; fan < number && muzzle; ++fan) {
    for (int i = 0; i < kHandFanBullets; ++i) {
      const Vector3 at = muzzle->position();  // the bullets follow the hand
      Fire(bltHandAttack1, {at.x + 0.1f * static_cast<float>(i) - 0.3f, at.y, 0}, 150 + 10.f * static_cast<float>(i), 8,
           5, damageBltHand);
    }
    co_await engine::WaitForSeconds{kHandFanGap};
  }
}

void Boss15_Director::StartAttack2() {
  StopRoutine(attackBullet2);
  attackBullet2 = StartRoutine(IEAttackBullets2());
}
void Boss15_Director::EndAttack2() { StopRoutine(std::exchange(attackBullet2, {})); }

// Each wave spreads seven bullets from 135 to 225 in steps of 15, centred on 180. There is no wave
// limit: it runs until EndAttack2, a part's death or the loss of the stomach point. `c` counts
// waves, and its parity becomes the bullets' startTime: 0 for the first wave, 1 for the second, 0
// again for the third.
engine::Routine Boss15_Director::IEAttackBullets2() {
  for (int c = 0; stomachPoint; ++c) {
    for (int i = 0; i < kStomachWaveBullets; ++i) {
      const Vector3 at = stomachPoint->position();
      // The shot is built here because the fired bullet itself is needed afterwards to set its
      // sine start.
      EnemyShot shot{.id = bltAttack2,
                     .position = AtBulletDepth({at.x + 0.1f * static_cast<float>(i) - 0.3f, at.y, 0}),
                     .angle = 135 + 15.f * static_cast<float>(i),
                     .speed = 20,
                     .lifetime = 18,
                     .targetLayer = targetLayer};
      shot.onCollision = HitWith(damageStomachBullet);
      // Every other wave sways to the other side.
      if (engine::GameObject* fired = shot.Fire())
        if (auto* sine = fired->GetComponent<Bullet_Sine>()) sine->startTime = static_cast<float>(c % 2);
    }
    co_await engine::WaitForSeconds{kStomachWaveGap};
  }
}

// `hand` is 0 for left and 1 for right. The right hand negates x and takes 360 less the angle: the
// first entry, {-1, 2} at 170, becomes {1, 2} at 190. The hand's position is read once, so the
// whole ring stays where the hand was at the event, even while the swords are still being placed.
void Boss15_Director::SwordRing(int hand) {
  if (hand >= static_cast<int>(handParentPoints.size()) || !handParentPoints[hand]) return;
  const Vector3 at = handParentPoints[hand]->position();
  std::vector<Vector3> positions;
  std::vector<float> angles;
  for (const auto& [offset, angle] : kLeftRing) {
    const bool mirrored = hand == 1;
    positions.push_back(at + Vector3{mirrored ? -offset.x : offset.x, offset.y, offset.z});
    angles.push_back(mirrored ? 360 - angle : angle);
  }
  // The routine takes both lists by value and they are moved in, since it runs on long after this
  // function's locals are gone.
  StartRoutine(IEHandAttack3(std::move(positions), std::move(angles)));
}

void Boss15_Director::Attack3LEvent() { SwordRing(0); }
void Boss15_Director::Attack3REvent() { SwordRing(1); }
void Boss15_Director::Attack3TwoEvent() {
  Attack3LEvent();
  Attack3REvent();
}

// Places the swords 0.05 s apart, holds, then launches them in the same order 0.15 s apart. With
// nine swords placing takes 0.45 s, so the first launches 0.95 s after it appeared and the last at
// about 2.15 s. `listAngle` must be at least as long as `listPos`, as one index reads both.
engine::Routine Boss15_Director::IEHandAttack3(std::vector<Vector3> listPos, std::vector<float> listAngle) {
  std::vector<engine::Ref<engine::GameObject>> listBullets;
  for (std::size_t i = 0; i < listPos.size(); ++i) {
    // The swords keep the hand's depth.
    EnemyShot sword{.id = idBltSword,
                    .position = listPos[i],
                    .angle = listAngle[i],
                    .speed = 8,
                    .lifetime = 15,
                    .targetLayer = targetLayer};
    sword.onCollision = HitWith(damageSword);
    if (engine::GameObject* placed = sword.Fire()) {
      engine::Ref<engine::GameObject> ref(placed);
      // listSwords is shared by all rings, so RevokeSwords can reach swords whose routine was
      // stopped before launching them. The search keeps one entry per sword even if Fire returns
      // an object that is still listed.
      if (std::find(listSwords.begin(), listSwords.end(), ref) == listSwords.end()) listSwords.push_back(ref);
      listBullets.push_back(ref);
    }
    co_await engine::WaitForSeconds{kSwordPlaceGap};
  }
  co_await engine::WaitForSeconds{kSwordHold};
  for (const auto& sword : listBullets) {
    // A sword may have gone during the hold or the earlier launches, so each reference is tested
    // again here.
    if (sword)
      if (auto* launched = sword->GetComponent<IBulletSword>()) launched->SwordLaunch();
    // From its launch on, a sword no longer belongs to the boss's placed ones, and a later
    // RevokeSwords leaves it flying.
    std::erase(listSwords, sword);
    co_await engine::WaitForSeconds{kSwordLaunchGap};
  }
}

void Boss15_Director::StartAttack6() {
  StopRoutine(lanternAttack);
  lanternAttack = StartRoutine(IELanternAttack());
}
void Boss15_Director::EndAttack6() { StopRoutine(std::exchange(lanternAttack, {})); }

// Fires from one child of the lantern at a time, in turn: with three children the order is 0, 1,
// 2, 0 and so on. Speed and pause are drawn for each shot, which keeps the spray uneven. It ends
// when the lantern has gone or has no children left.
engine::Routine Boss15_Director::IELanternAttack() {
  for (int index = 0; lanternPoint && lanternPoint->childCount() > 0; ++index) {
    // The child count is read again each round, so the index also wraps correctly if children were
    // removed during the wait.
    if (index >= lanternPoint->childCount()) index = 0;
    // This reference is used only before the wait; the next round looks its muzzle up again.
    const engine::Transform& muzzle = *lanternPoint->GetChild(index);
    const float angle = ZAngle(muzzle);
    Fire(bltAttack6, muzzle.position(), angle, Draw().Range(5.2f, 6.8f), 10, damageLanternBullet);
    co_await engine::WaitForSeconds{Draw().Range(0.26f, 0.34f)};
  }
}

void Boss15_Director::Attack9Event() { StartRoutine(IEAttackBullet9(true)); }
void Boss15_Director::Attack92Event() { StartRoutine(IEAttackBullet9(false)); }

// `rtol` turns only the sweep of the angle: 150 up to 200 when true, 210 down to 160 when false.
// The x offsets run from -0.3 to +0.2 either way. The sixth shot leaves 0.4 s after the first.
engine::Routine Boss15_Director::IEAttackBullet9(bool rtol) {
  for (int i = 0; i < kRootLaserShots && lanternPoint; ++i) {
    const Vector3 at = lanternPoint->position();
    const float step = 10.f * static_cast<float>(i);
    Fire(bltAttack9, {at.x - 0.3f + 0.1f * static_cast<float>(i), at.y, 0}, rtol ? 150 + step : 210 - step, 0.8f, 20,
         damageRootLaser);
    co_await engine::WaitForSeconds{kRootLaserGap};
  }
}

void Boss15_Director::OnThroughLantern() { StartRoutine(IELanternDieAttack()); }

engine::Routine Boss15_Director::IELanternDieAttack() {
  if (!lanternPoint) co_return;
  const Vector3 pos = lanternPoint->position();  // both rings start here, wherever the lantern goes
  FireFragmentRing(pos, 0);
  co_await engine::WaitForSeconds{kFragmentRingGap};
  FireFragmentRing(pos, kFragmentRingTurn);
  co_await engine::WaitForSeconds{kFragmentRingGap};
}

void Boss15_Director::FireFragmentRing(Vector3 pos, float offset) {
  // Keeps a count of zero out of the division below. Ten fragments give a step of 36 degrees.
  if (numberFragment <= 0) return;
  EnemyShot fragment{.id = idFragment, .position = pos, .speed = 4, .lifetime = 10, .targetLayer = targetLayer};
  fragment.onCollision = HitWith(damageFragment);
  fragment.FireFan(numberFragment, offset, 360.f / static_cast<float>(numberFragment), radius);
}

// Gun 0 is the left hand and 1 the right, so this one goes from right to left and raises one wall.
// Attack15Event swaps the hands, and Attack16Event raises two walls.
void Boss15_Director::Attack12Event() { FallingHandBullet(1, 0, 1); }
void Boss15_Director::Attack15Event() { FallingHandBullet(0, 1, 1); }
void Boss15_Director::Attack16Event() { FallingHandBullet(1, 0, 2); }

// `from` and `to` must be 0 or 1; the size test covers both indexes.
void Boss15_Director::FallingHandBullet(int from, int to, int walls) {
  if (pointHandGuns.size() < 2 || !pointHandGuns[from]) return;
  const engine::Transform& muzzle = *pointHandGuns[from];
  EnemyShot shot{.id = bltHandBullet,
                 .position = muzzle.position(),
                 .angle = ZAngle(muzzle) + 180,
                 .speed = 20,
                 .lifetime = 10,
                 .targetLayer = targetLayer,
                 .target = pointHandGuns[to]};
  shot.onCollision = HitWith(damageBulletArea);
  engine::GameObject* fired = shot.Fire();
  if (!fired) return;
  // Taken from the muzzle's world scale, so the bullet matches the size at which the hand is
  // shown.
  fired->transform().SetLocalScale(muzzle.lossyScale());
  if (auto* area = fired->GetComponent<Bullet_AreaDestroy>())
    area->onDestroy = [self = engine::Ref<Boss15_Director>(this), walls](Vector3 at) {
      // The bullet calls this later, when the boss may already be gone, so the callback holds a
      // Ref and tests it instead of using a bare pointer.
      if (!self) return;
      // Each wall is a routine of its own, and all of them start from the same point `at`.
      for (int wall = 0; wall < walls; ++wall) self->StartRoutine(self->IESpawnBulletWall(at));
    };
}
