#pragma once
// The templates of the premium offer, the premium gifts and the special packs, built in code,
// and the openers other boards reach through packs/statics.
void RegisterGiftShopTemplates();
