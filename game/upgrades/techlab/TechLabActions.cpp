/*
 * Carries out tech lab purchases against the stored coins, gems, points and levels, and builds the
 * lab's texts from the same values. Both kinds of point purchase go through BuyPoint, which checks
 * the cap and the coins before it changes anything; the basic path then adds the ability and
 * tutorial steps, and the talent path puts the VIP gate in front. The lab level drives the rest,
 * since the point cap, the star need and the texts are worked out from it on each call. Coin and
 * gem changes are announced after they are stored.
 */
#include "game/upgrades/techlab/TechLabActions.h"

#include <algorithm>
#include <string>

#include "game/foundation/debug/LogText.h"
#include "game/foundation/events/EventDispatcher.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/foundation/store/ProgressHooks.h"
#include "game/foundation/store/TypeResource.h"
#include "game/records/analytics/GameAnalyser.h"
#include "game/records/home/Board_Home.h"
#include "game/records/tech/Tech_Datas.h"
#include "game/records/tech/Tech_Talent.h"
#include "game/stage/tutorials/GP_Tutorials.h"

using Astrapod::Gameplay::GP_Tutorials;
using language::LanguageManager;
using Morvix::Utility::FormatText;

namespace TechLabActions {

namespace {

constexpr int kPointsPerLevel = 10;
constexpr int kMaxAbilityLevel = 10;
// With a top lab level of 34 this is 10 * 34 + 10 = 350 points.
constexpr int kTopPoints = kPointsPerLevel * Tech_Datas::MAX_LV_TECHLAB + kPointsPerLevel;
// Lab levels are stored from 0 but shown from 1, so stored 34 appears as 35.
constexpr int kShownTop = Tech_Datas::MAX_LV_TECHLAB + 1;
constexpr int kBasicPointQuest = 3, kTalentPointQuest = 9;
constexpr int kFreePointStep = 2, kPointerStep = 3;
constexpr int kFirstTalent = Tech_Talent::startIndex, kLastTalent = kFirstTalent + 6;

void Tell(TypeResource resource) { Observer::EventDispatcher::Instance().PostEvent(EventID::GRUpdate, resource); }

// A locked stat costs its entry in the unlock table, and an unlocked one a price that depends on
// the points it already has.
int StatPrice(int stat) {
  return Tech_Datas::IsStatUnlocked(stat)
             ? Tech_Datas::GetTechStatUpgradePrice(stat, Tech_Datas::GetTechStatPoints(stat))
             : Tech_Datas::CostUnlockStats[static_cast<std::size_t>(stat)];
}

// The shared part of both tabs' purchase: the cap, the coins (the tutorial's first point is
// granted), the unlock, the quest step and the points.
Outcome BuyPoint(int stat, int quest, bool backHome) {
  const int points = Tech_Datas::GetTechStatPoints(stat);
  // The cap is tested before the coins, so a full stat reports AtCap even when the player could
  // not pay.
  if (points >= PointsCap()) return Outcome::AtCap;
  const int price = StatPrice(stat);
  const bool granted = GP_Tutorials::IndexTutorial() == kFreePointStep && points == 0;
  if (GameDatas::Coins() < price && !granted) return Outcome::NotEnoughCoins;
  // Only the granted point can cost more than the player has. It takes what is there and stops at
  // 0, so 100 coins become 0.
  GameDatas::SetCoins(std::max(GameDatas::Coins() - price, 0));
  Tell(TypeResource::Coins);
  // The price was read before this unlock. Afterwards StatPrice would give the upgrade price
  // instead.
  if (!Tech_Datas::IsStatUnlocked(stat)) Tech_Datas::UnlockStat(stat);
  ProgressHooks::Current().OnUpdateQuestValue(quest, 1);
  if (backHome) Board_Home::backFromUpdate() = true;
  Tech_Datas::SetTechStatPoints(stat, points + 1);
  return Outcome::Bought;
}

int StoredRow(const char* key, int fallback, int first, int last) {
  const int stat = PlayerPreferences::GetInt(key, fallback);
  // The range test keeps a stored number from naming a row of the other tab: 5 read as a basic
  // stat gives the default 2.
  return stat >= first && stat <= last ? stat : fallback;
}

void AfterLabRaised(int level, bool backHome) {
  if (backHome) Board_Home::backFromUpdate() = true;
  GameAnalyser::LogEventUpgradeTechLab(level);
}

}  // namespace

// Lab level 0 allows 10 points, level 1 allows 20 and level 34 allows 350.
int PointsCap() { return std::min(kPointsPerLevel * Tech_Datas::GetTechLabLevel() + kPointsPerLevel, kTopPoints); }

PointResult BuyBasicPoint(int stat, bool backHome) {
  PointResult result;
  const int ability = Tech_Datas::GetTechStatLevel(stat);
  result.outcome = BuyPoint(stat, kBasicPointQuest, backHome);
  if (result.outcome != Outcome::Bought) return result;
  // The points are read again after the purchase, so going from 9 to 10 triggers this. The result
  // carries the old level 0 as the ability's index, while the stored level becomes 1. Once ten
  // abilities are open, further tens add none.
  if (Tech_Datas::GetTechStatPoints(stat) % kPointsPerLevel == 0 && ability < kMaxAbilityLevel) {
    result.newAbility = ability;
    Tech_Datas::SetTechStatLevel(stat, ability + 1);
    SetNewAbility(stat, true);
  }
  if (GP_Tutorials::IndexTutorial() == kPointerStep) GP_Tutorials::SetIndexTutorial(kPointerStep + 1);
  return result;
}

PointResult BuyTalentPoint(int stat, bool backHome) {
  // The VIP gate comes first, so a closed talent costs nothing and does not count for the quest.
  if (!Tech_Talent::IsUnlocked(stat)) return {Outcome::ClosedByVip, -1};
  return {BuyPoint(stat, kTalentPointQuest, backHome), -1};
}

bool CanUpgradeLab() {
  return GameDatas::Gems() >= Tech_Datas::GetCostUpgrade() && GameDatas::StarCount() >= Tech_Datas::GetStarToUpgrade();
}

bool UpgradeLab(bool backHome) {
  if (!CanUpgradeLab()) return false;
  // The gems are taken before the level rises, so the price paid is the one CanUpgradeLab has just
  // checked.
  GameDatas::SetGems(GameDatas::Gems() - Tech_Datas::GetCostUpgrade());
  Tell(TypeResource::Gems);
  const int level = Tech_Datas::GetTechLabLevel() + 1;
  Tech_Datas::SetTechLabLevel(level);
  AfterLabRaised(level, backHome);
  return true;
}

void FullUpgradeGrant(bool backHome) {
  const int level = std::min(Tech_Datas::GetTechLabLevel() + 1, Tech_Datas::MAX_LV_TECHLAB);
  Tech_Datas::SetTechLabLevel(level);
  for (int stat = 0; stat < kBasicStats; ++stat) {
    // The points are written directly, with no coins, quest step or new-ability mark. Level 4
    // gives 50 points and ability 5; level 34 gives 350 points and ability 10.
    Tech_Datas::SetTechStatPoints(stat, kPointsPerLevel * level + kPointsPerLevel);
    Tech_Datas::SetTechStatLevel(stat, std::min(level + 1, kMaxAbilityLevel));
  }
  AfterLabRaised(level, backHome);
}

bool IsCanUpgradeTalent() {
  // One talent that passes all three tests is enough, so the loop stops at the first.
  for (int stat = kFirstTalent; stat <= kLastTalent; ++stat)
    if (Tech_Talent::IsUnlocked(stat) && Tech_Datas::GetTechStatPoints(stat) < PointsCap() &&
        GameDatas::Coins() >= StatPrice(stat))
      return true;
  return false;
}

int SelectedBasicStat() { return StoredRow("TECH_STATBASIC_CURRENT", kDefaultBasicStat, 0, kBasicStats - 1); }
void SetSelectedBasicStat(int stat) { PlayerPreferences::SetInt("TECH_STATBASIC_CURRENT", stat); }
int SelectedTalentStat() { return StoredRow("TECH_STATTALENT_CURRENT", kDefaultTalentStat, kFirstTalent, kLastTalent); }
void SetSelectedTalentStat(int stat) { PlayerPreferences::SetInt("TECH_STATTALENT_CURRENT", stat); }

bool HasNewAbility(int stat) { return PlayerPreferences::GetInt("NewAbilityTechLab" + std::to_string(stat), 0) == 1; }
void SetNewAbility(int stat, bool value) {
  PlayerPreferences::SetInt("NewAbilityTechLab" + std::to_string(stat), value ? 1 : 0);
}

std::string LabLevelText() {
  const std::string label = LanguageManager::GetText("txt_techlablvl");
  const int level = Tech_Datas::GetTechLabLevel();
  if (level >= Tech_Datas::MAX_LV_TECHLAB)
    return FormatText("{0}: <color=#FF9C1C>{1}</color>", {label, std::to_string(kShownTop)});
  return FormatText("{0}: <color=#FF9C1C>{1}/{2}</color>",
                    {label, std::to_string(level + 1), std::to_string(kShownTop)});
}

std::string StarProgressText() {
  // At the top there is no next star need to show, so the line is empty.
  if (Tech_Datas::GetTechLabLevel() >= Tech_Datas::MAX_LV_TECHLAB) return "";
  return FormatText("<sprite=3> {0}/{1}",
                    {std::to_string(GameDatas::StarCount()), std::to_string(Tech_Datas::GetStarToUpgrade())});
}

float StarProgress() {
  if (Tech_Datas::GetTechLabLevel() >= Tech_Datas::MAX_LV_TECHLAB) return 1;
  // The casts avoid integer division, which would turn 15 of 30 stars into 0 instead of 0.5. The
  // clamp holds 500 of 130 at a full bar.
  return std::clamp(static_cast<float>(GameDatas::StarCount()) / static_cast<float>(Tech_Datas::GetStarToUpgrade()),
                    0.f, 1.f);
}

DialogTexts LabDialog() {
  DialogTexts texts;
  const int level = Tech_Datas::GetTechLabLevel();
  // At the top only the notice is filled; description, condition and cost stay empty.
  if (level >= Tech_Datas::MAX_LV_TECHLAB) {
    texts.atCap = true;
    texts.notice = LanguageManager::GetText("txt_techpopupmaxlevel");
    return texts;
  }
  // The next level as shown is the stored one plus 2: stored 0 is shown as 1, and the dialog
  // offers 2.
  texts.notice =
      FormatText("{0} {1}", {LanguageManager::GetText("txt_techpopup_unlocklevel_desc"), std::to_string(level + 2)});
  constexpr int kStatLevelNotes = 9;
  // Stored levels 0 to 8 get a description and the taller title. From 9 on the description stays
  // empty and the height keeps its default 1.
  if (level < kStatLevelNotes) {
    const bool first = level == 0 || level == 1 || level == 3 || level == 5;
    texts.description =
        LanguageManager::GetText("txt_techpopup_unlockstatlevel_desc") + "\n" +
        LanguageManager::GetText(first ? "txt_techpopup_unlockstatlevel1" : "txt_techpopup_unlockstatlevel2");
    texts.titleHeight = 2.55f;
  }
  texts.condition = FormatText("{0}: <sprite=3> {1}/{2}", {LanguageManager::GetText("txt_techpopupcondition"),
                                                           std::to_string(GameDatas::StarCount()),
                                                           std::to_string(Tech_Datas::GetStarToUpgrade())});
  texts.cost = FormatText("<sprite=1> {0}", {std::to_string(Tech_Datas::GetCostUpgrade())});
  return texts;
}

}  // namespace TechLabActions
