/*
 * Brings an object to the start of a path, then moves it along. OnEnable starts the Approach
 * routine, which ends in SetPathFollower; until that fills path, Update does nothing.
 */
#include "game/combat/area/MoveToPath.h"

#include "engine/core/World.h"
#include "game/combat/core/GameLayer.h"
#include "game/foundation/paths/PathCreator.h"

namespace {
SampledPath Sample(const PathCreator& creator) { return SampledPath::Of(creator.path, MoveToPath::kPathSpacing); }
}  // namespace

void MoveToPath::OnEnable() {
  // Emptied first, or Update would pull a reused object along its last path while Approach moves
  // it.
  path = SampledPath();
  if (pathCre) StartRoutine(Approach());
}

engine::Routine MoveToPath::Approach() {
  const engine::Vector2 start = Sample(*pathCre).GetPointAtDistance(0, EndOfPathInstruction::Loop);
  const engine::Vector3 target{start.x, start.y, GameLayer::layerEnemy};
  // Measures x and y only, so a remaining difference in z does not prolong the approach.
  while (engine::Vector2::Distance(engine::Vector2(transform().position()), start) > kArrived) {
    transform().SetPosition(
        engine::Vector3::MoveTowards(transform().position(), target, speed * engine::Time::deltaTime()));
    co_await engine::NextFrame{};
  }
  // Tested again because the path object may have gone during the frames spent approaching.
  if (pathCre) SetPathFollower(*pathCre);
}

void MoveToPath::SetPathFollower(PathCreator& pathCreator) {
  dstTravelled = 0;
  path = Sample(pathCreator);
  const engine::Vector2 first = path.GetPointAtDistance(0, endOfPathInstruction);
  transform().SetPosition({first.x, first.y, transform().position().z});
}

void MoveToPath::Update() {
  if (path.empty()) return;
  dstTravelled += speed * engine::Time::deltaTime();
  const engine::Vector2 at = path.GetPointAtDistance(dstTravelled, endOfPathInstruction);
  transform().SetPosition({at.x, at.y, GameLayer::layerBullet});
}
