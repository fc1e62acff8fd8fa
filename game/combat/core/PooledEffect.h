#pragma once
// Shows the pooled effect of pool id `id` at `at`; nothing for an id without a template.
#include "engine/core/Math.h"

void ShowPooledEffect(int id, engine::Vector3 at);
