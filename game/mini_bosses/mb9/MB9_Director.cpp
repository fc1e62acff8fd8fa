/*
 * Moves a chain of segments by giving each its own endless routine, which advances a distance
 * along the entry path and then along the loop. The spacing measured in Appear decides when the
 * next segment is released, and since all share one speed the gaps then hold without any link
 * between them. Two of the segments also switch the guns as they pass set distances. Destruction
 * stops the routines first and then places a blast on each segment.
 */
#include "game/mini_bosses/mb9/MB9_Director.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/ParticleSystem.h"
#include "game/combat/area/FlameParticles.h"
#include "game/combat/core/GameLayer.h"
#include "game/combat/core/Obj_Collider.h"
#include "game/enemies/bosses/Boss_Appear.h"
#include "game/enemies/looks/DeathListener.h"
#include "game/foundation/pool/PoolingManager.h"
#include "game/mini_bosses/frame/MiniBossBridge.h"
#include "game/records/enemies/Enemy_Get_Datas.h"

using engine::Vector2;

void MB9_Director::Awake() {
  // Its one destroyed callback, for every life of the pooled object.
  HookDeathListener(*this, &MB9_Director::OnDestroyed);
}

void MB9_Director::Appear(std::function<void()> appeared) {
  // Set before StartAttack, because flame hits use this stored value for the whole life instead of
  // working it out per hit.
  damager = Damager(Enemy_Get_Datas::GetDamagePowered(damage));
  const engine::Transform* segments = parent ? &parent->transform() : nullptr;
  const int count = segments ? segments->childCount() : 0;
  listDst.assign(static_cast<std::size_t>(count), 0);
  // Children at local y 0, 2 and 5 under a scale of 1.5 give spacings of 3 and 4.5, and the last
  // entry stays 0. Children must be ordered by rising y, as a spacing of zero or less releases the
  // next segment on the first step.
  for (int i = 1; i < count; ++i)
    listDst[static_cast<std::size_t>(i - 1)] =
        (segments->GetChild(i)->localPosition().y - segments->GetChild(i - 1)->localPosition().y) *
        segments->localScale().y;
  MiniBossDirector::Appear(std::move(appeared));
  StartAttack();
}

void MB9_Director::WireBridge() {
  // The clip's end event raises isAnimationEnded, the flag handed to PlayClip for the Appear clip.
  if (animEvents) animEvents->onAnimationEndedEvent = [this] { OnAnimationEndedEvent(); };
}

void MB9_Director::StartAttack() {
  if (gameObject().activeInHierarchy() && flameParticle) flameParticle->Play(true);
  // The object is pooled and appears again, so the listener is added once. A second one would deal
  // the damage twice per touch.
  if (flameParticles && !flameHeard_) {
    flameParticles->collisionCallback.AddListener(*this, [this](engine::GameObject& touched) { OnFlameHit(touched); });
    flameHeard_ = true;
  }
}

void MB9_Director::StopAttack() {
  if (gameObject().activeInHierarchy() && flameParticle) flameParticle->Stop(true);
}

void MB9_Director::OnFlameHit(engine::GameObject& touched) { Obj_Collider::Damage(&touched, damager); }

engine::Routine MB9_Director::WarningBossAppear() {
  co_await Warn();
  Boss_Appear::PlayBossMusic();
  co_await PlayClip(animatorParent.get(), "Appear", isAnimationEnded);
  // Switched off before the segments start to move, so that the clip and the routines do not both
  // write their positions.
  if (animatorParent) animatorParent->SetEnabled(false);
  float z = GameLayer::layerBoss;
  allMoveCoroutines.clear();
  for (std::size_t i = 0; i < listChilds.size(); ++i) {
    // The flag is shared because the segment's routine keeps its callback and goes on calling it
    // after this loop has moved on to the next segment.
    auto released = std::make_shared<bool>(false);
    const float spacing = i < listDst.size() ? listDst[i] : 0;
    allMoveCoroutines.push_back(StartRoutine(DelayMove(listChilds[i], spacing, z, [released] { *released = true; })));
    z += kDepthStep;
    engine::WaitUntil next{[released] { return *released; }};
    co_await next;
  }
}

