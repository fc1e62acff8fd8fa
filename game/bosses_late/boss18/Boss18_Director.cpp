/*
 * Runs the boss from a table of clips: IEAttack walks the phase's row for ever and, around each
 * clip, switches colliders or starts a gun that lasts as long as the clip. The other weapons start
 * from events inside the clips, through the callbacks WireBridge fills, and run as routines of
 * their own. OnPartDie stops them all together with the phase loop, then opens the next phase or
 * the defeat. rocketAttack, turretAttack and bhAttack keep the running guns so that they can be
 * stopped singly.
 */
#include "game/bosses_late/boss18/Boss18_Director.h"

#include <cmath>
#include <utility>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/bosses_late/boss18/Boss18_AnimationEvents.h"
#include "game/combat/bullets/Bullet_Transform.h"
#include "game/combat/core/IBullet.h"
#include "game/combat/core/Obj_Collider.h"
#include "game/foundation/debug/Debug.h"
#include "game/foundation/helpers/MyPhysics2D.h"
#include "game/foundation/pool/PoolingManager.h"
#include "game/stage/datas/GP_Datas.h"

using engine::Vector2;
using engine::Vector3;

namespace {

using Around = Boss18_Director::Around;

constexpr float kRocketGap = 0.3f, kRocketSpeed = 3, kRocketLifetime = 15;
constexpr float kHandShotSpeed = 14, kHandFanSpeed = 8, kLifetime = 5;
constexpr float kShoulderSpeed = 3, kShoulderLifetime = 8, kShoulderVolleyGap = 0.2f, kShoulderBurstGap = 0.6f;
constexpr float kHandGunDelay = 2, kHandGunGap = 0.3f, kHandGunSpeed = 5, kHandGunLifetime = 10;
constexpr float kReflexSpeed = 5, kReflexLifetime = 4, kReflexHold = 0.25f;
constexpr float kBombSpeed = 5, kBombLifetime = 10, kBombGap = 0.2f;
constexpr float kTurretGap = 0.12f, kTurretLifetime = 6;
constexpr float kRingGap = 0.5f, kRingRadius = 20, kRingLifetime = 10;
constexpr float kTargetGap = 3, kAutoTargetDelay = 2, kAutoTargetGap = 4;

engine::Random& Draw() { return engine::Random::Global(); }
Vector3 At(const engine::Transform& t) { return t.position(); }
float ZAngle(const engine::Transform& t) { return t.eulerAngles().z; }

}  // namespace

// Each entry is a clip, what happens around it and the pause between rocket salvos. It is the
// pause, not Around::Rockets, that starts the rockets, so an AdaptersOff entry with 0.8 has its
// colliders off and rockets flying as well. Phases outside 0 to 2 are clamped to the nearest row.
const std::vector<Boss18_Director::ClipEntry>& Boss18_Director::PhaseClips(int phase) {
  static const std::vector<ClipEntry> kPhases[] = {
      {{"Attack1", Around::Rockets, 2.5f},
       {"Idle", Around::Rockets, 0.8f},
       {"Attack2", Around::AdaptersOff},
       {"Idle", Around::Rockets, 0.8f},
       {"Attack3", Around::AdaptersOff}},
      {{"Attack8", Around::HandGuns},
       {"Attack2", Around::AdaptersOff, 0.8f},
       {"Idle", Around::Rockets, 0.8f},
       {"Attack3", Around::AdaptersOff, 0.8f},
       {"Attack4", Around::ResetBodyThenTarget},
       {"Attack6"}},
      {{"Attack2", Around::AdaptersOff, 0.8f},
       {"Idle"},
       {"Attack3", Around::AdaptersOff, 0.8f},
       {"Attack5"},
       {"Attack8", Around::HandGuns},
       {"Attack7"},
       {"Attack1"},
       {"Attack9"}},
  };
  return kPhases[phase < 0 ? 0 : phase > 2 ? 2 : phase];
}

void Boss18_Director::Awake() {
  if (animEvents) animEvents->die = [this] { Defeat(); };
}

