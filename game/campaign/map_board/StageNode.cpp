#include "game/campaign/map_board/StageNode.h"

#include <cmath>
#include <numbers>

namespace {

std::string Entry(const char* set, int entry) { return std::string(set) + "_" + std::to_string(entry); }

// A reached main node's picture: X, then S, then the plain reached one of its kind.
std::string Reached(const NodeStars& stars, int entry, const char* plain) {
  if (stars.count >= 15 && stars.x) return Entry("Stage_X", entry);
  if (stars.count >= 12 && stars.s) return Entry("Stage_S", entry);
  return Entry(plain, 1);
}

}  // namespace

StageType StageTypeOf(int index, bool isBranch) {
  if (isBranch) return StageType::Combat;
  if (index == 0 || index % 10 == 9) return StageType::Boss;
  if (index % 10 == 4) return StageType::MiniBoss;
  return StageType::Normal;
}

std::string StageLabel(StageType type, int index) {
  // A boss node says its number too: its picture alone does not tell which stage it is.
  if (type == StageType::Combat) return "E-" + std::to_string(index + 1);
  return std::to_string(index + 1);
}

std::string NodePicture(StageType type, const NodeStars& stars) {
  switch (type) {
    case StageType::Normal: return stars.reached ? Reached(stars, 0, "Stage_Normal") : Entry("Stage_Normal", 0);
    case StageType::MiniBoss:
    case StageType::Boss:
      if (!stars.reached) return Entry(type == StageType::Boss ? "Stage_Boss" : "Stage_MiniBoss", 0);
      return Reached(stars, 1, "Stage_MiniBoss");
    case StageType::Combat: return Entry("Stage_Combat", stars.reached ? 1 : 0);
  }
  return Entry("Stage_Normal", 0);
}

LinkPose LinkTowards(float fromX, float fromY, float toX, float toY) {
  constexpr float kLineLength = 0.64f;
  const float dx = toX - fromX, dy = toY - fromY;
  // The unsigned angle to +x, negative when the target lies lower.
  float angle = std::atan2(std::fabs(dy), dx) * 180.f / std::numbers::pi_v<float>;
  if (dy < 0) angle = -angle;
  return {angle - 90.f, std::hypot(dx, dy) / kLineLength};
}

bool IsLinkLit(int from, int stageTarget, int zoneUnlocked) {
  return from < stageTarget && from < zoneUnlocked * 10 + 9;
}
