#pragma once
// The visible half-height the stage lays itself out for: the main camera's orthographic
// size, capped at ObjectScaler::clampCamSize. The design half-height without a camera.
inline constexpr float kStageDesignHalfHeight = 9.6f;
float StageCamSize();
