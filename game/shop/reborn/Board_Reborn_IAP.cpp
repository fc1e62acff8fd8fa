#include "game/shop/reborn/Board_Reborn_IAP.h"

#include <string>

#include "engine/render/TextLabel.h"
#include "game/foundation/store/GameDatas.h"

void Board_Reborn_IAP::OnEnable() {
  if (textGems) textGems->SetText(std::to_string(GameDatas::Gems()));
  OfferGemPacks();
}

void Board_Reborn_IAP::OfferGemPacks() {}
