/*
 * Builds a placeholder ad from ordinary game objects and counts it down in real time. Present
 * creates the object tree and fills playing_, Step takes time off it and looks for a press on the
 * close button, and Finish removes the tree and tells the caller how the ad ended. Whether
 * playing_ holds a value is what decides if an ad is on, so Step does nothing before Present or
 * after Finish.
 */
#include "engine/runtime/WindowAdScreen.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/InputState.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"

namespace engine {
namespace {

// Far from anything a scene places, so that only the ad's own camera sees it.
const Vector3 kPlace{10000, 0, 0};
constexpr float kHalfHeight = 10;     // world units from the centre to the top edge
constexpr float kCloseSize = 1.6f;    // the close button's side
constexpr float kCloseMargin = 0.6f;  // between the button and the screen's corner

float HalfWidth() { return kHalfHeight * static_cast<float>(Screen::width()) / static_cast<float>(Screen::height()); }

Vector3 CloseCentre() {
  return kPlace + Vector3(HalfWidth() - kCloseMargin - kCloseSize / 2, kHalfHeight - kCloseMargin - kCloseSize / 2, 0);
}

// Callers pass `at` with kPlace already added, although the parent stands there too: it is a world
// position, not an offset.
GameObject& Part(const std::string& name, Transform& parent, Vector3 at) {
  GameObject& part = GameObject::Create(name, &parent);
  part.transform().SetPosition(at);
  return part;
}

// Order 2 draws text over the close button's order 1, so the X shows on top of it.
TextLabel& Label(Transform& parent, const std::string& name, const std::string& text, Vector3 at, float size) {
  auto& label = Part(name, parent, at).AddComponent<TextLabel>(text);
  label.SetFontSize(size);
  label.SetAlignment(TextAlignment::Center);
  label.SetSortingOrder(2);
  return label;
}

// Rounds up, so 0.2 s left still reads "1 s"; the clamp keeps an overrun from showing a negative
// number.
std::string SecondsLeftText(double seconds) {
  return std::to_string(static_cast<int>(std::ceil(std::max(seconds, 0.0)))) + " s";
}

}  // namespace

WindowAdScreen::~WindowAdScreen() {
  // The world may already be gone; the placeholder goes with it.
  playing_.reset();
}

void WindowAdScreen::Present(AdFormat format, double seconds, Ended ended) {
  // The refused caller hears at once, before Present returns, and the ad already playing is left
  // alone.
  if (playing_) return ended(AdEnding::ClosedEarly);
  GameObject& root = GameObject::Create("Ad Screen");
  root.transform().SetPosition(kPlace);
  // A scene load must not remove the tree, since playing_ keeps raw pointers to the root and the
  // countdown.
  DontDestroyOnLoad(root);
  auto& camera = Part("Ad Camera", root.transform(), kPlace + Vector3(0, 0, -10)).AddComponent<Camera>();
  camera.SetOrthographicSize(kHalfHeight);
  camera.SetDepth(1000);  // over every camera of the game
  camera.SetClearFlags(CameraClearFlags::SolidColor);
  camera.SetBackgroundColor({0.05f, 0.05f, 0.08f, 1});
  const char* kind = format == AdFormat::Rewarded ? "Ad_RewardedVideo" : "Ad_Interstitial";
  auto& picture = Part(kind, root.transform(), kPlace).AddComponent<SpriteRenderer>(kind);
  // Covers 90% of the width and 80% of the height; the camera's background colour fills the rest.
  picture.SetSize({HalfWidth() * 2 * 0.9f, kHalfHeight * 2 * 0.8f});
  Label(root.transform(), "Ad Title", format == AdFormat::Rewarded ? "Rewarded video" : "Advertisement",
        kPlace + Vector3(0, 2, 0), 2);
  TextLabel& countdown = Label(root.transform(), "Ad Countdown", SecondsLeftText(seconds), kPlace, 3);
  auto& close = Part("Ad Close", root.transform(), CloseCentre()).AddComponent<SpriteRenderer>("Button_Close");
  close.SetSize({kCloseSize, kCloseSize});
  close.SetSortingOrder(1);
  Label(root.transform(), "Ad Close Mark", "X", CloseCentre(), 1.2f);
  playing_ = Playing{seconds, std::move(ended), &root, &countdown, false};
}

// Needs an ad playing: playing_ is read unchecked, and Step makes sure of it first.
bool WindowAdScreen::ClosePressed() const {
  const InputState& input = InputState::Of(world_);
  const Camera* camera = playing_->root->GetComponentInChildren<Camera>();
  if (!camera) return false;
  const auto hits = [&](Vector3 screen) {
    // The test is made in world units through the ad's own camera, within 0.8 of the centre on
    // both axes, edges included.
    const Vector3 at = camera->ScreenToWorldPoint(screen) - CloseCentre();
    return std::abs(at.x) <= kCloseSize / 2 && std::abs(at.y) <= kCloseSize / 2;
  };
  if (input.GetMouseButtonDown(0) && hits(input.mousePosition())) return true;
  for (int i = 0; i < input.touchCount(); ++i) {
    const Touch& touch = input.GetTouch(i);
    // Only a touch that begins on the button counts, not a finger that slides onto it.
    if (touch.phase == TouchPhase::Began && hits(Vector3(touch.position.x, touch.position.y, 0))) return true;
  }
  return false;
}

void WindowAdScreen::Step(double realSeconds) {
  if (!playing_) return;
  // The close button is looked at before the clock, so a press in the very step the time runs out
  // still ends the ad early.
  playing_->secondsLeft -= realSeconds;
  // The press that asked for the ad is not taken for one on its close button.
  if (playing_->drawn && ClosePressed()) return Finish(AdEnding::ClosedEarly);
  playing_->drawn = true;
  // Finish empties playing_, so the countdown may be touched only when the ad goes on.
  if (playing_->secondsLeft <= 0) return Finish(AdEnding::Completed);
  playing_->countdown->SetText(SecondsLeftText(playing_->secondsLeft));
}

void WindowAdScreen::Finish(AdEnding ending) {
  // The callback is moved out and playing_ emptied before the call, so the callback can present
  // another ad straight away.
  Ended ended = std::move(playing_->ended);
  Destroy(*playing_->root);
  playing_.reset();
  ended(ending);
}

}  // namespace engine
