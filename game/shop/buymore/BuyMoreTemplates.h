#pragma once
// Registers the not-enough-gems and not-enough-coins notices that carry the buy-more offers
// (Popup_Notices::kNoGemsTemplate and kNoCoinsTemplate): a larger notice with the offer's
// cells between its texts and its buttons.
void RegisterBuyMoreTemplates();
