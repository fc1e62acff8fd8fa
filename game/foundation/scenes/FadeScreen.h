#pragma once
// The one full-screen cover, kept across scene changes. Leaving a scene fades the cover in,
// shows the loading screen under it and runs the caller's callback (usually a scene load);
// the next scene fades the cover in and out again to reveal itself. While the cover works a
// full-screen collider catches every touch.
//
//   if (FadeScreen* fade = FadeScreen::instance())
//     fade->FadeOut([] { ScenesManager::LoadScene(ScenesManager::Scene::Game); }, false);
//   else
//     ScenesManager::LoadScene(ScenesManager::Scene::Game);
//
// A new fade stops the running one and its callback is dropped, with one exception: a
// fade-in asked for while a fade-out is still on its way waits for that fade-out to finish,
// so the scene change the fade-out carries always happens.
#include <functional>
#include <optional>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"

class FadeScreen : public engine::Component {
 public:
  using Callback = std::function<void()>;

  // The one fader, or nullptr.
  static FadeScreen* instance();

  engine::Ref<engine::SpriteRenderer> fadeRenderer;  // the cover; only its alpha changes
  engine::Ref<engine::Collider2D> col2d;             // enabled while a fade blocks touches
  const engine::Template* prefabLoading = nullptr;   // the loading screen

  // Blocks touches and covers the screen. Normal mode then shows the loading screen under
  // the cover and clears the cover again; plain mode (`isDarkNight`) only darkens. Then
  // runs `callback`; touches stay blocked until the next FadeIn ends.
  void FadeOut(Callback callback, bool isDarkNight);
  // Blocks touches, hides the loading screen under the cover and clears the cover, then runs
  // `callback` and unblocks touches.
  void FadeIn(Callback callback, bool isDarkNight);
  // Shows the loading screen at once, made from prefabLoading on first use.
  void InstanLoad();

  engine::GameObject* loadingScreen() const { return obj_.get(); }

  void Awake() override;
  void OnDisable() override;

 private:
  struct QueuedFadeIn {
    Callback callback;
    bool isDarkNight;
  };

  void StartFade(float alphaFrom, float alphaTo, Callback callback, bool isDarkNight);
  engine::Routine FadeTo(float alphaFrom, float alphaTo, Callback callback, bool isDarkNight);
  bool FadeOutPending() const;
  void FinishFadeOut(const Callback& callback);
  void SetBlocking(bool blocking);
  float Alpha() const;
  void SetAlpha(float alpha);
  // One frame's step of the cover towards `target`, at 3 alpha units per real second.
  float StepTowards(float alpha, float target) const;

  engine::Ref<engine::GameObject> obj_;
  engine::Ref<engine::Transform> traCamera_;  // the loading screen's camera
  engine::RoutineHandle fadeCoroutine_;
  bool fadingOut_ = false;                    // the running fade is a fade-out
  std::optional<QueuedFadeIn> queuedFadeIn_;  // asked for while the fade-out runs
};
