/*
 * Awake finds the trail renderer beside it, and OnDisable clears it.
 */
#include "game/ui/effects/TrailReset.h"

#include "engine/core/GameObject.h"
#include "engine/render/TrailRenderer.h"

void TrailReset::Awake() { trail = GetComponent<engine::TrailRenderer>(); }

void TrailReset::OnDisable() { trail->Clear(); }
