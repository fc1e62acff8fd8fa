#pragma once
// The visible play field as the bullets and guns test it.
namespace BulletScreen {

// The main camera's orthographic half-height; the design value 9.6 without a camera.
// Inside a physics step the main camera is looked up once per step, since every flying
// bullet asks; its size is read on every call.
float CameraHalfHeight();
// The y of the bottom edge of what the main camera shows, from a top edge at 9.6.
float LowestVisibleY();

}  // namespace BulletScreen
