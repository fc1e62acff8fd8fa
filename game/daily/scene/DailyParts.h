#pragma once
// Parts the daily boards' templates share: labels and buttons drawn in front of a board, rows
// and grids of reward cells, and a hidden reward cover with its cells and close button.
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/TextLabel.h"
#include "game/packs/premium_daily/Popup_PremiumDailyRewards.h"
#include "game/ui/boards/Popup.h"
#include "game/ui/buttons/ButtonEvents.h"
#include "game/ui/templates/BoardParts.h"

namespace DailyParts {

inline constexpr int kOrder = BoardParts::kPanelOrder + 30;  // in front of the board panels
inline constexpr int kCoverOrder = BoardParts::kPanelOrder + 100;

engine::TextLabel& Label(engine::GameObject& parent, const std::string& name, engine::Vector2 at, float size = 4,
                         engine::Vector2 rect = {8, 0.8f}, int order = kOrder, const std::string& key = "");
ButtonEvents& Btn(engine::GameObject& parent, const std::string& name, const std::string& key, engine::Vector2 at,
                  engine::Component& owner, std::function<void()> onClick, engine::Vector2 size = {2.6f, 0.9f},
                  int order = kOrder);
// `count` reward cells under a new child `name`, `columns` a row, `step` apart, at `scale`.
engine::Transform& Cells(engine::GameObject& parent, const std::string& name, engine::Vector3 at, int count,
                         int columns, float step, float scale, int order = kOrder);
// The reward cover's popup: the back key, like its Collect, closes it through `onExit`.
class RewardCoverPopup : public Popup {
 public:
  std::function<void()> onExit;
  void OnPressedButtonExit() override {
    if (onExit) onExit();
  }
};
// A hidden reward cover, a popup over the whole screen's dim: its panel and title, `cells`
// reward cells and a Collect button calling `onClose`.
struct Cover {
  engine::GameObject* cover = nullptr;
  engine::Transform* list = nullptr;
  engine::GameObject* close = nullptr;
};
// The low-time notice the premium daily gift shows after its claim.
inline constexpr const char* kPremiumLowTimeTemplate = "Boards/Popup_Common/Popup_PremiumLowTime";
// The premium daily gift popup on `object` (a trial popup when `trial`), hidden: its texts,
// claim and close buttons, loading object and reward cover, drawn from `order` on.
Popup_PremiumDailyRewards& FillPremiumGift(engine::GameObject& object, bool trial, int order);
// The trial copy a daily board holds, as a hidden child of `root`.
Popup_PremiumDailyRewards& PremiumGift(engine::GameObject& root);
Cover RewardCover(engine::GameObject& root, int cells, engine::Component& owner, std::function<void()> onClose,
                  int order = kCoverOrder);

}  // namespace DailyParts
