#pragma once
// The exchange popup as the exchange board and the medal shop build it: a dark cover, the
// notice panel, the header, the balance, the reward cell, the stock line, the slider with its
// minus and plus buttons, and the buy and close buttons. `order` is the panel's drawing order.
//
//   board.popupExchange = ExchangePopupParts::Build(object, object.AddComponent<Popup_Exchange>());
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/TextLabel.h"
#include "game/events/exchange_board/Popup_Exchange.h"
#include "game/events/scene/PassTemplateParts.h"
#include "game/ui/buttons/ButtonEvents.h"

namespace ExchangePopupParts {

// A caption of its own on a button made without a text key.
engine::TextLabel& Caption(ButtonEvents& button, const std::string& text, int order);
// Fills `popup` on `object` and leaves the object hidden.
Popup_Exchange& Build(engine::GameObject& object, Popup_Exchange& popup, int order = PassTemplateParts::kPopupOrder);

}  // namespace ExchangePopupParts
