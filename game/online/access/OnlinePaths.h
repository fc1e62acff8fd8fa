#pragma once
// Where the game's records live in the online database. Paths are built by concatenation;
// the fixed roots are shared by test and live builds, the ranking and arena roots have
// a twin of their own in a test build (company name "Test"). An id or code from outside
// (another player's row, a typed code) becomes part of a path only once it passes its check.
#include <string>

namespace OnlinePaths {

inline constexpr const char* kGameConfig = "GameConfig";
inline constexpr const char* kDataUsers = "Data-Users/";
inline constexpr const char* kBackupDatas = "BackupDatas/";
inline constexpr const char* kBanAccounts = "ban-accounts/";
inline constexpr const char* kReportAccounts = "report-accounts/";
inline constexpr const char* kGiftCode = "GiftCode/";

// True in a test build: the current run's company name is "Test".
bool IsTestBuild();

std::string CampaignRankRoot();  // "rank-datas/rank-campaign-public" or "-test"
std::string EndlessRankRoot();   // "rank-datas/rank-endless-public" or "-test"
std::string ObstacleRankRoot();  // "rank-datas/rank-obstacle-public" or "-test"
std::string ArenaRoot();         // "arena---datas" or "arena-test-datas"

// A sign-in user id, games-service id or device id: 1 to 128 of [A-Za-z0-9_-].
bool IsAccountKey(const std::string& id);
// A gift code as the tool makes them: 8 of [1-9A-Z].
bool IsGiftCode(const std::string& code);

}  // namespace OnlinePaths
