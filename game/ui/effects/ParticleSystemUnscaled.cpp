/*
 * Start looks up the particle system once; Update copies the flag every frame, so later changes
 * take effect.
 */
#include "game/ui/effects/ParticleSystemUnscaled.h"

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"

void ParticleSystemUnscaled::Start() { ps = GetComponent<engine::ParticleSystem>(); }

void ParticleSystemUnscaled::Update() { ps->main().useUnscaledTime = useUnscaledTime; }
