/*
 * Moves the shine by writing one material value per frame from an endless routine. OnEnable makes
 * sure of the sprite's own material, sets the shine back to 0 and starts the routine afresh.
 */
#include "game/ui/effects/EffectGlow.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"

namespace {

constexpr float kStepPerFrame = 0.04f;

}  // namespace

void EffectGlow::OnEnable() {
  // Runs once per component; later activations reuse the stored material.
  if (!material) {
    auto* renderer = GetComponent<engine::SpriteRenderer>();
    renderer->material();  // the renderer's own copy from now on
    material = renderer->sharedMaterial();
  }
  material->SetFloat(engine::Material::kShineLocation, 0);
  // An earlier sweep left running would write the same value in turn with the new one.
  if (lightCoroutine) StopRoutine(lightCoroutine);
  lightCoroutine = StartRoutine(Sweep());
}

engine::Routine EffectGlow::Sweep() {
  for (;;) {
    float light = 0;
    co_await engine::WaitForSeconds{randomShine ? static_cast<float>(engine::Random::Global().Range(5, 10))
                                                : timeRepeat};
    // With a speedLight of 2 the step is 0.08, so 13 frames show 0 to 0.96. The step has to be
    // above 0 for the loop to end.
    while (light < 1) {
      material->SetFloat(engine::Material::kShineLocation, light);
      light += speedLight * kStepPerFrame;
      co_await engine::NextFrame{};
    }
    material->SetFloat(engine::Material::kShineLocation, 0);
    co_await engine::NextFrame{};
  }
}
