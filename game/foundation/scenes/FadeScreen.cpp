/*
 * Fades the screen out and in with a coroutine and shows or hides a loading screen while the
 * picture is covered. FadeOut and FadeIn both go through StartFade, which lets one fade run at a
 * time. A FadeIn asked for during a fade-out is queued and started by FinishFadeOut. The collider
 * is switched on when a fade is asked for and off once a fade-in has finished, so it stays on
 * between the two.
 */
#include "game/foundation/scenes/FadeScreen.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/foundation/debug/RunState.h"

namespace {

// A full change from 0 to 1 takes a third of a second.
constexpr float kAlphaPerSecond = 3;
constexpr float kLoadingScreenSwapWait = 0.01f;  // real seconds around hiding the loading screen

struct FaderSlot {
  engine::Ref<FadeScreen> fader;
};

engine::Ref<FadeScreen>& Fader() { return foundation::RunState<FaderSlot>().fader; }

}  // namespace

FadeScreen* FadeScreen::instance() { return Fader().get(); }

void FadeScreen::Awake() {
  // The first fader survives scene changes, so one that comes with a later scene removes itself.
  if (Fader() && Fader() != this) {
    engine::Destroy(gameObject());
    return;
  }
  Fader() = this;
  engine::DontDestroyOnLoad(gameObject());
}

void FadeScreen::OnDisable() {
  // The running fade ended with the object; nothing is on its way any more.
  fadingOut_ = false;
  queuedFadeIn_.reset();
}

void FadeScreen::FadeOut(Callback callback, bool isDarkNight) {
  SetBlocking(true);
  queuedFadeIn_.reset();
  StartFade(
      0, 1, [this, callback = std::move(callback)] { FinishFadeOut(callback); }, isDarkNight);
  // Set after StartFade, which clears the flag for whichever fade it starts.
  fadingOut_ = true;
}

void FadeScreen::FadeIn(Callback callback, bool isDarkNight) {
  SetBlocking(true);
  if (FadeOutPending()) {
    // One request fits the queue: a later FadeIn replaces an earlier one, whose callback is then
    // not run.
    queuedFadeIn_ = QueuedFadeIn{std::move(callback), isDarkNight};
    return;
  }
  StartFade(
      1, 0,
      [this, callback = std::move(callback)] {
        if (callback) callback();
        SetBlocking(false);
      },
      isDarkNight);
}

void FadeScreen::FinishFadeOut(const Callback& callback) {
  // Cleared before the callback, so that a FadeIn called from it is not queued behind a fade-out
  // that has ended.
  fadingOut_ = false;
  if (callback) callback();
  // The queue is emptied before the call, so the request can't be started twice.
  if (std::optional<QueuedFadeIn> next = std::exchange(queuedFadeIn_, std::nullopt))
    FadeIn(std::move(next->callback), next->isDarkNight);
}

// The flag alone is not enough: if the routine was stopped, nothing would ever start a queued
// fade-in.
bool FadeScreen::FadeOutPending() const { return fadingOut_ && world().routines().IsRunning(fadeCoroutine_); }

// Makes the loading screen on first use and only reactivates it later. Its first child is
// remembered as the camera transform that FadeTo moves in and out of it.
void FadeScreen::InstanLoad() {
  if (!obj_) {
    if (!prefabLoading) return;
    obj_ = engine::Instantiate(*prefabLoading, &transform());
    if (!obj_) return;
    engine::Transform& screen = obj_->transform();
    traCamera_ = screen.childCount() > 0 ? screen.GetChild(0) : nullptr;
  } else {
    obj_->SetActive(true);
  }
  obj_->transform().SetParent(&transform(), false);
  obj_->transform().SetLocalPosition({0, 0, 2});
}

void FadeScreen::StartFade(float alphaFrom, float alphaTo, Callback callback, bool isDarkNight) {
  // A fade cut short here does not reach its callback, which runs at the end of FadeTo.
  if (fadeCoroutine_) StopRoutine(fadeCoroutine_);
  fadingOut_ = false;
  fadeCoroutine_ = StartRoutine(FadeTo(alphaFrom, alphaTo, std::move(callback), isDarkNight));
}

// Plain mode goes straight from alphaFrom to alphaTo. The other mode covers the screen, swaps the
// loading screen and uncovers it again, so it ends at alpha 0 in both directions, and alphaTo only
// decides whether the loading screen is hidden or shown.
engine::Routine FadeScreen::FadeTo(float alphaFrom, float alphaTo, Callback callback, bool isDarkNight) {
  float a = Alpha();
  if (isDarkNight) {
    // Plain mode: the loading screen stays hidden, its camera out of it.
    if (obj_) {
      if (traCamera_ && traCamera_->IsChildOf(obj_->transform())) traCamera_->SetParent(obj_->transform().parent());
      obj_->SetActive(false);
    }
    // The exact comparison ends because MoveTowards lands on the target instead of overshooting
    // it.
    for (float value = alphaFrom; value != alphaTo;) {
      value = StepTowards(value, alphaTo);
      SetAlpha(value);
      co_await engine::NextFrame{};
    }
    if (callback) callback();
    co_return;
  }

  if (obj_ && traCamera_ && !traCamera_->IsChildOf(obj_->transform())) traCamera_->SetParent(&obj_->transform());
  // Starts from the present alpha, so taking over from an interrupted fade makes no jump.
  while (a != 1) {
    a = StepTowards(a, 1);
    SetAlpha(a);
    co_await engine::NextFrame{};
  }
  if (alphaTo <= 0.5f) {
    co_await engine::WaitForSecondsRealtime{kLoadingScreenSwapWait};
    if (obj_) obj_->SetActive(false);
    co_await engine::WaitForSecondsRealtime{kLoadingScreenSwapWait};
  } else {
    InstanLoad();
  }
  while (a != 0) {
    a = StepTowards(a, 0);
    SetAlpha(a);
    co_await engine::NextFrame{};
  }
  if (callback) callback();
}

// Uses unscaled time, so fades go on while the game's time is stopped. A frame of 0.02 s moves
// alpha by 0.06.
float FadeScreen::StepTowards(float alpha, float target) const {
  return engine::Mathf::MoveTowards(alpha, target, kAlphaPerSecond * engine::Time::unscaledDeltaTime());
}

void FadeScreen::SetBlocking(bool blocking) {
  if (col2d) col2d->SetEnabled(blocking);
}

float FadeScreen::Alpha() const { return fadeRenderer ? fadeRenderer->color().a : 0.f; }

void FadeScreen::SetAlpha(float alpha) {
  if (!fadeRenderer) return;
  engine::Color color = fadeRenderer->color();
  color.a = alpha;
  fadeRenderer->SetColor(color);
}
