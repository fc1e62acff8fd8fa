#pragma once
// A ship's star rating: when shown, the stars hide, and a second later they come up one by
// one, 0.1 s apart: full stars while the rating passes the star by more than a half, then a
// half star when half a star is left (3.5 and 3.7 show three and a half, 3.2 shows three).
// Each star is a sprite whose first child draws the filled part. A ship without a catalogue
// entry shows no stars and is reported.
#include <memory>
#include <vector>

#include "engine/core/Component.h"

struct Data_Players;
namespace engine {
class SpriteRenderer;
}

class SetPlayerStar : public engine::Component {
 public:
  SetPlayerStar();

  int indexPlayer;  // ship id; the beginner pack's ship unless the scene names another
  std::shared_ptr<const Data_Players> listPlayers;
  std::vector<engine::Ref<engine::SpriteRenderer>> allStars;

  void OnEnable() override;

 private:
  engine::Routine ShowStars(int shipId);
  void HideStars();

  engine::RoutineHandle starRoutine;
};
