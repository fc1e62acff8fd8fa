#include "game/daily/scene/DailyParts.h"

#include "engine/render/Renderer.h"
#include "game/campaign/scene/CampaignParts.h"
#include "game/foundation/helpers/SceneParts.h"
#include "game/ui/rewards/Box_Rewards.h"
#include "game/ui/templates/BoardParts.h"

namespace DailyParts {

engine::TextLabel& Label(engine::GameObject& parent, const std::string& name, engine::Vector2 at, float size, engine::Vector2 rect,
                         int order, const std::string& key) {
  engine::TextLabel& label = BoardParts::Text(parent, name, key, at, size, rect);
  label.SetSortingOrder(order + 2);
  return label;
}

ButtonEvents& Btn(engine::GameObject& parent, const std::string& name, const std::string& key, engine::Vector2 at,
                  engine::Component& owner, std::function<void()> onClick, engine::Vector2 size, int order) {
  ButtonEvents& button = BoardParts::Button(parent, name, key, at, CampaignParts::kTouch, owner, std::move(onClick), size);
  BoardParts::InFrontOf(button, order);
  return button;
}

engine::Transform& Cells(engine::GameObject& parent, const std::string& name, engine::Vector3 at, int count, int columns,
                         float step, float scale, int order) {
  engine::GameObject& list = SceneParts::Child(name, parent, at);
  const int rows = (count + columns - 1) / columns;
  for (int i = 0; i < count; ++i) {
    const int column = i % columns, row = i / columns;
    const float x = (static_cast<float>(column) - static_cast<float>(columns - 1) / 2) * step;
    const float y = (static_cast<float>(rows - 1) / 2 - static_cast<float>(row)) * step;
    Box_Rewards& cell = BoardParts::RewardCell(list, "Cell (" + std::to_string(i) + ")", {x, y, 0}, order);
    cell.transform().SetLocalScale({scale, scale, 1});
    cell.gameObject().SetActive(false);
  }
  return list.transform();
}

Popup_PremiumDailyRewards& PremiumGift(engine::GameObject& root) {
  engine::GameObject& object = SceneParts::Child("PopupPremiumGift", root, {0, 0, -4});
  auto& popup = object.AddComponent<Popup_PremiumDailyRewards>();
  popup.trial = true;
  SceneParts::Sprite(object, "Panel_Notice", {8, 5}, kCoverOrder + 20);
  Label(object, "Title", {0, 1.6f}, 5, {7, 0.8f}, kCoverOrder + 20, "txt_premium_gift");
  popup.textTrial = Label(object, "Trial", {0, 0.5f}, 4, {7, 0.8f}, kCoverOrder + 20);
  Btn(object, "Btn_Claim", "txt_claim", {-1.6f, -1.4f}, popup, [&popup] { popup.OnPressedButtonClaim(); }, {2.6f, 0.9f}, kCoverOrder + 24);
  Btn(object, "Btn_Exit", "txt_close", {1.6f, -1.4f}, popup, [&popup] { popup.OnPressedButtonExit(); }, {2.6f, 0.9f}, kCoverOrder + 24);
  object.SetActive(false);
  return popup;
}

Cover RewardCover(engine::GameObject& root, int cells, engine::Component& owner, std::function<void()> onClose) {
  engine::GameObject& cover = SceneParts::Child("CoverRewards", root, {0, 0, -3});
  SceneParts::Sprite(cover, "Cover_Dark", {11, 14}, kCoverOrder).SetColor({0, 0, 0, 0.75f});
  engine::Transform& list = Cells(cover, "ListRewards", {0, 1, -0.1f}, cells, 5, 1.8f, 0.7f, kCoverOrder + 2);
  ButtonEvents& close = Btn(cover, "Btn_Collect", "txt_collect", {0, -4.5f}, owner, std::move(onClose), {3, 1}, kCoverOrder + 8);
  cover.SetActive(false);
  return {&cover, &list, &close.gameObject()};
}

}  // namespace DailyParts
