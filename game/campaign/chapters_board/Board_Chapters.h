#pragma once
// The chapters board the map opens: the player's star total against all the stars the
// campaign can give, and a heading with a Roman numeral per chapter. Back returns to the map.
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/TextLabel.h"
#include "game/ui/boards/Board.h"
#include "game/ui/boards/BoardID.h"

class Board_Chapters : public Board {
 public:
  // ---- scene data ----
  engine::Ref<engine::TextLabel> textStarChap1;
  std::vector<engine::Ref<engine::TextLabel>> allChapHeaders;  // in chapter order

  // The board Back opens; BoardMaps again after every close.
  static BoardID& backBoard();
  // Every star the campaign can give.
  static int GetAllStars();

  void OpenBoard() override;
  void CloseBoard() override;
  void Escape() override { OnPressedButtonBack(); }
  void OnPressedButtonBack();
};

// A board without content that nothing opens yet.
class Board_Cards : public Board {
 public:
  void OpenBoard() override;
  void CloseBoard() override;
  void Escape() override { OnPressedButtonBack(); }
  void OnPressedButtonBack();
};
