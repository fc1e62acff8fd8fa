/*
 * Assembles the card's object tree and wires each part into the PVP_Player component that later
 * drives it. The faces are siblings under the root, so Setup can switch them independently, and
 * the bubble is a third child with its own visibility.
 */
#include "game/pvp/player_card/PlayerCardParts.h"

#include "game/foundation/helpers/SceneParts.h"
#include "game/ui/templates/BoardParts.h"

namespace PlayerCardParts {
namespace {

constexpr float kSmallText = 3;

}  // namespace

PVP::PVP_Player& Card(engine::GameObject& parent, const std::string& name, engine::Vector3 at, int order) {
  engine::GameObject& root = SceneParts::Child(name, parent, at);
  SceneParts::Sprite(root, "Pvp_Card", kCardSize, order);
  auto& card = root.AddComponent<PVP::PVP_Player>();

  engine::GameObject& loading = SceneParts::Child("Loading", root);
  // Layers stack upward from order: with 210 the frame is 210, the loading and avatar sprites 211,
  // the labels and bubble 212, and the bubble text 213.
  SceneParts::Sprite(loading, "Pvp_CardLoading", {0.8f, 0.8f}, order + 1);
  card.loadingObj = loading;

  engine::GameObject& active = SceneParts::Child("Active", root);
  SceneParts::Sprite(SceneParts::Child("Avatar", active, {0, 0.45f, 0}), "Pvp_Avatar", {1.1f, 1.1f}, order + 1);
  card.playerNameText = BoardParts::Text(active, "Text_Name", "", {0, -0.55f}, kSmallText, {1.9f, 0.45f});
  card.rankText = BoardParts::Text(active, "Text_Rank", "", {0, -0.95f}, kSmallText, {1.9f, 0.4f});
  for (engine::TextLabel* label : {card.playerNameText.get(), card.rankText.get()}) label->SetSortingOrder(order + 2);
  // Only the loading face starts visible, matching the component's empty id until Setup gets a
  // player.
  active.SetActive(false);
  card.activeObj = active;

  engine::GameObject& bubble = SceneParts::Child("Message", root, {0, 1.7f, 0});
  card.bgMessage = SceneParts::Sprite(bubble, "Pvp_Bubble", {1, 0.73f}, order + 2);
  card.messageText = BoardParts::Text(bubble, "Text_Message", "", {0, 0}, kSmallText, {2.36f, 0.6f});
  card.messageText->SetSortingOrder(order + 3);
  // The bubble stays hidden until ShowMessage activates it through bgMessage.
  bubble.SetActive(false);
  return card;
}

}  // namespace PlayerCardParts
