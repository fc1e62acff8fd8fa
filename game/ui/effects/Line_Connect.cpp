/*
 * Reads both world positions afresh on every Update; all three references must be set.
 */
#include "game/ui/effects/Line_Connect.h"

#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"

void Line_Connect::Update() {
  lineRenderer->SetPosition(0, pointA->position());
  lineRenderer->SetPosition(1, pointB->position());
}
