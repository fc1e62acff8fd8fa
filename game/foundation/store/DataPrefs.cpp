/*
 * Builds the ordered key tables that a snapshot is gathered from. Apart from the configuration
 * switches, each getter fills a TableBuilder and moves out the one table it used. A default starts
 * as the fallback given here and passes through ProgressHooks, where the key's owner may replace
 * it; DataStruct::GetDatas then uses it only if the store lacks the key. The order of the calls is
 * the order of the keys in the snapshot's JSON, so moving a line changes the stored format.
 */
#include "game/foundation/store/DataPrefs.h"

#include <string>
#include <string_view>

#include "game/foundation/localization/LanguageManager.h"
#include "game/foundation/store/DataUser.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/ProgressCounts.h"
#include "game/foundation/store/ProgressHooks.h"
#include "game/foundation/time/MyLibrary.h"

namespace {

using namespace ProgressCounts;

const std::string kUnsetDate(MyLibrary::kTimeDefault);

// No separator is added, so a prefix brings its own if the stored key has one: "ItemCount" and 2
// give "ItemCount2", "ChallangeLevel_" and 0 give "ChallangeLevel_0".
std::string Key(std::string_view prefix, int i) { return std::string(prefix) + std::to_string(i); }
// Only the second index gets an underscore: "DROPITEMS_POINTS", 101 and 0 give
// "DROPITEMS_POINTS101_0".
std::string Key(std::string_view prefix, int i, int j) { return Key(prefix, i) + "_" + std::to_string(j); }

// Adds keys in order; the recorded default is what the key's owner reports now, else `fallback`.
class TableBuilder {
 public:
  void Int(const std::string& key, int fallback) { ints[key] = hooks.IntDefault(key, fallback); }
  // One fallback serves the whole list. A key with another default needs a call of its own at its
  // place in the order, which is why runs of zero keys are split up below.
  void Ints(std::initializer_list<const char*> keys, int fallback) {
    for (const char* key : keys) Int(key, fallback);
  }
  void Float(const std::string& key, float fallback) { floats[key] = hooks.FloatDefault(key, fallback); }
  void Text(const std::string& key, std::optional<std::string> fallback) {
    texts[key] = hooks.StringDefault(key, std::move(fallback));
  }

  // Bound when the builder is made, so one table takes all its defaults from the same hooks.
  const ProgressHooks& hooks = ProgressHooks::Current();
  IntTable ints;
  FloatTable floats;
  TextTable texts;
};

// Consecutive ids: with four drones and a first id of 20001 this gives 20001 to 20004.
std::vector<int> DroneIds() {
  std::vector<int> ids;
  for (int i = 0; i < CountDrones; ++i) ids.push_back(FirstDroneId + i);
  return ids;
}

// Shared by the player table and the large integer table, which both list the ItemCount keys and
// so must offer the same default.
int DefaultItemCount(int item) { return item == 2 ? 4 : 3; }

}  // namespace

// The fallbacks are the wallet's present values rather than constants, so on a device with nothing
// stored the record still shows what the game itself reports.
IntTable DataPrefs::GetDictionaryKeyIntResourceDatas() {
  TableBuilder t;
  t.Int("Gems", GameDatas::Gems());
  t.Int("GCoins", GameDatas::Coins());
  t.Int("OverDrive", GameDatas::OverDrive());
  t.Int("Energy", GameDatas::Energy());
  t.Int("StarCount", GameDatas::GetStarCount());
  t.Int("KeyCount0", GameDatas::KeyCount0());
  t.Int("KeyCount1", GameDatas::KeyCount1());
  t.Int("KeyCount2", GameDatas::KeyCount2());
  t.Int("WingCoins", GameDatas::WingCoins());
  t.Int("TimeRewards", GameDatas::TimeRewards());
  t.Int("VipPoints", GameDatas::VipPoints());
  // A member of a local object is not moved implicitly on return; without std::move the table
  // would be copied.
  return std::move(t.ints);
}

