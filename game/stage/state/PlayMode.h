#pragma once
// The kinds of run a stage can be.
#include <cstdint>

enum class PlayMode : std::int32_t {
  Normal = 0,     // campaign stage, main or branch
  FightBoss = 1,  // boss fight: a chain of waves, one scene load per wave
  Challange = 2,  // challenge with optional mission switches
  Survival = 3,   // endless survival, points or obstacle course
  TryPlayer = 4,  // try-out of a ship the player does not own
  Arena = 5,
  PVP = 6,  // player-versus-player match
};

// The kind of a player-versus-player match.
enum class PVPMode : std::int32_t {
  Tournament = 0,
  Solo = 1,
  Hunter = 2,
};
