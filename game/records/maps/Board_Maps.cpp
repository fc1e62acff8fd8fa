/*
 * Keeps the campaign map's shared state in two places: the buff, unlock flags and counters live in
 * the player preferences and outlast a run, while the back board, first-showing flag, chosen stage
 * and draw source live in one run-state struct. The buff moves from a drawn kind, through
 * activation with a time stamp, to an expiry that is only reported until a caller resets it. The
 * stage functions work on zero-based indices and turn star counts into the next stage to play.
 */
#include "game/records/maps/Board_Maps.h"

#include "engine/core/Random.h"
#include "game/foundation/debug/RunState.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/foundation/time/MyLibrary.h"
#include "game/stage/state/GameMode.h"
#include "game/stage_content/tables/Stage_Datas.h"

namespace {

constexpr const char* kInterestStamp = "TIME_SPEC_INREREST";

struct MapStatics {
  BoardID backBoard = BoardID::BoardHome;
  bool first = false;
  int stageChosen = 0;
  // Borrowed, not owned: whoever sets it must keep the source alive while draws can happen. Null
  // selects the global source.
  engine::Random* drawSource = nullptr;
};

MapStatics& Statics() { return foundation::RunState<MapStatics>(); }

// Must accept the same stages as GetIndexBranchFromStageIndex, or GetMinStage would look up the
// stars of branch -1.
bool HasBranch(int stage) { return stage >= 6 && ((stage + 1) % 10 == 2 || (stage + 1) % 10 == 7); }

}  // namespace

bool Board_Maps::IsModeOfEvent() {
  const PlayMode mode = GameMode::playMode();
  return mode == PlayMode::Normal || mode == PlayMode::Challange || mode == PlayMode::PVP;
}

bool Board_Maps::IsUnlockedEventAbility() { return PlayerPreferences::GetInt("UNLOCK_EVENT_ABILITY", 0) == 1; }

bool Board_Maps::IsBattlePassProUnlocked() { return PlayerPreferences::GetInt("Unlock_BattlePass2", 0) == 1; }

bool Board_Maps::ActivedSpecInrerest() { return PlayerPreferences::GetInt("ActivedSpecInrerest", 0) == 1; }
void Board_Maps::SetActivedSpecInrerest(int value) { PlayerPreferences::SetInt("ActivedSpecInrerest", value); }
bool Board_Maps::ReadySpecInrerest() { return PlayerPreferences::GetInt("ReadySpecInrerest", 0) == 1; }
void Board_Maps::SetReadySpecInrerest(int value) { PlayerPreferences::SetInt("ReadySpecInrerest", value); }
int Board_Maps::IndexSpecInrerest() { return PlayerPreferences::GetInt("IndexSpecInrerest", -1); }
void Board_Maps::SetIndexSpecInrerest(int value) { PlayerPreferences::SetInt("IndexSpecInrerest", value); }
bool Board_Maps::IsActived(int index) { return index == IndexSpecInrerest() && ActivedSpecInrerest(); }

// Leaves the kind alone, so the index has to be stored separately for IsActived to match the right
// one.
void Board_Maps::ActiveSpecInrerest() {
  SetActivedSpecInrerest(1);
  MyLibrary::UpdateSystemTimeSaved(kInterestStamp);
}

engine::Random*& Board_Maps::drawSource() { return Statics().drawSource; }

int Board_Maps::GetSpecIndexRandom() {
  constexpr const char* kDrawsKey = "CountGetSpecIndexRandom";
  constexpr int kGemKind = 5, kFirstDraws = 3;
  const int draws = PlayerPreferences::GetInt(kDrawsKey, 0);
  // Draws 0, 1 and 2 return the fixed kind and advance the counter; it then rests at 3 and no
  // longer changes.
  if (draws < kFirstDraws) {
    PlayerPreferences::SetInt(kDrawsKey, draws + 1);
    return kGemKind;
  }
  engine::Random& random = drawSource() ? *drawSource() : engine::Random::Global();
  return random.Range(GameDatas::IsProVersion() ? 3 : 2, 9);  // up to 8
}

void Board_Maps::ResetSpecInrerest() {
  SetReadySpecInrerest(0);
  SetActivedSpecInrerest(0);
  SetIndexSpecInrerest(0);
  MyLibrary::UpdateSystemTimeSaved("TIME_TO_READY_SPEC_INREREST");
}

// The comparison is strict: at exactly 900 seconds the buff is not over yet. Nothing is written
// here, so the active flag stays 1 until ResetSpecInrerest.
bool Board_Maps::IsSpecInrerestOver() {
  return ActivedSpecInrerest() && timeToReset - MyLibrary::GetTotalSecondsTravelTime(kInterestStamp) < 0;
}

int Board_Maps::FreeDaily() { return PlayerPreferences::GetInt("InrerestFreeDaily", 0); }
void Board_Maps::SetFreeDaily(int value) { PlayerPreferences::SetInt("InrerestFreeDaily", value); }

// These three return references into the run state, so callers assign through them.
BoardID& Board_Maps::backBoard() { return Statics().backBoard; }
bool& Board_Maps::first() { return Statics().first; }
int& Board_Maps::stageChosen() { return Statics().stageChosen; }

// Branches hang off every fifth stage from index 6: stage 6 gives 0, 11 gives 1, 16 gives 2 and 21
// gives 3.
int Board_Maps::GetIndexBranchFromStageIndex(int indexStage) {
  if (indexStage <= 5) return -1;
  const int n = (indexStage + 1) % 10;
  if (n == 2) return indexStage / 10 * 2 - 1;
  if (n == 7) return indexStage / 10 * 2;
  return -1;
}

// Each mode is finished before the next is looked at. The first pass wants 4 stars on each main
// stage and 3 on its branch; later passes raise the main stages to 5 and then 6. With a target of
// 0 the result is 0.
int Board_Maps::GetMinStage() {
  const int target = Stage_Datas::StageTarget();
  for (int mode = 0; mode < 3; ++mode) {
    for (int stage = 0; stage < target; ++stage) {
      if (Stage_Datas::GetStarStageMaster(stage, mode) < 4) return stage;
      // The main stage is tested first, so a negative result means its own stars already suffice.
      // Branch stages start at 6, so the negated value is never an ambiguous 0.
      if (HasBranch(stage) && Stage_Datas::GetStarStageBranch(GetIndexBranchFromStageIndex(stage), mode) <= 2)
        return -stage;
    }
    for (int below : {5, 6})
      for (int stage = 0; stage < target; ++stage)
        if (Stage_Datas::GetStarStageMaster(stage, mode) < below) return stage;
  }
  return target;
}
