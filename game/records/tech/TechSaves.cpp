/*
 * Reads and writes the lab's numbers straight through the player preferences, with no range check
 * or try-out rule; a value not yet saved reads as 0.
 */
#include "game/records/tech/TechSaves.h"

#include <string>

#include "game/foundation/store/PlayerPreferences.h"

namespace {
// These keys are the save format: renaming one would make existing progress read as 0.
std::string Points(int i) { return "PlayerStatPoints" + std::to_string(i); }
std::string Level(int i) { return "PlayerStatLevel" + std::to_string(i); }
constexpr const char* kLabLevel = "TECHLAB_LV";
}  // namespace

namespace TechSaves {
int GetTechStatPoints(int i) { return PlayerPreferences::GetInt(Points(i), 0); }
void SetTechStatPoints(int i, int points) { PlayerPreferences::SetInt(Points(i), points); }
int GetTechStatLevel(int i) { return PlayerPreferences::GetInt(Level(i), 0); }
void SetTechStatLevel(int i, int level) { PlayerPreferences::SetInt(Level(i), level); }
int GetTechLabLevel() { return PlayerPreferences::GetInt(kLabLevel, 0); }
void SetTechLabLevel(int level) { PlayerPreferences::SetInt(kLabLevel, level); }
}  // namespace TechSaves
