#pragma once
// The renderer values animation clips may drive, by the names clip data uses: a renderer's
// "enabled" (on at 0.5 and above), a sprite's or label's "color.r" .. "color.a", a sprite's
// "size.x" and "size.y", a line's or trail's "widthMultiplier", and a sprite's material
// values "material._White", "material._EffectAmount", "material._Fillpercentage",
// "material._Progress" and "material._ShineLocation" (on its own material).
namespace engine {

// Adds them to the animation properties; calling it again does nothing.
void RegisterAnimatedRenderProperties();

}  // namespace engine
