/*
 * Assembles the exchange popup under a given object and stores its labels, reward cell, slider and
 * buy button in the popup component, which then fills and drives them. Every drawing order is an
 * offset from one base, so the whole popup moves forward or back together. Taps go from the
 * buttons straight to the component's handlers.
 */
#include "game/events/scene/ExchangePopupParts.h"

#include "engine/physics/BoxCollider2D.h"
#include "game/campaign/scene/CampaignParts.h"
#include "game/foundation/helpers/SceneParts.h"
#include "game/ui/sliders/Slider.h"
#include "game/ui/templates/BoardParts.h"
#include "game/ui/templates/ModalDim.h"

using engine::GameObject;
using PassTemplateParts::Button;
using PassTemplateParts::Label;

namespace ExchangePopupParts {

engine::TextLabel& Caption(ButtonEvents& button, const std::string& text, int order) {
  engine::TextLabel& label =
      Label(button.gameObject(), "Caption", "", {0, 0}, BoardParts::kTextSize, {1.8f, 0.7f}, order);
  // The label is made with an empty key and gets its text here, so signs such as "-" or "x5"
  // appear as given instead of being used as text keys.
  label.SetText(text);
  return label;
}

// The button handlers hold `popup` by reference, so the component has to live as long as the
// buttons under `object`.
Popup_Exchange& Build(GameObject& object, Popup_Exchange& popup, int order) {
  BoardParts::ModalDim(object, order, CampaignParts::kTouch);
  BoardParts::Panel(object, {8.4f, 7}, "Panel_Notice").SetSortingOrder(order);
  popup.textHeader = Label(object, "Header", "", {0, 2.6f}, BoardParts::kTitleSize, {7.6f, 1}, order + 2);
  popup.textCoinEvent = Label(object, "Balance", "", {-2.6f, 1.7f}, BoardParts::kTextSize, {2.4f, 0.6f}, order + 2);
  popup.boxReward = BoardParts::RewardCell(object, "BoxReward", {0, 1, -0.01f}, order + 1);
  popup.textStock = Label(object, "Stock", "", {0, -0.3f}, BoardParts::kTextSize, {5, 0.6f}, order + 2);
  GameObject& track = SceneParts::Child("Slider", object, {0, -1, -0.01f});
  SceneParts::Sprite(track, "Slider_Track", {4.4f, 0.3f}, order + 1);
  // The touch box is 0.5 high over a 0.3 high picture, matching the handle's height.
  auto& trackBox = track.AddComponent<engine::BoxCollider2D>();
  trackBox.SetSize({4.4f, 0.5f});
  GameObject& handle = SceneParts::Child("Handle", track, {0, 0, -0.1f});
  handle.SetLayer(CampaignParts::kTouch);
  SceneParts::Sprite(handle, "Slider_Handle", {0.5f, 0.5f}, order + 2);
  auto& handleBox = handle.AddComponent<engine::BoxCollider2D>();
  handleBox.SetSize({0.5f, 0.5f});
  // Added once both boxes exist, since the slider works from the handle's box and the track's box
  // together.
  auto& slider = track.AddComponent<Slider>();
  slider.handleBox = handleBox;
  slider.backgroundBox = trackBox;
  popup.slider = slider;
  // Captions go three orders above the order their button was given: order + 1 leads to order + 4
  // here, and the buy button's order leads to order + 3.
  Caption(Button(
              object, "Btn_Minus", "", {-2.9f, -1}, popup, [&popup] { popup.OnPressedButtonMinus(); }, {0.6f, 0.6f},
              order + 1),
          "-", order + 4);
  Caption(
      Button(
          object, "Btn_Add", "", {2.9f, -1}, popup, [&popup] { popup.OnPressedButtonAdd(); }, {0.6f, 0.6f}, order + 1),
      "+", order + 4);
  ButtonEvents& buy = Button(
      object, "Btn_Buy", "", {-1.9f, -2.4f}, popup, [&popup] { popup.OnPressedButtonBuy(); }, {3, 0.9f}, order);
  popup.textCost = Caption(buy, "", order + 3);
  popup.btnIcon = buy.gameObject().GetComponent<engine::SpriteRenderer>();
  Button(
      object, "Btn_Exit", "txt_close", {1.9f, -2.4f}, popup, [&popup] { popup.OnPressedButtonExit(); }, {3, 0.9f},
      order);
  object.SetActive(false);
  return popup;
}

}  // namespace ExchangePopupParts
