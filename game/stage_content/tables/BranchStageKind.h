#pragma once
// What a branch stage plays follows from its index: the even stages are evade courses, the
// odd ones special enemies (1 mod 6), protect (3 mod 6) or help (5 mod 6). The values are the
// indices of the branch wave lists.
//
//   if (BranchStageKindOf(stage) == BranchStageKind::Help) supplies = ...;
enum class BranchStageKind { Evade = 0, SpecialEnemies = 1, Protect = 2, Help = 3 };

constexpr BranchStageKind BranchStageKindOf(int stageIndex) {
  if (stageIndex % 2 == 0) return BranchStageKind::Evade;
  if (stageIndex % 6 == 1) return BranchStageKind::SpecialEnemies;
  if (stageIndex % 6 == 3) return BranchStageKind::Protect;
  return BranchStageKind::Help;
}
