#pragma once
// Template steps both pass boards share: a hidden marker picture, a level row's level text,
// reward columns and marks, and the collected-rewards display over its cover.
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "game/events/battlepass_board/Tab_BattlePass.h"
#include "game/foundation/helpers/SceneParts.h"
#include "game/home/notices/Popup_Notices.h"
#include "game/ui/templates/BoardParts.h"

namespace PassTemplateParts {

inline constexpr int kOrder = BoardParts::kPanelOrder + 10;
inline constexpr int kHeaderOrder = kOrder + 40;
// Popups draw in front of the header and the rewards display.
inline constexpr int kPopupOrder = kHeaderOrder + 30;

engine::GameObject& Marked(engine::GameObject& parent, const std::string& name, const std::string& sprite,
                           engine::Vector3 at, engine::Vector2 size, int order);

// A label of `key`'s text (or left for the board) drawn at `order`.
engine::TextLabel& Label(engine::GameObject& parent, const std::string& name, const std::string& key,
                         engine::Vector2 at, float size, engine::Vector2 rect, int order);
// A button on the scene's touch layer, drawn just in front of `order`.
ButtonEvents& Button(engine::GameObject& parent, const std::string& name, const std::string& key, engine::Vector2 at,
                     engine::Component& owner, std::function<void()> onClick, engine::Vector2 size, int order);

// A see-through dark cover over what lies behind it; hidden.
engine::GameObject& DarkCover(engine::GameObject& parent, const std::string& name, engine::Vector3 at,
                              engine::Vector2 size, int order);

// Fills a level row: its level text, the free and VIP-row columns (button, box, glow, lock,
// taken mark) and the free column's video, skip-video and automatic-copy marks.
void LevelRow(engine::GameObject& row, Tab_BattlePass& tab, engine::Component& owner);

// The collected-rewards display: a dark cover with its OK button, and the reward boxes.
struct RewardsDisplay {
  engine::GameObject* cover;
  engine::GameObject* rewards;
};
RewardsDisplay Rewards(engine::GameObject& root, engine::Component& owner, std::function<void()> onExit);

// A notice's look on `root`, whose component `notice` was added already: its panel, header and
// info (texts of the keys, or left for SetPopup), confirm and exit buttons; hidden.
struct NoticeButtons {
  engine::GameObject* confirm;
  engine::GameObject* exit;
};
NoticeButtons NoticeLook(engine::GameObject& root, Popup_Notices& notice, const char* header, const char* info);

// A notice object `name` under `root` with a `Notice` component and its look; an info-only
// notice keeps just its exit button. `buttons`, when given, gets the two buttons.
template <class Notice>
Notice& AddNotice(engine::GameObject& root, const std::string& name, const char* header, const char* info,
                  bool infoOnly, NoticeButtons* buttons = nullptr) {
  engine::GameObject& object = SceneParts::Child(name, root);
  auto& notice = object.AddComponent<Notice>();
  const NoticeButtons made = NoticeLook(object, notice, header, info);
  if (infoOnly) made.confirm->SetActive(false);
  if (buttons) *buttons = made;
  return notice;
}

// The information popup with a threshold strip of `cells` PointBattlePass cells in rows of
// ten, its header and info the texts of the keys; the popup and the strip, for the board.
struct InfoStrip {
  Popup_Notices* popup;
  engine::GameObject* cells;
};
InfoStrip Info(engine::GameObject& root, int cells, const char* header, const char* info);

// A small "?" button that opens a board's information popup.
void InfoButton(engine::GameObject& parent, engine::Vector2 at, engine::Component& owner, std::function<void()> onClick,
                int order);

// A footer strip with the Back button.
void Footer(engine::GameObject& root, engine::Component& owner, std::function<void()> onBack);

// The footer and the collected-rewards display, wired to the board's Back and its display's OK.
template <class PassBoard>
void FooterAndRewards(engine::GameObject& root, PassBoard& board) {
  Footer(root, board, [&board] { board.OnPressedButtonBack(); });
  const RewardsDisplay display = Rewards(root, board, [&board] { board.OnPressedButtonExitRewardCover(); });
  board.coverRewards = *display.cover;
  board.parentRewards = *display.rewards;
}

}  // namespace PassTemplateParts
