#pragma once
// The wave numbers the running map has reached in the endless modes. The map owns the count
// (each new map starts it from 0); the enemies' health and damage scaling and the kill scores
// read it.
//
//   const int wave = WaveCounters::Current().indexWaveSurvival;
class WaveCounters {
 public:
  int indexWaveSurvival = 0;  // Survival: waves queued so far
  int IndexWaveArena = 0;     // Arena: waves whose start point has fired
  int IndexWavePvP = 0;       // PVP: waves whose start point has fired

  // The counters of this run.
  static WaveCounters& Current();
  // The counters of this run, set back to 0: a new map starts counting.
  static WaveCounters& Restart();
};
