#pragma once
// An end that waits: it calls dieEventDelayStart, then ends the enemy (with the same end type)
// on the first frame `condition` holds. The owning enemy sets both before the end starts.
#include <functional>

#include "engine/core/Routine.h"
#include "game/enemies/destroy/Enemy_Destroy.h"

class Enemy_DestroyDelayed : public Enemy_Destroy {
 public:
  std::function<void()> dieEventDelayStart;
  std::function<bool()> condition;

  void Destroy(DestroyType destroyType) override;

 private:
  engine::Routine EndWhenReady(DestroyType destroyType);
};
