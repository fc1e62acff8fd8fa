/*
 * Feeds each frame's duration into the smoothed time and shows its text, sized anew from the
 * current screen on every update.
 */
#include "game/devtools/overlays/FPSDisplay.h"

#include "engine/core/World.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/TextLabel.h"
#include "game/devtools/overlays/ScreenText.h"

void FPSDisplay::Awake() { label_ = &devtools::MakeScreenLabel(transform(), "FPS", engine::Color(0, 0, 0.5f, 1)); }

void FPSDisplay::Update() {
  // Added before the label check, so the average keeps running without a label.
  frameTime_.Add(world().time().unscaledDeltaTime());
  if (!label_) return;
  const engine::ScreenSettings& screen = engine::RenderWorld::Of(world()).screen();
  const auto w = static_cast<float>(screen.width), h = static_cast<float>(screen.height);
  label_->SetText(frameTime_.Text());
  // On a screen 1080 high the box is 21.6 high and the font 54.
  devtools::PlaceOnScreen(*label_, {0, 0, w, h * 2 / 100}, h * 5 / 100);
}
