/*
 * Each showing clears a flag kept for the run and sets it again after the wait or on a skip, which
 * is what the start-up waits for.
 */
#include "game/home/startup/GamePlayMovie.h"

#include "engine/core/GameObject.h"
#include "game/foundation/debug/RunState.h"

namespace {
struct MovieState {
  bool isReady = false;
};
}  // namespace

bool& GamePlayMovie::IsReady() { return foundation::RunState<MovieState>().isReady; }

void GamePlayMovie::OnEnable() {
  // Cleared before the wait starts, so the end of an earlier showing is not taken for this one's.
  IsReady() = false;
  StartRoutine(Play());
}

engine::Routine GamePlayMovie::Play() {
  co_await engine::WaitForSecondsRealtime{duration};
  OnPressedButtonSkip();
}

void GamePlayMovie::OnPressedButtonSkip() {
  IsReady() = true;
  gameObject().SetActive(false);
}