void Boss18_Director::WireBridge() {
  if (!animEvents) return;
  Boss18_AnimationEvents& events = *animEvents;
  events.onAnimationEndedEvent = [this] {
    Morvix::Utility::Debug::Log("OnAnimationEndedEvent");
    OnAnimationEndedEvent();
  };
  // The flag chooses between one straight shot from the hand and a fan from its children; only the
  // two-handed event asks for the fan.
  auto hand = [this](std::size_t i, bool fan) {
    if (i < handParentPoints.size() && handParentPoints[i]) AttackHand(*handParentPoints[i], fan);
  };
  events.onCallAttack1Event = [hand] { hand(0, false); };
  events.onCallAttack2Event = [hand] { hand(1, false); };
  events.onCallAttack3Event = [hand] {
    hand(0, true);
    hand(1, true);
  };
  // On this boss the big bullet's event sets off the shoulder guns.
  events.onCallAttackBigBulletEvent = [this] { StartRoutine(IEShoulderGunAttack()); };
  events.onTargetPlayer = [this] { StartRoutine(IETargetPlayer()); };
  events.onAttackReflexBullet = [this] { StartRoutine(IEAttackReflexBullet()); };
  events.onAttackBomb = [this] { StartRoutine(IEAttackBomb()); };
  events.onAttack7StartEvent = [this] { Attack7StartEvent(); };
  events.onAttack7EndEvent = [this] { Attack7EndEvent(); };
  events.onAttack9StartEvent = [this] { Attack9StartEvent(); };
  events.onAttack9EndEvent = [this] { Attack9EndEvent(); };
}

engine::Routine Boss18_Director::Phase(int phase) { return IEAttack(phase); }

void Boss18_Director::SetAdapters(bool enabled) {
  for (const auto& box : allObjColliders)
    if (box) box->SetEnabled(enabled);
}

engine::Routine Boss18_Director::IEAttack(int phase) {
  if (phase == 0) {
    co_await OpenFirstPhase();
  } else {
    // No transformation: the next part takes the hits in the frame the last one fell.
    SetHitBoxes(true);
    ActivatePart(phase);
    // Runs beside the clip loop for the whole last phase, since it has no end of its own.
    if (phase == 2) StartRoutine(IEAutoTargetPlayer());
  }
  const std::vector<ClipEntry>& clips = PhaseClips(phase);
  for (std::size_t i = 0;; i = (i + 1) % clips.size()) {
    const ClipEntry& entry = clips[i];
    if (entry.around == Around::AdaptersOff) SetAdapters(false);
    if (entry.around == Around::ResetBodyThenTarget && bodyRotate)
      bodyRotate->SetRotation(engine::Quaternion::identity());
    // Rockets and hand guns share one handle, so an entry may use only one of them: a second start
    // would overwrite the first routine, and the stop below would miss it.
    if (entry.rocketPause > 0) rocketAttack = StartRoutine(IEAttackRocket(entry.rocketPause));
    if (entry.around == Around::HandGuns) rocketAttack = StartRoutine(IEHandGunAttack());
    co_await PlayClip(entry.trigger);
    if (entry.around == Around::AdaptersOff) SetAdapters(true);
    // The rocket routine never ends by itself; without this stop each round of the table would
    // leave another one firing.
    if (entry.rocketPause > 0 || entry.around == Around::HandGuns) StopRoutine(rocketAttack);
    if (entry.around == Around::ResetBodyThenTarget) StartRoutine(IETargetPlayer());
  }
}

// countTurn is the fallen part's index until the last line. With three parts, deaths 0 and 1 open
// a phase and death 2 hides the part and starts the defeat.
void Boss18_Director::OnPartDie(engine::GameObject&) {
  PartFell();
  // Comes before OpenNextPhase, which would otherwise have its new routine stopped with the old
  // ones.
  StopAllRoutines();
  const int last = static_cast<int>(allHpParents.size()) - 1;
  if (countTurn < last) {
    OpenNextPhase();
  } else if (countTurn == last) {
    if (allHpParents[countTurn]) allHpParents[countTurn]->SetActive(false);
    LastPartFell("Die", kDefeatDelay);
  }
  ++countTurn;
}

// ---- weapons ----

engine::Routine Boss18_Director::IEAttackRocket(float turnRate) {
  for (;;) {
    for (int i = 0; i < 3; ++i) {
      if (rocketPoint)
        Fire(idBulletRocket, At(*rocketPoint), ZAngle(*rocketPoint), kRocketSpeed, kRocketLifetime, damageRocket);
      co_await engine::WaitForSeconds{kRocketGap};
    }
    co_await engine::WaitForSeconds{turnRate};
  }
}

