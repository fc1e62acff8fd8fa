#pragma once
// How a stage hands its run over: the results record the results board reads, and the way
// out of the stage scene.

// Copies the run's counters into the results board's record, from luckyStar to
// droneSkillCount (the caller has set `victory`).
void WriteResultsHandOff();

// Leaves the stage: after a try-out for the hangar in the home scene, otherwise, with the
// ranking upload primed, for the results scene; behind the screen fade when there is one.
void LeaveStage(bool victory);
