#pragma once
// The gun side of a first-generation boss's turn fight: the guns of each turn are ordinary
// enemies on the boss's body; the death of each counts toward its turn, takes its picture off
// the skeleton and shakes the screen; when the last gun of a turn is down the animation ends
// the turn and, when its transition is over, brings out the next turn's guns. The boss has no
// health of its own. Bosses 1 and 2 differ in the extra objects each turn shows.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

class Boss_TurnAnimation;

class Boss_TurnAttack : public engine::Component {
 public:
  static constexpr float kDieSoundDelay = 0.7f;

  std::vector<engine::Ref<engine::GameObject>> listTurn1, listTurn2, listTurn3;
  int count = 0;     // guns down in this turn
  int maxCount = 0;  // guns of this turn
  int turn = 0;      // 0 to 2; 3 after the last

  ~Boss_TurnAttack() override;
  void NextTurn();
  void OnTurnDefeat(engine::GameObject& gun);
  void CallSoundDie();

  void Start() override;

 protected:
  virtual Boss_TurnAnimation* Animation() const = 0;
  // Shows the extra objects of `turn` as its guns come out (and starts its weapons).
  virtual void ShowTurn(int turn) = 0;
  // Hides them once the last gun of `turn` is down.
  virtual void EndTurn(int turn) = 0;
  // The list of `turn`; empty past the last.
  const std::vector<engine::Ref<engine::GameObject>>& TurnList(int turn) const;
  static void SetActive(const engine::Ref<engine::GameObject>& object, bool active);
};
