#pragma once
// The visible half-height the stage lays itself out for: the main camera's orthographic
// size, capped at ObjectScaler::clampCamSize. The design half-height (9.6) without a camera.
float StageCamSize();
