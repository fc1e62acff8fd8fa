#include "game/daily/scene/DailyParts.h"

#include "engine/render/Renderer.h"
#include "game/campaign/scene/CampaignParts.h"
#include "game/foundation/helpers/SceneParts.h"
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
    Box_Rewards& cell = CampaignParts::RewardCell(list, "Cell (" + std::to_string(i) + ")", {x, y, 0}, order);
    cell.transform().SetLocalScale({scale, scale, 1});
    cell.gameObject().SetActive(false);
  }
  return list.transform();
}

Cover RewardCover(engine::GameObject& root, int cells, engine::Component& owner, std::function<void()> onClose) {
  engine::GameObject& cover = SceneParts::Child("CoverRewards", root, {0, 0, -3});
  SceneParts::Sprite(cover, "Cover_Dark", {11, 14}, kCoverOrder);
  engine::Transform& list = Cells(cover, "ListRewards", {0, 1, -0.1f}, cells, 5, 1.8f, 0.7f, kCoverOrder + 2);
  ButtonEvents& close = Btn(cover, "Btn_Collect", "txt_collect", {0, -4.5f}, owner, std::move(onClose), {3, 1}, kCoverOrder + 8);
  cover.SetActive(false);
  return {&cover, &list, &close.gameObject()};
}

}  // namespace DailyParts
