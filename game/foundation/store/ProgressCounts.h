#pragma once
// Sizes of tables owned by later subsystems that the stored formats here follow: the wallet's
// star count and the cloud-save key families run over them. Each is named as its owner names it.
#include <array>

namespace ProgressCounts {

inline constexpr int MAX_STAGE_INDEX = 49;  // Stage_Datas: main stages
inline constexpr int MAX_ZONE_INDEX = 4;    // Stage_Datas: zones
inline constexpr int CountDrones = 4;       // Drone_Get_Datas: drones 20001 up
inline constexpr int FirstDroneId = 20001;
inline constexpr int FirstShipId = 10001;
inline constexpr int CountShips = 22;       // Data_Players: the ship catalogue
inline constexpr int NumberTechStats = 12;  // Tech_Datas: basic stats 0 to 4, talents 5 to 11
inline constexpr int NumberItemNormal = 3;  // Board_Items: drop items 1 up
inline constexpr int NumberDroid = 3;       // Board_Items: droids 101 up
inline constexpr int FirstDroidId = 101;
inline constexpr int NumberChallanges = 4;   // Board_Challange
inline constexpr int NumberMissions = 5;     // Board_Challange
inline constexpr int QuestCount = 10;        // Board_Quest.listQuestIndexs
inline constexpr int BattlePassLevels = 30;  // Board_BattlePass.allLevelKillsCount
inline constexpr int LogInDays = 30;         // Board_GiftLogin.DayLogInCounts
inline constexpr int StartItems = 4;         // Stage_Datas: start items 0 to 3
inline constexpr std::array listVipPointNeeds{10, 55, 150, 350, 600, 1000, 3000};  // Board_Vip

}  // namespace ProgressCounts
