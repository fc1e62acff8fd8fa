/*
 * Drives the ship's clips from two sides that meet in `mixing` and `currentAnim`. The routine
 * ResetState times the holds and starts the changes of form, while OnClipComplete reacts when a
 * one-off clip ends and starts the idle loop that follows it. The end of `appear` starts the
 * cycle, and the button restarts it from the super form.
 */
#include "game/ui/effects/DemoPlayer.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/foundation/audio/AudioManager.h"

namespace {

constexpr float kHoldSeconds = 5;

}  // namespace

void DemoPlayer::Start() {
  skeleton->state().OnComplete(*this, [this](const engine::anim::TrackEntry& entry) { OnClipComplete(entry); });
}

void DemoPlayer::OnEnable() {
  // Stays false until the appearance has finished and ResetState takes its first pass, which keeps
  // the button without effect until then.
  appeared = false;
  StartRoutine(ActiveExitButton());
}

engine::Routine DemoPlayer::ActiveExitButton() {
  co_await engine::WaitForEndOfFrame{};
  PlayOnce(appear);
}

void DemoPlayer::OnClipComplete(const engine::anim::TrackEntry& entry) {
  const std::string& clip = entry.animation;
  if (clip == appear) {
    currentAnim = appear;
    RestartCycle(false);
  } else if (clip == mixToNormal) {
    currentAnim = mixToNormal;
    Loop(idleNormal);
    // Releases the WaitUntil in ResetState, so the hold there starts now.
    mixing = true;
  } else if (clip == mixToSuper) {
    currentAnim = mixToSuper;
    Loop(idleSuper);
    mixing = true;
  }
}

void DemoPlayer::OnPressedButtonPlaySuper() {
  if (!appeared) return;
  Morvix::AudioManager::PlayOneShot(AllClipName::Sfx_Transform8, 1);
  RestartCycle(true);
}

engine::Routine DemoPlayer::ResetState(bool super) {
  bool turn = super;
  for (;;) {
    if (!appeared) {
      appeared = true;
      currentAnim = idleNormal;
      Loop(idleNormal);
      // Flipped here and again after the hold, so after an appearance `turn` is false at the next
      // pass and the first change is mixToSuper.
      turn = !turn;
      mixing = true;
    } else if (super) {
      super = false;
      // A change to super that is already playing is left to finish; OnClipComplete then starts
      // the idle loop.
      if (currentAnim != idleSuper && currentAnim != mixToSuper) {
        mixing = true;
        Loop(idleSuper);
      }
    } else {
      currentAnim = turn ? mixToNormal : mixToSuper;
      PlayOnce(currentAnim);
      mixing = false;
      // The 5 s count from the end of the change, not from its start.
      co_await engine::WaitUntil{[this] { return mixing; }};
    }
    co_await engine::WaitForSeconds{kHoldSeconds};
    turn = !turn;
  }
}

engine::Routine DemoPlayer::PointRandom(int index) {
  // Looked up once, before the loop: parentPoints needs a child at `index` that has a child of its
  // own.
  engine::GameObject& point = parentPoints->GetChild(index)->GetChild(0)->gameObject();
  for (;;) {
    co_await engine::WaitForSeconds{engine::Random::Global().Range(0.f, 1.74f)};
    point.SetActive(true);
    co_await engine::WaitForSeconds{1};
    point.SetActive(false);
  }
}

void DemoPlayer::RestartCycle(bool super) {
  // Without this two cycles would run side by side and set clips over each other.
  if (linhancut) StopRoutine(linhancut);
  linhancut = StartRoutine(ResetState(super));
}

void DemoPlayer::Loop(const std::string& clip) { skeleton->state().SetAnimation(0, clip, true); }

void DemoPlayer::PlayOnce(const std::string& clip) { skeleton->state().SetAnimation(0, clip, false); }
