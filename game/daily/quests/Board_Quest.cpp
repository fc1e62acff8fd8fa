/*
 * Quest progress is kept as integers in PlayerPreferences, so it outlives any board. A quest id
 * has a value, a check index that counts the steps reached and a collect index that counts the
 * steps paid, and the check index never falls below the collect index when a step is collected. A
 * report changes the value, refreshes an open board, then raises the check index and shows a
 * banner for a newly reached step. Resets put these numbers back to zero. The badge test reads the
 * same numbers together with box cooldowns and key counts.
 */
#include "game/daily/quests/Board_Quest.h"

#include <algorithm>

#include "game/foundation/debug/LogText.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/foundation/store/ProgressHooks.h"
#include "game/foundation/time/MyLibrary.h"
#include "game/foundation/time/Network.h"
#include "game/records/maps/Board_Maps.h"
#include "game/stage_content/tables/Stage_Datas.h"

using Morvix::Utility::FormatText;

namespace {

constexpr int kGemsQuest = 7;
constexpr int kFightBossQuest = 6;
constexpr int kChallangeQuest = 8;
constexpr const char* kTimeDailyQuest = "TimeDailyQuest";

std::string Key(const char* prefix, int id) { return prefix + std::to_string(id); }

void InstallProgressHooks(ProgressHooks& hooks) {
  hooks.GetTotalGemSpend = &Board_Quest::TotalGemSpend;
  hooks.SetTotalGemSpend = &Board_Quest::SetTotalGemSpend;
  hooks.OnUpdateQuestValue = &Board_Quest::OnUpdateQuestValue;
}
// The flag exists for its initialiser: it registers the hooks during static initialisation, before
// any code here is called by name.
[[maybe_unused]] const bool kProgressHooks = ProgressHooks::AddOwner(&InstallProgressHooks);

void RefreshBoard() {
  // The function is empty while no board is active, and calling an empty std::function throws.
  if (Board_Quest::instance) Board_Quest::instance();
}

}  // namespace

int Board_Quest::KeyCount(int kind) {
  return kind == 0 ? GameDatas::KeyCount0() : kind == 1 ? GameDatas::KeyCount1() : GameDatas::KeyCount2();
}

void Board_Quest::SetKeyCount(int kind, int value) {
  if (kind == 0) GameDatas::SetKeyCount0(value);
  if (kind == 1) GameDatas::SetKeyCount1(value);
  if (kind == 2) GameDatas::SetKeyCount2(value);
}

int Board_Quest::TotalGemSpend() { return PlayerPreferences::GetInt("TotalGemSpend", 0); }
void Board_Quest::SetTotalGemSpend(int value) { PlayerPreferences::SetInt("TotalGemSpend", value); }
bool Board_Quest::IsFirstResetQuest() { return PlayerPreferences::GetInt("IsFirstOpenQuest", 0) == 1; }
void Board_Quest::SetIsFirstResetQuest(bool value) { PlayerPreferences::SetInt("IsFirstOpenQuest", value ? 1 : 0); }

int Board_Quest::GetQuestValue(int id) { return PlayerPreferences::GetInt(Key("Quest_Value_Key", id), 0); }
void Board_Quest::SetQuestValue(int id, int value) { PlayerPreferences::SetInt(Key("Quest_Value_Key", id), value); }
int Board_Quest::GetQuestCheckCollectIndex(int id) {
  return PlayerPreferences::GetInt(Key("Quest_Check_Collect_Index", id), 0);
}
void Board_Quest::SetQuestCheckCollectIndex(int id, int value) {
  PlayerPreferences::SetInt(Key("Quest_Check_Collect_Index", id), value);
}
int Board_Quest::GetQuestCollectIndex(int id) { return PlayerPreferences::GetInt(Key("Quest_Collect_Index", id), 0); }
void Board_Quest::SetQuestCollectIndex(int id, int value) {
  PlayerPreferences::SetInt(Key("Quest_Collect_Index", id), value);
  // A paid step counts as reached, so a later report does not announce it again.
  if (GetQuestCheckCollectIndex(id) < value) SetQuestCheckCollectIndex(id, value);
}

int Board_Quest::GetQuestMaxValue(int id) {
  const auto& steps = allQuestMaxValues[static_cast<std::size_t>(id)];
  // Once every step is collected the index equals the step count, so it is held on the last step:
  // targets {2, 5} with index 2 read entry 1, which is 5.
  return steps[static_cast<std::size_t>(std::min(GetQuestCollectIndex(id), StepCount(id) - 1))];
}

Bonus_Quest Board_Quest::GetBonusQuest(int id) {
  const auto& steps = allQuestBonus[static_cast<std::size_t>(id)];
  return steps[static_cast<std::size_t>(std::min(GetQuestCollectIndex(id), StepCount(id) - 1))];
}

