#pragma once
// The match display's template (countdown, the local lives, six ranking rows), which the
// stage's display instantiates on its match panel.
inline constexpr const char* kMatchDisplayTemplate = "Prefabs/Gameplay/GP_PVP";

void RegisterMatchDisplayTemplate();
