/*
 * Resamples the path of the PathCreator on the same object when enabled; without one, points keeps
 * its contents.
 */
#include "game/foundation/paths/PathPlacer.h"

#include "engine/core/GameObject.h"
#include "game/foundation/paths/PathCreator.h"

void PathPlacer::OnDrawGizmos() {
  if (!showGizmos) return;
  if (const PathCreator* creator = GetComponent<PathCreator>())
    points = creator->path.CalculateEvenlySpacedPoints(resolution);
}
