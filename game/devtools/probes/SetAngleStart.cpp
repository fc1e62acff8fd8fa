/*
 * Sets world angles, not local ones, to zero whenever the component is enabled.
 */
#include "game/devtools/probes/SetAngleStart.h"

#include "engine/core/Transform.h"

void SetAngleStart::OnEnable() { transform().SetEulerAngles({0, 0, 0}); }
