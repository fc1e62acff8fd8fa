#pragma once
// What the begin-play board shares with the stage and the widgets below it: the ability
// event's state and kind, and its level that the end of a run moves; the key of the event's
// end time, which the countdown button reads; the start-ability picks left; the stage from
// which talents are live. The board itself is Board_BeginView (game/stage_boards/begin).
#include <array>
#include <string>

class Board_Begin {
 public:
  static constexpr int kMaxEventLevel = 4;  // the event's five levels, 0 to 4
  // The stage target from which talents go live in a run: above the campaign's last stage.
  static constexpr int stageUnlockTalents = 9999;
  // Ability drops allowed in a stage, by the event's level.
  static constexpr std::array<int, kMaxEventLevel + 1> AllLevelNumberSlot = {0, 1, 2, 2, 3};

  static constexpr int kEventDays = 3;  // how long an ability event runs

  // "ABILITY_EVENT_STATE", default 0: 0 off, 1 running, 2 resting.
  static int AbilityEventState();
  // "ABILITY_EVENT_TYPE", default 0; selects which of the two ability-event popups is used.
  static int AbilityEventType();
  // The device-store key that holds the running event's end moment (the decimal text of its
  // packed date), default "KEY_ABILITY_EVENT_TIME".
  static std::string& KeyEventTime();
  // The event's level, "EVENT_LEVEL" (default 0).
  static int EventLevel();
  // Start-ability picks left, "CHANCE_SELECT_ABILITY" (default 3).
  static int ChanceSelectAbility();
  static void SetChanceSelectAbility(int value);
  // The ability event's cycle, once its mode is unlocked on the map: an event that is off
  // starts, running until now plus kEventDays (its end written under KeyEventTime); a running
  // event whose end has passed rests.
  static void CheckEventAbility1Static();
  // Logs the flag; a victory raises the level by one up to the highest, a defeat sets it to 0.
  static void SetEventLevelUp(bool victory);

  // The abilities offered and dropped are AbilityOffers (game/stage_boards/abilities).
};
