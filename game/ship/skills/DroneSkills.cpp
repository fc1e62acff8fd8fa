/*
 * Holds the fixed table of drone skills and looks up a drone's row. The three-value lists are
 * indexed by DroneSkillTier, and the lookup returns a copy, which a skill routine can keep for as
 * long as it runs.
 */
#include "game/ship/skills/DroneSkills.h"

#include <algorithm>

namespace {

using K = DroneSkillKind;

// The array size must match the number of rows, as a missing row would be filled with zeros and
// match drone 0. At rank 4, tier 2, drone 20005 fires five bullets of pool 86004 every 0.056 s.
// Rows with a zero interval must not reach DroneStream, which divides by it.
constexpr std::array<DroneSkill, 12> kSkills = {{
    {20001, K::ShipBarrels, {80053, 80086, 80087}, {0.08f, 0.06f, 0.04f}, {3, 3, 3}, {35, 36, 38}, 8, 10, true, false},
    {20002, K::ShieldShots, {0, 80016, 80107}, {2, 2, 2}, {1, 1, 1}, {25, 25, 25}, 5, 0, false, false, true},
    {20003, K::Rising, {80017, 80018, 80019}, {0.06f, 0.055f, 0.05f}, {1, 1, 1}, {19, 19, 19}, 5, 0, false, false},
    {20004, K::BeamRow, {99004, 99004, 99004}, {0, 0, 0}, {1, 1, 1}, {0, 0, 0}, 0, 0, false, false},
    {20005, K::Fan, {86002, 86003, 86004}, {0.056f, 0.056f, 0.056f}, {2, 4, 5}, {16, 16, 16}, 8, 60, true, false},
    {20007, K::HeldObject, {99006, 99007, 99008}, {0, 0, 0}, {1, 1, 1}, {0, 0, 0}, 0, 0, false, false, true},
    {20006, K::Shells, {86006, 86007, 86008}, {0.2f, 0.15f, 0.1f}, {1, 1, 1}, {16, 16, 16}, 0, 0, false, true},
    {20008, K::Explosions, {91015, 91016, 91017}, {0.1f, 0.1f, 0.1f}, {2, 4, 5}, {0, 0, 0}, 0, 0, false, true},
    {20009, K::SideLasers, {99012, 99012, 99012}, {0.35f, 0.35f, 0.35f}, {10, 12, 14}, {0, 0, 0}, 0, 0, false, true},
    {20010, K::BottomRow, {86014, 86015, 86016}, {0.0225f, 0.02f, 0.0175f}, {1, 1, 1}, {30, 30, 30}, 6, 0, false, true},
    {20011, K::Fan, {86018, 86019, 86020}, {0.04f, 0.04f, 0.04f}, {3, 4, 5}, {12, 12, 12}, 8, 80, true, false},
    {20012, K::HeldObject, {99013, 99014, 99015}, {0, 0, 0}, {1, 1, 1}, {0, 0, 0}, 0, 0, false, false},
}};

}  // namespace

// The rows are not in number order (20007 stands before 20006), so the search is linear.
std::optional<DroneSkill> DroneSkillOf(int drone) {
  const auto row =
      std::find_if(kSkills.begin(), kSkills.end(), [drone](const DroneSkill& s) { return s.drone == drone; });
  if (row == kSkills.end()) return std::nullopt;
  return *row;
}
