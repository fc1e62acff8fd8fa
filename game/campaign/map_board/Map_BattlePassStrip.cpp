/*
 * Drives the map's battle-pass strip with routines that read the stored pass state and write to
 * the scene. StartWithMap picks one pass. ClassicStrip settles an ended season, plays the bar and
 * then hands over to ClassicCountdown, while MissionStrip opens, refreshes and closes its season
 * in one loop. Both strips share the handle checkBattlePass, so starting one stops the other. When
 * a strip settles a season, it first refreshes the stored level, then collects what is owed, then
 * closes the season.
 */
#include "game/campaign/map_board/Map_BattlePassStrip.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "engine/anim/Animator.h"
#include "engine/core/Show.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/foundation/time/MyLibrary.h"
#include "game/records/battlepass/Board_BattlePass.h"
#include "game/records/battlepass/Board_BattlePassPro.h"
#include "game/stage_content/tables/Stage_Datas.h"

namespace {

constexpr int kLastLevel = Board_BattlePass::kLevels - 1;
constexpr int kClassicFrom = 9;   // the classic strip runs past this stage target
constexpr int kMissionFrom = 60;  // the mission strip past this one
constexpr float kLevelStep = 0.1f;
constexpr float kBarStep = 0.01f;
constexpr int kBarSteps = 24;

// Kill threshold of level index `level`; 0 before the first.
int Kills(int level) {
  // Level -1 stands for a total below the first threshold. Past the top the last threshold is
  // repeated, so the width Kills(level + 1) - Kills(level) is 0 there, which the bar code takes as
  // full.
  return level < 0 ? 0 : Board_BattlePass::allLevelKillsCount[static_cast<std::size_t>(std::min(level, kLastLevel))];
}

bool IsShown(const engine::Ref<engine::GameObject>& object) { return object && object->activeSelf(); }

// The video take of a free reward: from VIP 2, or for a premium member.
bool TakesVideoToo() { return GameDatas::PlayerVipLevel() > 1 || GameDatas::IsProVersion(); }

// The close-out of levels 0 to `last` with the pass's own flags and rewards.
template <class Pass, class Free, class Vip>
Shop_Pack CloseOut(int last, Free free, Vip vip, bool vipOpen) {
  Shop_Pack owed;
  // With `last` at -1 no level was reached and the pack stays empty. The three flags are tested
  // independently, so an untouched level can add its free reward twice and its VIP reward once.
  // Nothing is marked as collected here; closing the season is left to the caller.
  for (int level = 0; level <= last; ++level) {
    if (!Pass::IsCollectedFree(level)) Shop_Pack::AddPacks(owed, free(level));
    if (!Pass::IsCollectedVideoFree(level) && TakesVideoToo()) Shop_Pack::AddPacks(owed, free(level));
    if (!Pass::IsCollectedVip(level) && vipOpen) Shop_Pack::AddPacks(owed, vip(level));
  }
  return owed;
}

bool IsEmpty(const Shop_Pack& pack) { return Shop_Pack::GetListIndexRewards(pack).empty(); }

}  // namespace

Shop_Pack Map_BattlePassStrip::ClassicCloseOut() {
  const auto& packs = Shop_Pack::allBattlePassPacks();
  // Levels beyond the table give an empty pack instead of reading past its end. The track is not
  // checked: 0 is the free reward, 1 the VIP one.
  const auto row = [&packs](int level, int track) {
    return static_cast<std::size_t>(level) < packs.size()
               ? packs[static_cast<std::size_t>(level)][static_cast<std::size_t>(track)]
               : Shop_Pack{};
  };
  // The stored level sets how far the count goes, so it has to be brought up to date before this
  // call, as ClassicStrip does.
  return CloseOut<Board_BattlePass>(
      Board_BattlePass::IndexUnlocked(), [&row](int level) { return row(level, 0); },
      [&row](int level) { return row(level, 1); }, Board_BattlePass::IsVipUnlocked());
}

Shop_Pack Map_BattlePassStrip::MissionCloseOut() {
  return CloseOut<Board_BattlePassPro>(
      Board_BattlePassPro::CurrentLevel(), [](int level) { return Board_BattlePassPro::GetBPRewards(level, true); },
      [](int level) { return Board_BattlePassPro::GetBPRewards(level, false); },
      Board_BattlePassPro::IsBoughtBattlePassVipPack());
}

std::string Map_BattlePassStrip::CountdownText(int seconds) {
  char text[48];
  // The remainders peel off the larger units: 93784 seconds are 1 day with 7384 left, which is 2
  // hours, 3 minutes and 4 seconds, "01:02:03:04". Days are not wrapped, so 100 or more take extra
  // digits.
  std::snprintf(text, sizeof text, "%02d:%02d:%02d:%02d", seconds / 86400, seconds % 86400 / 3600, seconds % 3600 / 60,
                seconds % 60);
  return text;
}

