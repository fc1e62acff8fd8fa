/*
 * Fills the threshold strip from a list, one cell per level.
 */
#include "game/events/battlepass_board/PointBattlePass.h"

#include <string>

#include "engine/core/GameObject.h"
#include "game/foundation/helpers/NumberText.h"

void PointBattlePass::FillStrip(const std::vector<PointBattlePass*>& cells, const std::vector<int>& thresholds) {
  for (std::size_t i = 0; i < cells.size(); ++i) {
    PointBattlePass& cell = *cells[i];
    // The switch comes before the early continue, so surplus cells get hidden, and cells hidden by
    // a shorter list return with a longer one.
    cell.gameObject().SetActive(i < thresholds.size());
    if (i >= thresholds.size()) continue;
    if (cell.textLevel) cell.textLevel->SetText(std::to_string(i + 1));
    if (cell.textKill) cell.textKill->SetText(NumberText::Grouped(thresholds[i]));
  }
}
