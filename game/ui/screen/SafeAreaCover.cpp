/*
 * Places the assigned covers once, in Start, so a later screen change does not move them.
 */
#include "game/ui/screen/SafeAreaCover.h"

#include "engine/core/Transform.h"
#include "game/ui/screen/SafeArea.h"

void SafeAreaCover::Start() {
  if (top) top->SetPosition({0, SafeArea::top(), top->position().z});
  if (bot) bot->SetPosition({0, SafeArea::bot(), bot->position().z});
}
