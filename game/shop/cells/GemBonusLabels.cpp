/*
 * Writes the first-purchase bonus onto gem cells, reading the bonus state from Board_ShopGems once
 * per call so that tags, frames and amounts agree. It keeps no state, so it has to be called again
 * when the bonus changes.
 */
#include "game/shop/cells/GemBonusLabels.h"

#include "engine/core/GameObject.h"
#include "engine/render/TextLabel.h"
#include "game/foundation/helpers/NumberText.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/shop/cells/Shop_Cell.h"
#include "game/shop/gems/Board_ShopGems.h"

namespace GemBonusLabels {

std::string BonusText() {
  if (!Board_ShopGems::IsFirstPurchase()) return "";
  return language::LanguageManager::GetText(Board_ShopGems::IsPaid() ? "txt_bonus" : "txt_firstpurchase");
}

void Show(const std::vector<engine::Ref<Shop_Cell>>& cells, std::span<const int> gems,
          const std::vector<engine::Ref<engine::GameObject>>& tagHotSales, std::size_t alignFrom) {
  const float m = Board_ShopGems::FirstPurchaseAmount();
  const bool on = Board_ShopGems::IsFirstPurchase();
  for (const auto& tag : tagHotSales)
    if (tag) tag->SetActive(!on);
  const std::string bonus = BonusText();
  const float largest = Board_ShopGems::IsPaid() ? 4.5f : 3.25f;
  // Stops at the shorter of the two lists, since gems are matched to cells by position.
  for (std::size_t c = 0; c < cells.size() && c < gems.size(); ++c) {
    Shop_Cell* cell = cells[c].get();
    if (!cell || gems[c] <= 0) continue;
    if (cell->textBonus) {
      cell->textBonus->SetText(bonus);
      cell->textBonus->SetFontSizeMax(largest);
      // The label's parent is its frame, so the frame disappears together with an empty text.
      if (engine::Transform* frame = cell->textBonus->transform().parent())
        frame->gameObject().SetActive(!bonus.empty());
    }
    if (cell->textFirstPurchaseValue) {
      // Only the extra part is shown, as the cell's own amount already covers the rest: 300 gems
      // at a multiple of 1.5 give "+150". The cast drops any fraction.
      cell->textFirstPurchaseValue->SetText(
          "+" + NumberText::Format(static_cast<int>(static_cast<float>(gems[c]) * (m - 1)), "###,###,###"));
      if (engine::Transform* parent = cell->textFirstPurchaseValue->transform().parent())
        parent->gameObject().SetActive(on);
    }
    if (c >= alignFrom && cell->textValues)
      cell->textValues->SetAlignment(on ? engine::TextAlignment::Left : engine::TextAlignment::Center);
  }
}

}  // namespace GemBonusLabels
