#pragma once
// A row for a list of match results: name, place ("1st", "2nd", "3rd" from `texts`, then "4th",
// ...), score, the local player's mark and the destroyed mark. The results board shows the
// arena's ranking rows; this row serves other result lists.
#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/render/TextLabel.h"
#include "game/records/match/PvpRecords.h"

namespace GamePVP {

class PlayerItemPVPEndGame : public engine::Component {
 public:
  engine::Ref<engine::TextLabel> playerNameText, rankText, scoreText;
  engine::Ref<engine::GameObject> mineObj, deadObj;
  std::array<std::string, 3> texts{"1st", "2nd", "3rd"};

  // place: 1 for the first place.
  void Setup(const PVP::PlayerScore& score, int place);
};

}  // namespace GamePVP
