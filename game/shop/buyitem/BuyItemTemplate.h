#pragma once
// Registers the start-item and ability-chance purchase popups' templates
// (Popup_BuyItemView::kTemplate and kChanceTemplate).
void RegisterBuyItemTemplate();
