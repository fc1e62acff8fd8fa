#pragma once
// The short texts the ship shows over itself ("miss", the names of pick-ups): a pooled text
// effect whose first text label (hidden ones included) gets the localized text of `key`.
#include <string_view>

#include "engine/core/Math.h"

void ShowTextEffect(int poolId, engine::Vector3 at, std::string_view key);