// The single shot leaves from the hand itself at angle 0; the fan fires from each child at that
// child's own angle, with another bullet, speed and damage.
void Boss18_Director::AttackHand(const engine::Transform& parentPoints, bool includeChilds) {
  if (!includeChilds) {
    Fire(bltHandAttack1, At(parentPoints), 0, kHandShotSpeed, kLifetime, damageBltHand1);
    return;
  }
  for (int c = 0; c < parentPoints.childCount(); ++c) {
    const engine::Transform& muzzle = *parentPoints.GetChild(c);
    Fire(bltHandAttack2, At(muzzle), ZAngle(muzzle), kHandFanSpeed, kLifetime, damageBltHand2);
  }
}

// Nine volleys in three bursts. Volleys are 0.2 s apart, and 0.8 s separates the last of one burst
// from the first of the next, since both waits add up.
engine::Routine Boss18_Director::IEShoulderGunAttack() {
  for (int burst = 0; burst < 3; ++burst) {
    for (int volley = 0; volley < 3; ++volley) {
      for (const auto& group : shoulderGunPoints)
        if (group)
          for (int c = 0; c < group->childCount(); ++c) {
            const engine::Transform& muzzle = *group->GetChild(c);
            Fire(bltShoulderGun, At(muzzle), ZAngle(muzzle), kShoulderSpeed, kShoulderLifetime, damageShoulderGun);
          }
      co_await engine::WaitForSeconds{kShoulderVolleyGap};
    }
    co_await engine::WaitForSeconds{kShoulderBurstGap};
  }
}

// The volleys fall 2, 2.3, 2.6 and 2.9 s after the clip begins, and IEAttack stops the routine at
// the clip's end, so a shorter clip loses the later ones.
engine::Routine Boss18_Director::IEHandGunAttack() {
  co_await engine::WaitForSeconds{kHandGunDelay};
  for (int volley = 0; volley < 4; ++volley) {
    for (const auto& point : handGunPoints)
      if (point)
        for (int j = 0; j < 10; ++j)
          Fire(bltHandGun, At(*point), 15.f * static_cast<float>(j) - 240, kHandGunSpeed, kHandGunLifetime,
               damageHandGun);
    co_await engine::WaitForSeconds{kHandGunGap};
  }
}

engine::Routine Boss18_Director::IEAttackReflexBullet() {
  if (rocketPoint) Fire(bltReflexId, At(*rocketPoint), 180, kReflexSpeed, kReflexLifetime, damageBulletReflex);
  co_await engine::WaitForSeconds{kReflexHold};
}

engine::Routine Boss18_Director::IEAttackBomb() {
  for (int volley = 0; volley < 3; ++volley) {
    for (const auto& point : allBombPoints)
      if (point) Fire(bltBombId, At(*point), ZAngle(*point), kBombSpeed, kBombLifetime, damageBomb);
    co_await engine::WaitForSeconds{kBombGap};
  }
}

// Tilts the fan's speeds by the side the turret faces. Angles are first brought into 0 to 360, so
// -90 counts as 270: shots -1, 0 and 1 then fly at 4, 6 and 8. At 90 the order is 8, 6 and 4, and
// exactly 180 belongs to this side.
float Boss18_Director::TurretSpeed(float angle, int i) {
  const float side = std::fmod(std::fmod(angle, 360.f) + 360.f, 360.f) > 180 ? 1.f : -1.f;
  return 6 + 2 * static_cast<float>(i) * side;
}

void Boss18_Director::Attack7StartEvent() {
  // A turret still running is stopped first, so two start events in a row can't double the fire or
  // lose the first handle.
  StopRoutine(turretAttack);
  turretAttack = StartRoutine(IEAttackTurret());
}
void Boss18_Director::Attack7EndEvent() { StopRoutine(turretAttack); }

// Fires until Attack7EndEvent or a part's death stops it: every 0.12 s, three shots at 30 degrees
// either side of the turret's current angle and along it.
engine::Routine Boss18_Director::IEAttackTurret() {
  for (;;) {
    if (turretPoint) {
      const float c = ZAngle(*turretPoint);
      for (int i = -1; i <= 1; ++i)
        Fire(bltTurretId, At(*turretPoint), c + 30.f * static_cast<float>(i), TurretSpeed(c, i), kTurretLifetime,
             damageTurret);
    }
    co_await engine::WaitForSeconds{kTurretGap};
  }
}