void Map_BattlePassStrip::StartWithMap() {
  const bool classic = PlayerPreferences::GetInt("Unlock_BattlePass", 0) == 1;
  const bool mission = PlayerPreferences::GetInt("Unlock_BattlePass2", 0) == 1;
  // The mission pass takes the strip over once it is unlocked, even if the classic one is unlocked
  // too.
  if (classic && !mission) {
    Show(focusBattlePass, Board_BattlePass::hasGet());
    CheckUnlockBattlePass();
  } else if (mission) {
    CheckUnlockBattlePass2();
  }
}

void Map_BattlePassStrip::CheckUnlockBattlePass() {
  // The running strip has to stop first, or two routines would write to the same bar and label.
  StopRoutine(checkBattlePass);
  checkBattlePass = StartRoutine(ClassicStrip());
}

void Map_BattlePassStrip::CheckUnlockBattlePass2() {
  StopRoutine(checkBattlePass);
  checkBattlePass = StartRoutine(MissionStrip());
}

void Map_BattlePassStrip::SetBar(float share) {
  if (!processRenderer) return;
  const engine::Vector2 size = processRenderer->size();
  processRenderer->SetSize({std::clamp(share, 0.f, 1.f) * sizeBattlePass, size.y});
  // An empty bar is hidden, not just drawn with no width, and comes back with the first positive
  // share.
  processRenderer->gameObject().SetActive(share > 0);
}

void Map_BattlePassStrip::SetLevelLabel(int level) {
  if (textLvMax) textLvMax->SetText(std::to_string(level));
}

engine::Routine Map_BattlePassStrip::AnimateBar(int from, int to, int span) {
  // The step follows the end value, not the distance: to 600 it is 25 kills, so 24 steps from 0,
  // and below 48 it is a single kill. When `from` is not below `to` the loop never runs and the
  // bar is left as it was.
  const int step = std::max(1, to / kBarSteps);
  for (int kills = from; kills < to;) {
    kills = std::min(to, kills + step);
    // A level without a next one is full at once.
    SetBar(span > 0 ? static_cast<float>(kills) / static_cast<float>(span) : 1.f);
    co_await engine::WaitForSecondsRealtime{kBarStep};
  }
}

engine::Routine Map_BattlePassStrip::ClassicStrip() {
  const int target = Stage_Datas::StageTarget();
  if (target > kClassicFrom && Board_BattlePass::IsSeasonOpen() && Board_BattlePass::IsTimeSpecExpired()) {
    // ClassicCloseOut counts up to the stored level, so kills made since it was last written must
    // be turned into levels first.
    Board_BattlePass::SetIndexUnlocked(Board_BattlePass::GetLevelBattlePass(Board_BattlePass::TotalKillsCount()));
    const Shop_Pack owed = ClassicCloseOut();
    if (!IsEmpty(owed) && rewardCover) rewardCover->Collect(owed);
    Board_BattlePass::CloseSeason();
    Show(btnOpenBattlePass, false);
  }
  // A season settled just above does not end the routine: the same run goes on to ask whether a
  // new one opens. The target is tested first, so no season is asked for at or below the limit.
  if (target <= kClassicFrom || !Board_BattlePass::CheckSeasonOpening()) {
    Show(btnOpenBattlePass, false);
    co_return;
  }
  if (PlayerPreferences::GetInt(kFirstUnlockKey, 0) == 0) {
    // The flag is stored so that this reset and its effect happen once. The reset comes before the
    // totals are read below.
    PlayerPreferences::SetInt(kFirstUnlockKey, 1);
    Board_BattlePass::ResetSeason();
    Show(fxFocusBattlePass, true);
  }
  Show(btnOpenBattlePass, true);
  const int now = Board_BattlePass::TotalKillsCount();
  const int old = Board_BattlePass::TotalKillsCountOld();
  // The old total is already held in `old`, so it can be overwritten before the animation. A strip
  // stopped halfway will then not replay the same kills.
  Board_BattlePass::SetTotalKillsCountOld(now);
  SetBar(0);
  const int level = Board_BattlePass::GetLevelBattlePass(now);
  Board_BattlePass::SetIndexUnlocked(level);
  const int start = now < old ? 0 : old;  // a lower total: a new season
  const int startLevel = Board_BattlePass::GetLevelBattlePass(start);
  SetLevelLabel(startLevel + 1);
  if (startLevel == level) {
    const int span = Kills(level + 1) - Kills(level);
    co_await AnimateBar(start - Kills(level), now - Kills(level), span);
    // With no new kills AnimateBar makes no step, so the bar is set here as well; otherwise it
    // would stay at the 0 set above.
    SetBar(span > 0 ? static_cast<float>(now - Kills(level)) / static_cast<float>(span) : 1.f);
    SetLevelLabel(level + 1);
  } else {
    // A partly filled next level shows too.
    const int last = level < kLastLevel && (level == -1 || Kills(level) < now) ? level + 1 : level;
    // With thresholds 200, 800 and 1500, going from 150 to 900 starts at level -1 and reaches
    // level 1. `last` is then 2, and the loop fills 150 to 200 of 200, 0 to 600 of 600 and 0 to
    // 100 of 700.
    for (int shown = startLevel; shown < last; ++shown) {
      const int progress = std::min(now, Kills(shown + 1)) - Kills(shown);
      const int span = Kills(shown + 1) - Kills(shown);
      // The first level shown starts partway, at the old total; the later ones start empty.
      co_await AnimateBar(shown == startLevel ? start - Kills(startLevel) : 0, progress, span);
      if (progress >= span) {
        if (btnBattlePassAnim) btnBattlePassAnim->SetTrigger("LevelUp");
        co_await engine::WaitForSecondsRealtime{kLevelStep};
        // The label ran at shown + 1 while this level filled, so a full level moves it on by one:
        // from -1 it goes from "0" to "1".
        SetLevelLabel(shown + 2);
      } else {
        SetLevelLabel(shown + 1);
      }
      co_await engine::WaitForSecondsRealtime{kLevelStep};
    }
  }
  // The clock starts after the bar has finished, and an earlier one is stopped so that a replay
  // does not leave two running.
  StopRoutine(countdown);
  countdown = StartRoutine(ClassicCountdown());
}

