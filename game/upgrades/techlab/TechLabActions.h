#pragma once
// What the tech lab's buttons do: buying a point of a basic stat or a talent for coins up to
// the lab's cap (a basic stat opens an ability every ten points), raising the lab with gems
// once the stars reach its need, the full-upgrade grant, and the texts of the lab display and
// its upgrade dialog. Each spends only when the whole step goes through and tells the
// counters through `GRUpdate`.
#include <string>

namespace TechLabActions {

inline constexpr int kBasicStats = 5;
inline constexpr int kDefaultBasicStat = 2;   // "TECH_STATBASIC_CURRENT"
inline constexpr int kDefaultTalentStat = 6;  // "TECH_STATTALENT_CURRENT"

enum class Outcome {
  Bought,
  AtCap,           // the lab holds the stat back: the lab-upgrade dialog opens instead
  NotEnoughCoins,  // the no-coins notice
  ClosedByVip      // a talent the VIP level does not open yet
};

struct PointResult {
  Outcome outcome = Outcome::Bought;
  // The ability index that this point opened (its notice shows), -1 for none.
  int newAbility = -1;
};

// The points a stat may rise to at the current lab level.
int PointsCap();
// One point of basic stat 0..4 (its unlock price while locked: the point unlocks it). In
// tutorial step 2 the first point is granted even without enough coins.
PointResult BuyBasicPoint(int stat, bool backHome);
// One point of talent stat 5..11.
PointResult BuyTalentPoint(int stat, bool backHome);

// Gems reach the lab's price and the stars its need.
bool CanUpgradeLab();
// Raises the lab by one for gems when `CanUpgradeLab`; false (nothing spent) otherwise.
bool UpgradeLab(bool backHome);
// The full-upgrade offer's grant: the lab one level up (never past the top) and every basic
// stat at that level's cap with the ability levels its points give.
void FullUpgradeGrant(bool backHome);
// Some talent open by VIP can take a point the coins pay for.
bool IsCanUpgradeTalent();

// The stored selection of each tab; a value naming no row reads as the default row.
int SelectedBasicStat();
void SetSelectedBasicStat(int stat);
int SelectedTalentStat();
void SetSelectedTalentStat(int stat);
// "NewAbilityTechLab" + stat: 1 while a new ability of the stat is not seen yet.
bool HasNewAbility(int stat);
void SetNewAbility(int stat, bool value);

// The lab display: "label: <color>level/35</color>", the star text and the bar's fill (0..1).
std::string LabLevelText();
std::string StarProgressText();
float StarProgress();

// The lab-upgrade dialog's texts at the current lab level.
struct DialogTexts {
  bool atCap = false;
  std::string notice, description, condition, cost;
  float titleHeight = 1;
};
DialogTexts LabDialog();

}  // namespace TechLabActions
