// The display's health bar with its number, hit flash and low-health glow, the full-screen
// damage alert, the row of power-level points, and abilities dropped during play.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/foundation/events/EventDispatcherExtension.h"
#include "game/records/ships/Player_Get_Datas.h"
#include "game/ship_weapons/core/Player_Attack.h"
#include "game/stage/datas/GP_Datas.h"
#include "game/stage/datas/RunShip.h"
#include "game/stage/display/DisplayTexts.h"
#include "game/stage/display/GP_Display.h"

namespace Astrapod::Gameplay {
namespace {

constexpr float kFlashInset = 0.19f;  // the flash sits this far inside the bar's end
constexpr float kFlashTime = 0.4f;    // game seconds the flash stays after the last loss
constexpr float kBarSlideSpeed = 6;   // units per real second
// Counted in game seconds, unlike the slide before it, which uses real time.
constexpr float kBarFillDelay = 0.2f;
constexpr float kPointDelay = 0.1f;
constexpr int kAbilityBurstAttack = 11;
constexpr int kAbilityFullHeal = 0, kAbilityOverdrive = 1, kAbilityTwoOverdrives = 2, kAbilityThreeLevels = 3;
constexpr int kAbilityOnePoint = 12, kAbilityTwoPoints = 13;
constexpr int kLevelsOfAbilityThree = 3;

// An index past the last child is ignored, so callers may pass a point count larger than the row
// holds. A negative index is not caught; the callers here count up from 0.
void SetPointShown(engine::Transform& parent, int index, bool shown) {
  if (index < parent.childCount()) parent.GetChild(index)->gameObject().SetActive(shown);
}

}  // namespace

// ---- the bar ----

void GP_Display::SetBarWidth(float width) {
  if (hpRenderer) hpRenderer->SetSize({width, hpBarSize.y});
}

// The raw share and the clamped one serve different ends: the clamped share sizes the bar, while
// the raw one decides the glow. With 30 of 120 health the share is 0.25, so the bar gets a quarter
// of hpBarSize.x.
void GP_Display::SetHealthBar(float _crtHp) {
  const float full = Player_Get_Datas::GetStartHp();
  const float share = _crtHp / full;
  const float shown = engine::Mathf::Clamp01(share);
  // At zero health the share is no longer above 0, so the glow goes out instead of staying on
  // under an empty bar.
  if (hpLowFxActive) hpLowFxActive->SetActive(share > 0 && shown <= DisplayTexts::kLowHealthShare);
  // The old width must be read before SetBarWidth overwrites it. The flash fires only when the bar
  // gets shorter, so healing or an unchanged value does not trigger it.
  const float oldWidth = hpRenderer ? hpRenderer->size().x : 0;
  SetBarWidth(shown * hpBarSize.x);
  if (hpRenderer && hpRenderer->size().x < oldWidth) ActiveHitEffect();
  if (textHp) textHp->SetText(DisplayTexts::Health(_crtHp, full));
}

void GP_Display::OnUpdateHp(float health) { SetHealthBar(health); }

void GP_Display::ActiveHitEffect() {
  if (!hpHitFxActive) return;
  engine::Transform& flash = hpHitFxActive->transform();
  const engine::Vector3 at = flash.position();
  // The width is added to the bar's x to find its right end, which treats x as the left end.
  // SetHealthBar has already resized the bar, so the flash lands at the new end, not the old one.
  const float barX = hpRenderer ? hpRenderer->transform().position().x : at.x;
  const float barWidth = hpRenderer ? hpRenderer->size().x : 0;
  flash.SetPosition({barX + barWidth - kFlashInset, at.y, at.z});
  hpHitFxActive->gameObject().SetActive(true);
  hpHitFxActive->SetTrigger("Hit");
  // A hit during a running flash cancels the pending hide and starts a fresh one. Without this,
  // the first hit's timer would cut the second flash short.
  if (offHit) StopRoutine(offHit);
  offHit = StartRoutine(HideHitAfterDelay());
}

engine::Routine GP_Display::HideHitAfterDelay() {
  co_await engine::WaitForSeconds{kFlashTime};
  // The handle is cleared before the routine ends, so the next hit does not try to stop a routine
  // that has already finished.
  offHit = {};
  OffHitEffect();
}

void GP_Display::OffHitEffect() {
  if (hpHitFxActive) hpHitFxActive->gameObject().SetActive(false);
}

// ---- the damage alert ----

void GP_Display::OnPlayerTakeDamage() {
  if (!alertScreenAnimator) return;
  const engine::anim::AnimatorStateInfo state = alertScreenAnimator->GetCurrentAnimatorStateInfo(0);
  // Repeated hits while the alert is playing are dropped, so no trigger is queued to replay it
  // afterwards. From the "fade" state a different trigger is used than from the remaining states.
  if (state.IsName("alert")) return;
  alertScreenAnimator->SetTrigger(state.IsName("fade") ? "Fade" : "Alert");
}

void GP_Display::OnTakeDamage() { OnPlayerTakeDamage(); }

// ---- power level ----

void GP_Display::UpLevel(int lv) {
  if (!parentPointLv) return;
  for (int i = parentPointLv->childCount() - 1; i >= 0; --i) {
    engine::Transform* point = parentPointLv->GetChild(i);
    // The first child of a point is its lit mark; the point object itself is shown or hidden
    // separately by SetPointShown. With lv 2, the marks of points 0 and 1 are on and the rest off.
    if (point->childCount() > 0) point->GetChild(0)->gameObject().SetActive(i < lv);
  }
}

void GP_Display::OnUpdateLevel(int level) {
  // The level is kept because OnGetItemLvUp uses it to pick the landing point and to ignore
  // pick-ups at the maximum.
  points = level;
  UpLevel(points);
}

void GP_Display::ShowPointsAvailable() {
  if (!parentPointLv) return;
  const int available = Player_Get_Datas::GetMaxPowerUpPoints();
  for (int i = 0; i < parentPointLv->childCount(); ++i) SetPointShown(*parentPointLv, i, i < available);
}

// ---- the opening ----

engine::Routine GP_Display::ShowHpBar() {
  const float full = Player_Get_Datas::GetStartHp();
  if (textHp) textHp->SetText("");
  SetBarWidth(0);
  if (parentPointLv)
    for (int i = 0; i < parentPointLv->childCount(); ++i) SetPointShown(*parentPointLv, i, false);

  // MoveTowards stops exactly on its target, so the exact comparison does end the loop. Unscaled
  // time keeps the slide at the same pace when the game's time scale changes.
  while (parentHp && parentHp->localPosition() != engine::Vector3::zero()) {
    parentHp->SetLocalPosition(engine::Vector3::MoveTowards(parentHp->localPosition(), engine::Vector3::zero(),
                                                            kBarSlideSpeed * engine::Time::unscaledDeltaTime()));
    co_await engine::NextFrame{};
  }
  co_await engine::WaitForSeconds{kBarFillDelay};

  float share = 0;
  while (share < 1) {
    // The share grows by 1 per game second, so the fill takes about one second at any health. With
    // 120 full health, the label reads 60 at share 0.5.
    share = engine::Mathf::MoveTowards(share, 1, engine::Time::deltaTime());
    SetBarWidth(hpBarSize.x * share);
    if (textHp) textHp->SetText(std::to_string(engine::Mathf::RoundToInt(full * share)));
    co_await engine::NextFrame{};
  }

  const int available = Player_Get_Datas::GetMaxPowerUpPoints();
  for (int i = 0; i < available; ++i) {
    co_await engine::WaitForSeconds{kPointDelay};
    if (parentPointLv) SetPointShown(*parentPointLv, i, true);
  }
}

// ---- dropped abilities ----

void GP_Display::OnGetDropAbility(int index) {
  if (index == kAbilityBurstAttack && burstAtkEffect) burstAtkEffect->Play();
  switch (index) {
    case kAbilityFullHeal:
      if (IHealth* health = RunShip::Health()) health->GainHealth(health->GetStartHealth());
      break;
    case kAbilityOverdrive:
    case kAbilityTwoOverdrives:
      EventDispatcherExtension::PostEvent(*this, EventID::OnPlayerAddOverdrive, index == kAbilityOverdrive ? 1 : 2);
      break;
    case kAbilityThreeLevels:
      // The level is read again on each round, so level-ups stop once the maximum is reached. The
      // level event is still posted on all three rounds, even when no level was gained.
      for (int i = 0; i < kLevelsOfAbilityThree; ++i) {
        Player_Attack* weapon = RunShip::Weapon();
        if (weapon && RunShip::Level() < Player_Attack::maxLv()) weapon->LevelUp();
        EventDispatcherExtension::PostEvent(*this, EventID::OnPlayerUpdateLevel, RunShip::Level());
      }
      break;
    default: break;
  }
  // The index is recorded whether or not the switch handled it, so abilities without an immediate
  // effect here are listed too.
  GP_Datas::allAbilities().push_back(index);
  if (index == kAbilityOnePoint || index == kAbilityTwoPoints) ShowPointsAvailable();
}

}  // namespace Astrapod::Gameplay
