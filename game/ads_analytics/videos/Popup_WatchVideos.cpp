#include "game/ads_analytics/videos/Popup_WatchVideos.h"

#include <vector>

#include "engine/core/Random.h"
#include "game/ads_analytics/videos/Popup_WatchVideosOld.h"
#include "game/foundation/debug/LogText.h"
#include "game/foundation/debug/RunState.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/foundation/time/MyLibrary.h"
#include "game/hangar/trials/ShipTrial.h"
#include "game/home/notices/Popup_CheatTime.h"
#include "game/home/startup/DailyReset.h"
#include "game/home/startup/Menu_Manager.h"
#include "game/shop/iap/IAP_Manager.h"
#include "game/stage_content/tables/Stage_Datas.h"

namespace {

struct Flags {
  bool isReload = false;
  bool isAppear = false;
};

std::string SlotKey(const char* key, int index) { return key + std::to_string(index); }

bool AnyFreeSlot(bool unlockedToo) {
  for (int slot = 0; slot < Popup_WatchVideos::NumberSlots; ++slot)
    if (!Popup_WatchVideos::IsVideoDone(slot) && (!unlockedToo || Popup_WatchVideos::IsVideoUnlock(slot))) return true;
  return false;
}

// One of the candidates, uniformly.
int Pick(const std::vector<int>& candidates) {
  return candidates[static_cast<std::size_t>(engine::Random::Global().Range(0, static_cast<int>(candidates.size())))];
}
bool Chance70() { return engine::Random::Global().Range(0, 100) <= 69; }

// The day's multipliers: from the third launch day, with the larger ones only for a player who
// neither pays nor holds an endless membership and who is short of the currency.
void DrawLuckyValues() {
  if (Menu_Manager::FirstOpenGameCount() <= 2) {
    Popup_WatchVideos::SetLuckyValue5(1);
    Popup_WatchVideos::SetLuckyValue4(1);
    return;
  }
  const bool mayGetMore = !GameDatas::IsProVersionActived() && !IAP_Manager::IsPaidUser();
  std::vector<int> gems{1};
  if (Chance70()) {
    gems.push_back(2);
    const int held = GameDatas::Gems();
    if (mayGetMore && held < 2800) gems.push_back(3);
    if (mayGetMore && held < 1200) gems.push_back(5);
    if (mayGetMore && held < 500) gems.push_back(6);
  }
  Popup_WatchVideos::SetLuckyValue5(Pick(gems));
  std::vector<int> coins{1};
  if (Chance70()) {
    const int held = GameDatas::Coins();
    if (held <= 499999) coins.push_back(2);
    if (mayGetMore && held <= 299999) coins.push_back(3);
    if (mayGetMore && held <= 99999) coins.push_back(5);
  }
  Popup_WatchVideos::SetLuckyValue4(Pick(coins));
}

}  // namespace

bool& Popup_WatchVideos::isReload() { return foundation::RunState<Flags>().isReload; }
bool& Popup_WatchVideos::isAppear() { return foundation::RunState<Flags>().isAppear; }

bool Popup_WatchVideos::IsHasVideo() {
  if (Stage_Datas::StageTarget() < 10) return false;
  const double travel = GetTimeTravel();
  return AnyFreeSlot(false) || (travel >= 0 && travel < duration);
}

bool Popup_WatchVideos::IsAutoPopOnHome() { return Stage_Datas::StageTarget() >= 10 && AnyFreeSlot(true); }

double Popup_WatchVideos::GetTimeTravel() { return MyLibrary::GetTotalSecondsTravelTime(kTimeKey); }

bool Popup_WatchVideos::IsTimeReady() {
  const double travel = GetTimeTravel();
  return travel <= -1 || travel > duration;
}

bool Popup_WatchVideos::IsIndexActived(int index) { return index == IndexCurrent() && IsActived(); }

int Popup_WatchVideos::IndexCurrent() { return PlayerPreferences::GetInt(kIndexKey, -1); }
void Popup_WatchVideos::SetIndexCurrent(int index) { PlayerPreferences::SetInt(kIndexKey, index); }
int Popup_WatchVideos::LuckyValue4() { return PlayerPreferences::GetInt("LUCKY_VALUE_4", 1); }
void Popup_WatchVideos::SetLuckyValue4(int value) { PlayerPreferences::SetInt("LUCKY_VALUE_4", value); }
int Popup_WatchVideos::LuckyValue5() { return PlayerPreferences::GetInt("LUCKY_VALUE_5", 1); }
void Popup_WatchVideos::SetLuckyValue5(int value) { PlayerPreferences::SetInt("LUCKY_VALUE_5", value); }

bool Popup_WatchVideos::IsVideoDone(int index) { return PlayerPreferences::GetInt(SlotKey(kDoneKey, index), 0) == 1; }
void Popup_WatchVideos::SetVideoDone(int index, bool done) {
  PlayerPreferences::SetInt(SlotKey(kDoneKey, index), done ? 1 : 0);
}

bool Popup_WatchVideos::IsVideoUnlock(int index) {
  if (index == 2 && ShipTrial::GetShipToTry().ID == -1) return true;
  if (index == 0 && ShipTrial::GetDroneToTry().ID == -1) return true;
  if (index != 0 && index != 2) return true;
  return PlayerPreferences::GetInt(SlotKey(kUnlockKey, index), 0) == 1;
}

void Popup_WatchVideos::SetVideoUnlock(int index, bool value) {
  if (index == 0 || index == 2) PlayerPreferences::SetInt(SlotKey(kUnlockKey, index), value ? 1 : 0);
}

std::string Popup_WatchVideos::GetRewardString(int index) {
  const std::string text = language::LanguageManager::GetText(SlotKey("txt_reward_desc", index));
  if (index == 4) return Morvix::Utility::FormatText(text, {std::to_string(coinXValue * LuckyValue4())});
  if (index == 5) return Morvix::Utility::FormatText(text, {std::to_string(gemBonus * LuckyValue5())});
  return text;
}

void Popup_WatchVideos::ResetDaily() {
  isAppear() = false;
  for (int slot = 0; slot < NumberSlots; ++slot) {
    SetVideoDone(slot, false);
    SetVideoUnlock(slot, false);
  }
  SetIndexCurrent(-1);
  DrawLuckyValues();
  PlayerPreferences::DeleteKey(kTimeKey);
  isReload() = true;
}

void Popup_WatchVideos::ResetCheat() {
  SetIndexCurrent(-1);
  PlayerPreferences::DeleteKey(kTimeKey);
  isReload() = true;
}

void RegisterSupplyGiftResets() {
  DailyReset::Fill(DailyReset::Step::WatchVideosResetDaily, &Popup_WatchVideos::ResetDaily);
  DailyReset::Fill(DailyReset::Step::WatchVideosOldResetDaily, &Popup_WatchVideosOld::ResetDaily);
  Popup_CheatTime::FillSupplyGiftReset(&Popup_WatchVideos::ResetCheat);
}