IntTable DataPrefs::GetDictionaryKeyIntPlayerDatas() {
  TableBuilder t;
  t.Int("IsFreeNextDay", 0);
  t.Int("IsPaidUser", 0);
  t.Int("ArenaMedal", GameDatas::ArenaMedal());
  t.Int("LogInDailyCount", 0);
  t.Ints({"FirstUnlockBattlePass", "IsFirstOpenQuest", "StageTarget", "ZoneUnlocked"}, 0);
  // Stored as the number of the enumerator, so renumbering the language enumeration would change
  // what existing records mean.
  t.Int("Language", static_cast<int>(language::LanguageManager::language()));
  t.Int("TUTORIAL", 0);
  t.Ints({"HAS_CHEAT_TIME", "RATE", "RATE_FAILED", "POP_RATE_COUNT", "VICTORY_COUNT", "FIRST_OPEN_GAME"}, 0);
  // GetDictionaryKeyInt lists these keys again. A restore writes that table after this one, so its
  // ItemCount values are the ones that stay.
  for (int i = 0; i < StartItems; ++i) t.Int(Key("ItemCount", i), DefaultItemCount(i));
  return std::move(t.ints);
}

IntTable DataPrefs::GetDictionaryKeyInt() {
  TableBuilder t;
  const ProgressHooks& hooks = t.hooks;
  // Read once because two separate loops below use the list, for the device keys and for the ship
  // keys; both then cover the same ships in the same order.
  const std::vector<int> shipIds = hooks.GetListAllIdPlayers();
  const int techStats = hooks.NumberTechStats();

  t.Int("CHANCE_SELECT_ABILITY", 3);
  t.Int("PREMIUM_VIDEO_COUNT", 0);
  t.Int("Compensation", GameDatas::Compensation());
  t.Ints({"COUNT_PENALTY", "COUNT_VIDEO_PENALTY"}, 0);
  t.Int("X_MISSION_UNLOCK", -1);
  t.Int("FIRST_OPEN_CAMPAIGN", 0);
  for (int i = 0; i < 3; ++i) t.Int(Key("SPEC_ACTIVE", i), -1);
  t.Ints({"COUNT_CHANGE_SPEED", "CountGetSpecIndexRandom"}, 0);
  t.Int("ShopDailyReset", 1);
  t.Int("CountVideo", 0);
  for (int i = 0; i < 3; ++i) t.Int(Key("DailyPackIndex", i), 0);
  t.Ints({"COUNT_VISIT_HOME", "ENDGAME_COUNT"}, 0);
  t.Int("AvatarId", DataUser::avatarId());
  t.Int("TotalGemSpend", hooks.GetTotalGemSpend());
  // Keeps the three keys of one quest together, so the order is value, collect index and check
  // index of quest 0, then those of quest 1.
  const auto questKeys = [&t](int quest) {
    for (const char* family : {"Quest_Value_Key", "Quest_Collect_Index", "Quest_Check_Collect_Index"})
      t.Int(Key(family, quest), 0);
  };
  for (int i = 0; i < QuestCount; ++i) questKeys(i);
  // Quest 999 lies outside the counted range and needs its own call; its keys come directly after
  // those of the last counted quest.
  questKeys(999);
  t.Ints({"IS_PAID_GEMPACK", "IsHasSalePacks"}, 0);
  t.Int("COUNT_ACTIVE_FIRST_PURCHASE", 1);
  t.Ints({"COUNT_CHECK_UPDATE", "IsFirstBuyWeekPack", "IsFirstPurchase", "ChallangeIndexExtraBonus"}, 0);
  // A challenge's level key is followed by its own missions before the next challenge starts:
  // "ChallangeLevel_0", "ChallangeMissionCompleted_0_0", "ChallangeMissionCompleted_0_1" and so
  // on.
  for (int i = 0; i < NumberChallanges; ++i) {
    t.Int(Key("ChallangeLevel_", i), 0);
    for (int j = 0; j < NumberMissions; ++j) t.Int(Key("ChallangeMissionCompleted_", i, j), 0);
  }
  t.Ints({"CountPurchaseXCoins", "PREMIUM_DAILY_COLLECTED"}, 0);
  t.Ints({"IndexPlayerOffer", "IndexPlayerRankOffer"}, -1);
  t.Ints({"BATTLEPASS_VIP_UNLOCKED", "BATTLEPASS_VIP_UNLOCKED_1SEASON"}, 0);
  t.Int("IsSeasonOpen", 1);
  t.Ints({"IsSeasonClose", "TOTAL_KILLS", "TOTAL_KILLS_OLD"}, 0);
  t.Int("BATTLEPASS_UNLOCKED", -1);
  for (int i = 0; i < BattlePassLevels; ++i) {
    for (const char* family : {"BATTLEPASS_COLLECT_FREE", "BATTLEPASS_COLLECT_VIDEO_FREE", "BATTLEPASS_COLLECT_VIP"})
      t.Int(Key(family, i), 0);
  }
  t.Ints({"RESET_DAILY_GIFT_COUNT", "IS_GET_FREE_PREMIUM_BATTLEPASS", "IsOpenBoardDrone", "IsOpenBoardPlayer",
          "OPEN_GAME", "CLAIM_GIFT1_1_35", "ARENA_UNLOCKED"},
         0);
  // The loop runs over ids, not over positions from zero, so the first keys end in FirstDroidId
  // itself, as in "DROID_LEVEL101".
  for (int id = FirstDroidId; id < FirstDroidId + NumberDroid; ++id) {
    t.Int(Key("DROID_LEVEL", id), 0);
    t.Int(Key("DROID_UNLOCKED", id), 0);
  }
  t.Ints({"FIRST_USE_DRONESKILL", "TutSettings", "TUTTIMESCALE", "TUT_MAIN_CANNON", "TUT_MAIN_SKILL", "TUT_TOUCH_SKILL",
          "countPercentLucky1", "FirstDroidAppear"},
         0);
  for (int id : DroneIds()) {
    // The hook answers with the current state of the drone as a bool, and the table holds it as 1
    // or 0. It is still only a fallback: a stored value wins.
    t.Int(Key("DroneUnlocked", id), hooks.IsDroneUnlocked(id) ? 1 : 0);
    t.Int(Key("DroneLevel", id), 0);
    t.Int(Key("DroneRank", id), 2);
    t.Int(Key("DroneCards", id), 0);
  }
  t.Int("DroneExp", 0);
  for (int slot = 0; slot < 2; ++slot) t.Int(Key("DroneUsed", slot), hooks.GetDroneUsed(slot));
  // Four keys for each ship, from "PLAYER_DEVICE_10001_0" to "PLAYER_DEVICE_10001_3". They stand
  // apart from the other ship keys because the stored order has them in two runs.
  for (int id : shipIds) {
    for (int s = 0; s < 4; ++s) t.Int(Key("PLAYER_DEVICE_", id, s), -1);
  }
  t.Int("FIRST_INSTALL_DEVICE", 0);
  for (int id : shipIds) {
    t.Int(Key("PlayerUnlocked", id), hooks.IsPlayerUnlocked(id) ? 1 : 0);
    t.Int(Key("PLAYER_LEVEL", id), 0);
    t.Int(Key("PLAYER_RANK", id), 2);
    t.Int(Key("PLAYER_CARDS", id), 0);
  }
  t.Int("TECHLAB_LV", 0);
  for (int i = 0; i < techStats; ++i) {
    t.Int(Key("PlayerStatPoints", i), 0);
    t.Int(Key("PlayerStatLevel", i), 0);
  }
  for (int slot = 0; slot < 2; ++slot) t.Int(Key("PlayerUsed", slot), hooks.GetPlayerUsed(slot));
  for (int i = 0; i < 2; ++i) t.Int(Key("FIRST_FREE_BOX", i), 0);
  t.Ints({"FirstOpenTalentBoard", "TUT_DRONE2"}, 0);
  for (int i = 0; i < 2 * (MAX_ZONE_INDEX + 1); ++i) {
    // Gives -1, 4, 9 and so on; with MAX_ZONE_INDEX at 4 there are ten values and the last is 5 *
    // 9 - 1 = 44. The first key really is "FirstKillBoss-1", and starting at 1 would drop it from
    // the record.
    const int boss = 5 * i - 1;
    t.Int(Key("FirstKillBoss", boss), 0);
    t.Int(Key("IsCollectFightBossRewards", boss), 0);
  }
  t.Ints({"CountOpen", "FirstGetPower"}, 0);
  // The bound is inclusive here, so a highest index of 4 gives five keys, 0 to 4.
  for (int i = 0; i <= MAX_ZONE_INDEX; ++i) t.Int(Key("FightBossLevel", i), 0);
  for (int i = 0; i < LogInDays; ++i) {
    t.Int(Key("IsCollectGiftLogIn", i), 0);
    t.Int(Key("IsCollectGiftLogInX", i), 0);
  }
  t.Int("IsBoughtX", 0);
  // Covers the ids from first up to but not including first + count, with five keys for each.
  const auto dropItemKeys = [&t](int first, int count) {
    for (int i = first; i < first + count; ++i) {
      for (int j = 0; j < 5; ++j) t.Int(Key("DROPITEMS_POINTS", i, j), 0);
    }
  };
  // With three normal items this covers ids 1 to 3. The droids follow under the same prefix, and
  // the two id ranges must not overlap or they would share keys.
  dropItemKeys(1, NumberItemNormal);
  dropItemKeys(FirstDroidId, NumberDroid);
  const auto starKeys = [&t](const char* family, int stages) {
    for (int i = 0; i < stages; ++i) {
      for (int m = 0; m < 3; ++m) t.Int(Key(family, i, m), 0);
    }
  };
  // MAX_STAGE_INDEX is used as a count here: the stages run from 0 to one below it, with three
  // keys for each.
  starKeys("StarStageMaster", MAX_STAGE_INDEX);
  // With MAX_ZONE_INDEX at 4 this makes 2 * 4 + 1 = 9 stages and so 27 keys.
  starKeys("StarStageBranch", 2 * MAX_ZONE_INDEX + 1);
  for (int i = 0; i < StartItems; ++i) {
    t.Int(Key("ItemSelected", i), 0);
    t.Int(Key("ItemCount", i), DefaultItemCount(i));
  }
  t.Int("SHOP_RS_COUNT", 0);
  for (int i = 0; i < 3; ++i) t.Int(Key("FreeDevices", i), 0);
  t.Ints({"CountPurchaseSpecialPacks", "CountPurchaseSpecialPacks2", "FreeGemStocks", "FocusBuyItem"}, 0);
  // Uses the same count as the PlayerStatPoints loop but stays separate, since merging the two
  // would reorder the keys.
  for (int i = 0; i < techStats; ++i) t.Int(Key("STAT_UNLOCKED", i), 0);
  for (int i = 0; i < 10; ++i) t.Int(Key("IsBoughtVipRewards", i), 0);
  t.Ints({"IsGetVipFree", "FIRST_TIP_LOADING", "BeginPlayAbilityCount"}, 0);
  t.Int("TALENT_SELECTED", -1);
  t.Ints({"CountThroughAds", "IsPremiumTag"}, 0);
  return std::move(t.ints);
}

