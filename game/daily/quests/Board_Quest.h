#pragma once
// The daily quests: ten quests of one or two steps each, reported from all over the game
// through OnUpdateQuestValue whether the quest board is open or not, paid in keys of three
// kinds on the quest board, and reset at local midnight. This room also holds the key boxes'
// tables and their free-opening cooldown. The quest board itself is Board_QuestView
// (game/daily/quest_board). Main thread only.
#include <array>
#include <functional>
#include <string>
#include <vector>

// The keys of kinds 0, 1 and 2 that one quest step pays.
class Bonus_Quest {
 public:
  constexpr Bonus_Quest(int k0, int k1, int k2) : key0(k0), key1(k1), key2(k2) {}
  int key0;
  int key1;
  int key2;
  int Key(int kind) const { return kind == 0 ? key0 : kind == 1 ? key1 : key2; }
};

class Board_Quest {
 public:
  static constexpr int QuestCount = 10;
  // The all-clear counter's id: quests whose last step was collected today; -1 once paid.
  static constexpr int ClearAllId = 999;
  // Display order on the board.
  static constexpr std::array<int, QuestCount> listQuestIndexs = {0, 1, 2, 3, 9, 5, 6, 8, 4, 7};
  // Step targets and step rewards, by quest id.
  static inline const std::array<std::vector<int>, QuestCount> allQuestMaxValues = {
      {{1}, {2, 5}, {2, 5}, {2, 5}, {3, 5}, {2, 5}, {1}, {300}, {2}, {2, 5}}};
  static inline const std::array<std::vector<Bonus_Quest>, QuestCount> allQuestBonus = {{{{5, 1, 0}},
                                                                                         {{5, 0, 0}, {6, 2, 0}},
                                                                                         {{5, 0, 0}, {5, 2, 0}},
                                                                                         {{5, 0, 0}, {6, 3, 0}},
                                                                                         {{5, 3, 0}, {0, 0, 2}},
                                                                                         {{5, 0, 0}, {0, 3, 1}},
                                                                                         {{6, 2, 0}},
                                                                                         {{0, 6, 3}},
                                                                                         {{5, 0, 0}},
                                                                                         {{5, 0, 0}, {6, 3, 0}}}};
  static constexpr Bonus_Quest bonusClearAllQuests{0, 0, 10};

  // Key boxes, by box type 0 to 2: keys that open a box, gems per missing key, rewards drawn
  // per opening, and the free opening's cooldown in seconds.
  static constexpr std::array<int, 3> BoxKeyCost = {30, 30, 30};
  static constexpr std::array<int, 3> KeyPrices = {6, 20, 100};
  static constexpr std::array<int, 3> NumberRewards = {5, 6, 9};
  static constexpr std::array<double, 3> AllTimeAds = {18000, 259200, 691200};

  // Step banners now showing, and the depth of the last one placed.
  static inline int countFx = 0;
  static inline float zMax = 0;
  // Whether a rewarded video is ready, for the badge: the ad caller's answer, given by the
  // daily boards' scene set-up (the ad caller lies above the start-up rooms that reach the quests).
  static inline std::function<bool()> isRewardedVideoReady;
  // The open quest board's refresh; empty while the board is not active.
  static inline std::function<void()> instance;

  // ---- progress ----
  static void OnUpdateQuestValue(int quest, int value);
  static void ResetDailyQuest(bool newDay);
  static void ClearDatas();
  // The quest board's own midnight check on "TimeDailyQuest": clears all ten quests, without
  // the log-in credit; true when it did.
  static bool ResetOnNewDay();
  static bool IsFocus();

  // The wallet's keys of kind 0, 1 or 2.
  static int KeyCount(int kind);
  static void SetKeyCount(int kind, int value);

  static int TotalGemSpend();
  static void SetTotalGemSpend(int value);
  static bool IsFirstResetQuest();
  static void SetIsFirstResetQuest(bool value);

  static int GetQuestValue(int id);
  static void SetQuestValue(int id, int value);
  static int GetQuestCheckCollectIndex(int id);
  static void SetQuestCheckCollectIndex(int id, int value);
  static int GetQuestCollectIndex(int id);
  // Also raises the check index to the value when it is below.
  static void SetQuestCollectIndex(int id, int value);

  static int StepCount(int id) { return static_cast<int>(allQuestMaxValues[static_cast<std::size_t>(id)].size()); }
  // The target and the reward of the current step: min(collect index, steps - 1).
  static int GetQuestMaxValue(int id);
  static Bonus_Quest GetBonusQuest(int id);

  static std::string GetQuestName(int id);
  static std::string GetQuestInfo(int id, int step);

  // The boss fight's and the challenge's quests are open only past their unlock stages.
  static bool IsQuestOpen(int id);
  static int getQuestActiveCount();

  // The key box's free opening is off cooldown; box 2's first look starts its cooldown.
  static bool IsTimeAdsReady(int box);
  static std::string BoxTimeKey(int box) { return "TIME_OPEN_BOX" + std::to_string(box); }

 private:
  static void ClearQuests(int firstId);
  static void ShowStepBanner(int quest, int step);
};
