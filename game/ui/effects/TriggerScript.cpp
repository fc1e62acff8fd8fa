/*
 * Handles one trigger callback at a time: it takes the particles that entered and left, recolours
 * them and hands them back.
 */
#include "game/ui/effects/TriggerScript.h"

#include "engine/core/GameObject.h"

namespace {

using Type = engine::ParticleSystemTriggerEventType;

constexpr engine::Color kEntered = engine::Color::FromBytes(255, 0, 0, 255);
constexpr engine::Color kLeft = engine::Color::FromBytes(0, 255, 0, 255);

}  // namespace

void TriggerScript::OnEnable() { ps = GetComponent<engine::ParticleSystem>(); }

void TriggerScript::OnParticleTrigger() {
  ps->GetTriggerParticles(Type::Enter, enter);
  ps->GetTriggerParticles(Type::Exit, exit);
  for (auto& particle : enter) particle.color = kEntered;
  for (auto& particle : exit) particle.color = kLeft;
  // The colours were set on the lists' particles, so each list must be written back under its own
  // event type.
  ps->SetTriggerParticles(Type::Enter, enter);
  ps->SetTriggerParticles(Type::Exit, exit);
}
