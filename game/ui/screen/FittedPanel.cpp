/*
 * Applies the height a derived panel worked out to its sprite and box together.
 */
#include "game/ui/screen/FittedPanel.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/ui/screen/ScreenFit.h"

void FittedPanel::FitHeight(float height) { screen_fit::FitHeight(objectScale.get(), boxScale.get(), height); }
