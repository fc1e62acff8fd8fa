#pragma once
// The gem offer over the revive board: shown when the player holds fewer gems than the next
// revive costs, it shows the gem balance and closes back to the revive board. The gem packs it
// sells come with the shop's store (OfferGemPacks is where they are put in).
#include "engine/core/Component.h"
#include "game/ui/boards/Popup.h"

namespace engine {
class TextLabel;
}

class Board_Reborn_IAP : public Popup {
 public:
  // ---- scene data ----
  engine::Ref<engine::TextLabel> textGems;  // the gem balance

  void OnEnable() override;

 private:
  // Where the three gem packs of the first special offer, the sale or the plain list are
  // filled in once the store sells them.
  void OfferGemPacks();
};
