#pragma once
// What the campaign map says to the rest of the game: the ability event, the board that its
// back button returns to, and its stage arithmetic. The board itself is Board_MapsView
// (game/campaign/map_board).
#include "game/ui/boards/BoardID.h"

namespace engine {
class Random;
}

class Board_Maps {
 public:
  // Stage targets past which the map opens a play mode, with the key it sets then.
  static constexpr int unlockFightBoss = 1100;
  static constexpr int unlockChallenge = 400;
  static constexpr int unlockSurvival = 2400;
  static constexpr int unlockRanks = 3000;
  static constexpr int unlockObstacle = 3400;
  static constexpr int unlockBattlePass2 = 60;
  static constexpr int unlockBattlePass = 9;

  // "Unlock_BattlePass2" holds 1.
  static bool IsBattlePassProUnlocked();

  // The play modes that take part in the ability event: Normal, Challange and PVP.
  static bool IsModeOfEvent();
  // "UNLOCK_EVENT_ABILITY" holds 1.
  static bool IsUnlockedEventAbility();

  // The board the map's back button opens; BoardHome unless its opener says otherwise.
  static BoardID& backBoard();
  // False until the map has been shown once in this run of the game.
  static bool& first();
  // The main stage the map last chose itself (its first showing, a tap on a node or a branch
  // node); the map scrolls by it, whatever other boards have put in Stage_Datas since.
  static int& stageChosen();

  // The special-interest buff: "ActivedSpecInrerest" 1 while one is active, of kind
  // "IndexSpecInrerest" (-1 none); IsActived(kind) when that kind is the active one (kind 1:
  // runs need and pay no energy). It lasts timeToReset seconds from its stamp
  // "TIME_SPEC_INREREST" and counts as active until a watching board resets it.
  static constexpr double timeToReset = 900;
  static bool ActivedSpecInrerest();
  static void SetActivedSpecInrerest(int value);
  static bool ReadySpecInrerest();
  static void SetReadySpecInrerest(int value);
  static int IndexSpecInrerest();
  static void SetIndexSpecInrerest(int value);
  static bool IsActived(int index);
  // Takes the buff: active, stamped now.
  static void ActiveSpecInrerest();
  // Ends it: not ready, not active, kind 0, the end stamped ("TIME_TO_READY_SPEC_INREREST").
  static void ResetSpecInrerest();
  // Active and more than timeToReset seconds past its stamp.
  static bool IsSpecInrerestOver();
  // Draws a kind for an offer: kind 5 for the first three draws ("CountGetSpecIndexRandom"
  // counts them), then 3 to 8 for a premium member and 2 to 8 otherwise; never kind 1.
  static int GetSpecIndexRandom();
  // Where that draw comes from; the engine's global source unless a test sets its own.
  static engine::Random*& drawSource();

  // "InrerestFreeDaily": 1 while today's free take of the special-interest buff is left; the
  // daily reset sets it.
  static int FreeDaily();
  static void SetFreeDaily(int value);

  // The branch hanging off main stage `indexStage`, -1 when none does.
  static int GetIndexBranchFromStageIndex(int indexStage);
  // The first stage below the stage target that still lacks stars, mode by mode; a negative
  // result -s names the branch hanging off stage s; the stage target when none lacks any.
  static int GetMinStage();
};
