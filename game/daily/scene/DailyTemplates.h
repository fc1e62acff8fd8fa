#pragma once
// The daily boards' templates, the pooled banner, message and marker they take, and the daily
// resets these boards own.
#include <string_view>

inline constexpr std::string_view kGiftLoginTemplate = "Boards/Board_GiftLogin";
inline constexpr std::string_view kQuestTemplate = "Boards/Board_Quest";
inline constexpr std::string_view kQuestRewardsTemplate = "Boards/Board_QuestRewards";
inline constexpr std::string_view kVipTemplate = "Boards/Board_Vip";

void RegisterDailyTemplates();
// The daily reset's steps of the log-in gift board, the VIP board and the quests, and the quest
// badge's video readiness.
void FillDailySteps();

void RegisterLoginTemplate();
void RegisterQuestTemplates();
void RegisterVipHolidayTemplates();
