/*
 * Moves a menu tab between its chosen and unchosen looks, and switches its lock look. SetButton
 * records the choice, resizes the touch area at once and starts Glide, which builds one Channel
 * per animated value and advances them together. `isChoose` links the parts: Glide takes its
 * targets from it and SetFocus uses it to keep the dot off the chosen tab.
 */
#include "game/ui/buttons/Button_Menu.h"

#include <cmath>
#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/foundation/helpers/MyLib.h"

namespace {

constexpr int kGlideFrames = 6;

// One value that glides to its target in equal steps, written through `apply`.
struct Channel {
  float current;
  float target;
  std::function<void(float)> apply;
  // Computed from the two members declared above it, so their order matters. A tab going from 0 to
  // 4.2 moves 0.7 a frame; a value already at its target gets step 0.
  float step = std::fabs(target - current) / kGlideFrames;
};

}  // namespace

void Button_Menu::SetButton(int /*_index*/, bool _isChoose, float _scaleX, float _posX, float _posXLine) {
  // Must be set before Glide starts, because the routine picks its targets from it.
  isChoose = _isChoose;
  box->SetSize({_scaleX, box->size().y});
  // Two glides running together would pull the same values toward different targets.
  StopAllRoutines();
  StartRoutine(Glide(_scaleX, _posX, _posXLine));
  SetFocus(false);
}

engine::Routine Button_Menu::Glide(float scaleX, float posX, float posXLine) {
  // Start values are read from the scene, so a glide that replaces another continues from where it
  // stopped.
  std::vector<Channel> channels = {
      {transform().localPosition().x, posX,
       [this](float x) {
         transform().SetLocalPosition({x, 0, 0});
       }},
      {parentScale->localScale().x, isChoose ? scaleMax : scaleMin,
       [this](float s) {
         parentScale->SetLocalScale({s, s, 1});
       }},
      {parentScale->localPosition().y, isChoose ? yIconMax : yIconMin,
       [this](float y) {
         const engine::Vector3 p = parentScale->localPosition();
         parentScale->SetLocalPosition({p.x, y, p.z});
       }},
      {textMove->localPosition().y, isChoose ? yTextMax : yTextMin,
       [this](float y) {
         const engine::Vector3 p = textMove->localPosition();
         textMove->SetLocalPosition({p.x, y, p.z});
       }},
      {lightRenderer->color().a, isChoose ? 1.f : 0.f,
       [this](float a) { MyLib::FadeOpacity(lightRenderer->gameObject(), a); }},
      {lightRenderer->size().x, scaleX,
       [this](float w) {
         lightRenderer->SetSize({w, lightRenderer->size().y});
       }},
  };
  if (line)
    channels.push_back({line->localPosition().x, posXLine, [this](float x) { line->SetLocalPosition({x, 0, 0}); }});

  for (int frame = 0; frame < kGlideFrames; ++frame) {
    // No wait before the first step, so six steps need only five frame changes.
    if (frame > 0) co_await engine::NextFrame{};
    for (Channel& channel : channels) {
      // A value that starts at its target is not written at all.
      if (channel.step <= 0) continue;
      channel.current = engine::Mathf::MoveTowards(channel.current, channel.target, channel.step);
      channel.apply(channel.current);
    }
  }
}

void Button_Menu::SetFocus(bool _focus) { dotFocus->SetActive(_focus && !isChoose); }

void Button_Menu::LockButton() { SetLocked(true); }

void Button_Menu::Unlock() { SetLocked(false); }

void Button_Menu::SetLocked(bool locked) {
  isLocked = locked;
  lockObject->SetActive(locked);
  const float grey = locked ? 1.f : 0.f;
  // The badge is greyed only if the lock object has a renderer.
  if (auto* badge = lockObject->GetComponent<engine::SpriteRenderer>())
    badge->material().SetFloat(engine::Material::kEffectAmount, grey);
  iconRenderer->material().SetFloat(engine::Material::kEffectAmount, grey);
}
