/*
 * Lets an animation clip write `alpha` through a property registered during static initialisation,
 * and puts that value on the line each frame. Red, green and blue are read back from the line's
 * start colour, so a colour change made there reaches the far end too.
 */
#include "game/ui/effects/AutoLaser.h"

#include "engine/anim/AnimatedProperty.h"
#include "engine/render/LineRenderer.h"

namespace {

// Laser clips fade the line through this value.
const bool kAlphaAnimated = (engine::anim::AnimatedProperty::Register<AutoLaser>(
                                 "AutoLaser", "alpha", [](AutoLaser& laser, float value) { laser.alpha = value; }),
                             true);

}  // namespace

void AutoLaser::Update() {
  engine::Color color = line->startColor();
  color.a = alpha;
  line->SetStartColor(color);
  line->SetEndColor(color);
}