FloatTable DataPrefs::GetDictionaryKeyFloat() {
  TableBuilder t;
  t.Float("VolumeSound", 0.73f);
  t.Float("VolumeMusic", 0.39f);  // not the audio manager's own default of 0.3
  t.Float("SAVE_SPEED", -1);
  t.Float("SAVE_SPEED_RED", -1);
  t.Float("TimePremiumFreeLanguage", 0);
  t.Float("TimeWaitResetVideo", 0);
  t.Float("TIME_RANDOM_START_FIRST_PURCHASE", 108000);
  t.Float("TIME_RANDOME_RESET_SALE_GEMPACK", 0);  // the gem shop draws its own when it reports
  return std::move(t.floats);
}

TextTable DataPrefs::GetDictionaryKeyString() {
  TableBuilder t;
  t.Text("TIME_X_SPEED", "NONE");
  // No text at all, which differs from an empty one: the JSON carries null, and a restore stores
  // it as an empty string.
  t.Text("PRO_ExpiryDateTime", std::nullopt);
  t.Text("PlayerName", DataUser::userName());
  t.Text("UserID", DataUser::userID());
  for (const char* key :
       {"TIME_PURCHASE_LIMIT", "TIME_PURCHASE_LIMIT2", "TIME_RESET_BATTLEPASS", "TIME_START_BATTLEPASS", "TimeFreeGems",
        "TimeDailyQuest", "TimeDailyResetVideo", "TimeShopDaily", "TimePremiumFreeLanguageActive"}) {
    t.Text(key, kUnsetDate);
  }
  // Drones and ships share this prefix, and only their ids, such as 20001 and 10001, keep the keys
  // apart.
  for (int id : DroneIds()) t.Text(Key("TIME_UNLOCK_BY_STAR_", id), kUnsetDate);
  for (int id : t.hooks.GetListAllIdPlayers()) t.Text(Key("TIME_UNLOCK_BY_STAR_", id), kUnsetDate);
  t.Text("DATA_DEVICES", "1011:0:0:0#2011:0:0:1#3011:0:0:2#");  // the hangar's starter inventory
  for (int i = 0; i < 3; ++i) t.Text(Key("TIME_OPEN_BOX", i), kUnsetDate);
  for (int i = 0; i < 3; ++i) t.Text(Key("TIME_OFF_SPEC", i), kUnsetDate);
  t.Text("InstallDateTime", kUnsetDate);
  t.Text("INSTALL_VERSION", std::nullopt);
  return std::move(t.texts);
}

IntTable DataPrefs::GetDictionaryKeyIntGameConfig() {
  IntTable table;
  table["BackupAvailable"] = 0;
  // The spelling is part of the key; correcting it would make this a different key.
  table["RestoreAvaiable"] = 0;
  return table;
}
