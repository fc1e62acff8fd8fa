#pragma once
// The first-purchase bonus as every gem offer shows it on its cells: the bonus text in each
// cell's frame ("txt_firstpurchase" for a player who never paid, "txt_bonus" for one who did,
// none while the bonus is off, its largest font 4.5 when paid and 3.25 otherwise), each cell's
// extra gems "+{gems × (m − 1)}" shown exactly while on, and the hot-sale tags shown exactly
// while off.
//
//   GemBonusLabels::Show(allShopcells, gemsOfCells, tagHotSales, 2);
#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}  // namespace engine
class Shop_Cell;

namespace GemBonusLabels {

// The bonus text of a cell now; empty while the bonus is off.
std::string BonusText();
// The labels of cell c from gems[c]; the amounts of cells from `alignFrom` on sit left at their
// midline while the bonus is on and centred otherwise. Cells without gems keep their labels.
void Show(const std::vector<engine::Ref<Shop_Cell>>& cells, std::span<const int> gems,
          const std::vector<engine::Ref<engine::GameObject>>& tagHotSales, std::size_t alignFrom);

}  // namespace GemBonusLabels
