#pragma once
// What the game's start wires of the packs: their step of the start-up daily reset (the pack
// popups may open again today, and the gift shop notes the older video popup).
void FillPacksDailySteps();