void Board_Quest::OnUpdateQuestValue(int quest, int value) {
  if (!IsFirstResetQuest()) {
    SetIsFirstResetQuest(true);
    MyLibrary::SetTimeNowLocalTime(kTimeDailyQuest);
  }
  // Gem spending arrives as a running total and replaces the value; other reports are amounts to
  // add. Adding totals of 100 and then 350 would give 450 instead of 350.
  SetQuestValue(quest, quest == kGemsQuest ? value : GetQuestValue(quest) + value);
  RefreshBoard();
  const int stored = GetQuestValue(quest);
  const auto& targets = allQuestMaxValues[static_cast<std::size_t>(quest)];
  // Starting at the check index keeps announced steps quiet. With targets {2, 5}, a first report
  // of 5 passes both steps, leaves the index at 2 and shows two banners.
  for (int step = GetQuestCheckCollectIndex(quest); step < StepCount(quest); ++step) {
    if (stored < targets[static_cast<std::size_t>(step)]) continue;
    SetQuestCheckCollectIndex(quest, GetQuestCheckCollectIndex(quest) + 1);
    // Quest 0 is credited by the daily reset itself, so it gets no banner.
    if (quest != 0) ShowStepBanner(quest, step);
  }
}

void Board_Quest::ClearQuests(int firstId) {
  for (int id = firstId; id < QuestCount; ++id) {
    SetQuestCheckCollectIndex(id, 0);
    PlayerPreferences::SetInt(Key("Quest_Collect_Index", id), 0);
    SetQuestValue(id, 0);
  }
  // The all-clear id lies outside the loop's range and is cleared here, which also turns a paid
  // mark of -1 back to 0.
  PlayerPreferences::SetInt(Key("Quest_Collect_Index", ClearAllId), 0);
  SetQuestValue(ClearAllId, 0);
  // The running total must go with the gem quest's value, or the next spending would report the
  // old total again.
  SetTotalGemSpend(0);
}

void Board_Quest::ResetDailyQuest(bool newDay) {
  if (!IsFirstResetQuest()) SetIsFirstResetQuest(true);
  MyLibrary::SetTimeNowLocalTime(kTimeDailyQuest);
  // A reset within the day starts at quest 1 and so keeps the log-in credit.
  ClearQuests(newDay ? 0 : 1);
  // The credit has to follow the clearing, which would otherwise wipe it. The value 1 meets quest
  // 0's only target.
  if (newDay) OnUpdateQuestValue(0, 1);
  RefreshBoard();
}

void Board_Quest::ClearDatas() {
  ResetDailyQuest(false);
  // Saving the present moment restarts the cooldown of each box.
  for (int box = 0; box < static_cast<int>(AllTimeAds.size()); ++box) MyLibrary::UpdateSystemTimeSaved(BoxTimeKey(box));
}

bool Board_Quest::ResetOnNewDay() {
  if (!MyLibrary::IsNewDayLocalTime(kTimeDailyQuest)) return false;
  if (!IsFirstResetQuest()) SetIsFirstResetQuest(true);
  ClearQuests(0);
  RefreshBoard();
  return true;
}

std::string Board_Quest::GetQuestName(int id) { return language::LanguageManager::GetText(Key("txt_quest_name_", id)); }

std::string Board_Quest::GetQuestInfo(int id, int step) {
  using language::LanguageManager;
  const std::string info = LanguageManager::GetText(Key("txt_quest_info_", id));
  const int target = allQuestMaxValues[static_cast<std::size_t>(id)][static_cast<std::size_t>(step)];
  switch (id) {
    case 0: return info;
    case 5:
    case 6:
    case 7:
    // These texts hold a placeholder for the target, so a translation can put the number where its
    // grammar needs it.
    case 8: return FormatText(info, {std::to_string(target)});
    default:
      return info + " " + std::to_string(target) + " " +
             LanguageManager::GetText(target > 1 ? "txt_times" : "txt_time");
  }
}

bool Board_Quest::IsQuestOpen(int id) {
  // The comparison is strict: a target equal to the unlock stage still leaves the quest closed.
  if (id == kFightBossQuest) return Stage_Datas::StageTarget() > Board_Maps::unlockFightBoss;
  if (id == kChallangeQuest) return Stage_Datas::StageTarget() > Board_Maps::unlockChallenge;
  return true;
}

int Board_Quest::getQuestActiveCount() {
  // Locked quests are left out, so the all-clear can be reached without them: with both closed it
  // needs 8.
  return QuestCount - (IsQuestOpen(kFightBossQuest) ? 0 : 1) - (IsQuestOpen(kChallangeQuest) ? 0 : 1);
}

bool Board_Quest::IsTimeAdsReady(int box) {
  const double elapsed = MyLibrary::GetTotalSecondsTravelTime(BoxTimeKey(box));
  // An elapsed time of -1 means no saved moment. Box 2 then begins its wait of 691200 seconds, or
  // eight days, where the other boxes are ready at once.
  if (box == 2 && elapsed == -1) {
    MyLibrary::UpdateSystemTimeSaved(BoxTimeKey(box));
    return false;
  }
  return elapsed == -1 || elapsed >= AllTimeAds[static_cast<std::size_t>(box)];
}

bool Board_Quest::IsFocus() {
  for (const int quest : listQuestIndexs) {
    const int max = GetQuestMaxValue(quest);
    // A fully collected quest still reads its last target as met, so the collect index must be
    // compared as well to keep the badge off.
    if (std::min(GetQuestValue(quest), max) == max && IsQuestOpen(quest) &&
        GetQuestCollectIndex(quest) < StepCount(quest))
      return true;
  }
  if (Network::InternetAccess() && isRewardedVideoReady && isRewardedVideoReady())
    for (int box = 0; box < 3; ++box)
      if (IsTimeAdsReady(box)) return true;
  for (int kind = 0; kind < 3; ++kind)
    if (KeyCount(kind) >= BoxKeyCost[static_cast<std::size_t>(kind)]) return true;
  return false;
}