engine::Routine Map_BattlePassStrip::ClassicCountdown() {
  for (;;) {
    if (Board_BattlePass::IsTimeSpecExpired()) {
      Board_BattlePass::CloseSeason();
      Show(btnOpenBattlePass, false);
    } else {
      Show(fxVip, Board_BattlePass::IsVipUnlocked());
      const double left = Board_BattlePass::timeToReset - MyLibrary::GetTotalSecondsTravelTime("TIME_RESET_BATTLEPASS");
      if (textTimeReset) textTimeReset->SetText(left > 0 ? CountdownText(static_cast<int>(left)) : "");
    }
    co_await engine::WaitForSeconds{timeUpdate};
  }
}

engine::Routine Map_BattlePassStrip::MissionStrip() {
  // The target is read once, before the loop, so a player who passes the limit later needs the
  // strip started again.
  if (Stage_Datas::StageTarget() <= kMissionFrom) co_return;
  for (;;) {
    if (Board_BattlePassPro::IsOpenTime()) {
      const bool expired = Board_BattlePassPro::IsTimeSpecExpired();
      // The visible button doubles as the mark that the season is still unsettled. Hiding it below
      // keeps later turns of the loop from paying out again.
      if (expired && IsShown(btnOpenBattlePass2)) {
        // MissionCloseOut counts up to the stored level, so the points are turned into a level
        // first.
        Board_BattlePassPro::SetCurrentLevel(
            Board_BattlePassPro::GetLevelBattlePass(Board_BattlePassPro::CurrentBattlePassPoints()));
        const Shop_Pack owed = MissionCloseOut();
        if (!IsEmpty(owed) && rewardCover) rewardCover->Collect(owed);
        Board_BattlePassPro::CloseSeason();
        Show(btnOpenBattlePass2, false);
      } else if (!expired) {
        if (textBPLevel2) textBPLevel2->SetText(std::to_string(Board_BattlePassPro::CurrentLevel() + 1));
        const double left =
            Board_BattlePassPro::timeToReset - MyLibrary::GetTotalSecondsTravelTime("BATLLEPASS_PRO_TIME_END_SEASON");
        if (left > 0) {
          if (textTimeBPReset2) textTimeBPReset2->SetText(MyLibrary::GetFullTimeStringNoChar(left));
          Show(focusBPMission, Board_BattlePassPro::IsHasMissionDone());
          Show(focusBPLevel, Board_BattlePassPro::IsLevelUp());
        } else {
          Board_BattlePassPro::CloseSeason();
          Show(btnOpenBattlePass2, false);
        }
      }
    } else if (Board_BattlePassPro::CheckSeasonOpening()) {
      // This turn just shows the button; the level and time texts are filled on a later turn, at
      // least one wait away.
      Show(btnOpenBattlePass2, true);
    }
    co_await engine::WaitForSeconds{timeUpdate};
  }
}