bool MB9_Director::TurnAngle(Vector2 from, Vector2 to, float& angle) {
  const Vector2 v = from - to;
  // Without movement there is no direction. The angle is left untouched and Place keeps the
  // segment's old rotation.
  if (v.sqrMagnitude() < 1e-10f) return false;
  // The vector points backwards along the motion, and acos gives only 0 to 180, so the sign comes
  // from the y values below. Moving straight down gives 90 - 90 = 0, and moving right gives 180 -
  // 90 = 90. The clamp keeps rounding from pushing the ratio outside the range acos accepts.
  float a = std::acos(std::clamp(v.x / v.magnitude(), -1.f, 1.f)) * 180 / static_cast<float>(M_PI);
  if (from.y < to.y) a = -a;
  angle = a - 90;
  return true;
}

void MB9_Director::Place(engine::GameObject& segment, Vector2 point, float zPos) const {
  engine::Transform& at = segment.transform();
  float angle = 0;
  // The turn has to come before the move, since it is worked out from the position the segment is
  // about to leave.
  if (TurnAngle({at.position().x, at.position().y}, point, angle))
    at.SetRotation(engine::Quaternion::Euler({0, 0, angle}));
  at.SetPosition({point.x, point.y, zPos});
}

void MB9_Director::SwitchGuns(const engine::GameObject& segment, float distance, std::size_t& startIndex,
                              std::size_t& endIndex) const {
  const auto setGuns = [this](bool active) {
    for (const auto& gun : goGun)
      if (gun) gun->SetActive(active);
  };
  // The index moves on after each switch, so a distance acts once per lap. With starts at 5 and
  // 20, the guns go on at the first step past 5, and the entry for 20 is then waited for. The
  // indexes belong to the calling segment's routine, so the two segments do not disturb each
  // other.
  if (listChilds.size() > 1 && &segment == listChilds[1].get() && startIndex < dstPointStartEvents.size() &&
      dstPointStartEvents[startIndex] <= distance) {
    setGuns(true);
    ++startIndex;
  } else if (listChilds.size() > 4 && &segment == listChilds[4].get() && endIndex < dstPointEndedEvents.size() &&
             dstPointEndedEvents[endIndex] <= distance) {
    setGuns(false);
    ++endIndex;
  }
}

engine::Routine MB9_Director::DelayMove(engine::Ref<engine::GameObject> objMove, float delay, float zPos,
                                        std::function<void()> callback) {
  if (!objMove) co_return;
  float d = 0;
  for (bool entered = false; !entered;) {
    d += speed * engine::Time::deltaTime();
    // At speed 8 a spacing of 2 releases the next segment after about a quarter of a second. The
    // call repeats on later frames of the entry, so the callback must bear being run many times.
    if (d >= delay && callback) callback();
    const Vector2 point = pathCreatorAppear.GetPointAtDistance(d, EndOfPathInstruction::Stop);
    entered = d >= pathCreatorAppear.length();
    Place(*objMove, point, zPos);
    co_await engine::NextFrame{};
  }
  // The lap counts from 0, so the entry path should end where the loop begins or the segment
  // jumps.
  d = 0;
  std::size_t startIndex = 0, endIndex = 0;
  for (;;) {
    d += speed * engine::Time::deltaTime();
    if (d >= pathCreator.length()) {
      // The overshoot is kept, so 50.1 on a loop of 50 becomes 0.1 and the gaps hold lap after
      // lap. One subtraction is enough as long as a frame's step is shorter than the loop. The
      // indexes restart so the gun distances act again.
      d -= pathCreator.length();
      startIndex = endIndex = 0;
    }
    const Vector2 point = pathCreator.GetPointAtDistance(d, EndOfPathInstruction::Loop);
    SwitchGuns(*objMove, d, startIndex, endIndex);
    Place(*objMove, point, zPos);
    co_await engine::NextFrame{};
  }
}

void MB9_Director::OnDestroyed() {
  // The routines stop first, so no segment is moved on after its blast has been placed.
  StopAllRoutines();
  StopAttack();
  for (const auto& segment : listChilds) {
    if (!segment) continue;
    if (engine::GameObject* blast = PoolingManager::GetObject(kSegmentBlast)) {
      blast->transform().SetPosition(segment->transform().position());
      blast->SetActive(true);
    }
  }
}