void Boss18_Director::Attack9StartEvent() {
  StopRoutine(bhAttack);
  bhAttack = StartRoutine(IEBlackHoldAttack());
}
void Boss18_Director::Attack9EndEvent() { StopRoutine(bhAttack); }

// Eight rings, one each 0.5 s, so it ends by itself after 4 s if the end event hasn't come sooner.
// Each bullet is set up by hand, because it starts out on a circle of radius 20 around the point.
engine::Routine Boss18_Director::IEBlackHoldAttack() {
  for (int ring = 0; ring < 8; ++ring) {
    for (int k = 0; k < 8 && blackHoldPoint; ++k) {
      // Each bullet has its own 45 degree slot, shifted by -10 to 9 degrees, so neighbours on a
      // ring stay at least 26 degrees apart.
      const float d = static_cast<float>(Draw().Range(-10, 10) + 45 * k);
      engine::GameObject* bullet = PoolingManager::GetObject(kBlackHoleBulletId);
      IBullet* flight = bullet ? bullet->GetComponent<IBullet>() : nullptr;
      if (!flight) continue;
      const Vector2 offset = MyPhysics2D::GetMultipleVector2(d, kRingRadius);
      bullet->transform().SetPosition(At(*blackHoldPoint) + Vector3{offset.x, offset.y, 0});
      bullet->transform().SetRotation(engine::Quaternion::Euler(0, 0, d + 90));
      flight->SetBullet(BulletForceType::Enemy, {}, targetLayer, static_cast<float>(Draw().Range(6, 10)), kRingLifetime,
                        d + 90, HitWith(damageBulletTransform), {}, false);
      // The bullet notes where the hole is as it comes out, so the point goes first.
      if (auto* looks = bullet->GetComponent<Bullet_Transform>()) looks->point = blackHoldPoint;
      // Switched on only when position, flight and point are set, so it never appears with values
      // from its last use.
      bullet->SetActive(true);
    }
    co_await engine::WaitForSeconds{kRingGap};
  }
}

// Takes one effect at random and removes its offset from the caller's list, so a list never gives
// the same effect twice. The offset is used up even when the pool returns nothing, and an empty
// list places nothing.
void Boss18_Director::PlaceTargetEffect(std::vector<int>& offsets) {
  if (offsets.empty()) return;
  const int r = Draw().Range(0, static_cast<int>(offsets.size()));
  engine::GameObject* effect = PoolingManager::GetObject(kFirstTargetEffect + offsets[static_cast<std::size_t>(r)]);
  offsets.erase(offsets.begin() + r);
  if (!effect) return;
  auto turnMark = [effect] {
    if (effect->transform().childCount() > 0)
      effect->transform().GetChild(0)->SetLocalEulerAngles({0, 0, 15.f * static_cast<float>(Draw().Range(0, 3))});
  };
  // The place depends on r, the index drawn, not on the offset found there: 1 and 2 go to the
  // centre, 0 and 3 to the ship. Once the list has shrunk, index 1 can mean another effect but
  // still the centre.
  if (r == 2) {
    effect->transform().SetPosition(Vector3::zero());
  } else if (r == 1) {
    turnMark();
    effect->transform().SetPosition(Vector3::zero());
  } else {
    const engine::Transform* ship = GP_Datas::Instance().player.get();
    effect->transform().SetPosition(ship ? ship->position() : Vector3::zero());
    turnMark();
  }
  effect->SetActive(true);
}

engine::Routine Boss18_Director::IETargetPlayer() {
  // One list for all three marks, so they are three different effects; the fourth stays unused.
  std::vector<int> offsets{0, 1, 2, 3};
  for (int i = 0; i < 3; ++i) {
    PlaceTargetEffect(offsets);
    co_await engine::WaitForSeconds{kTargetGap};
  }
}

engine::Routine Boss18_Director::IEAutoTargetPlayer() {
  co_await engine::WaitForSeconds{kAutoTargetDelay};
  for (;;) {
    std::vector<int> offsets{0, 1, 2, 3};
    // One or two marks a round, since the upper bound is left out. The list is made anew each
    // round, so an effect may return in the next but not within the same one.
    for (int n = Draw().Range(1, 3); n > 0; --n) PlaceTargetEffect(offsets);
    co_await engine::WaitForSeconds{kAutoTargetGap};
  }
}
