#pragma once
// Steps that every board template built in code shares: the backing panel, a text shown by
// its key in the player's language, a label saying what a value shows, and a button with its
// caption and click handler.
//
//   BoardParts::Panel(root, {9.4f, 12});
//   BoardParts::Text(root, "Title", "txt_pause", {0, 5}, BoardParts::kTitleSize);
//   BoardParts::Button(root, "Btn_Resume", "txt_resume", {0, -3}, touchLayer, board, [&board] { board.Resume(); });
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"

class Box_Rewards;
class ButtonEvents;

namespace BoardParts {

inline constexpr float kTitleSize = 7;
inline constexpr float kTextSize = 4.5f;
inline constexpr float kSmallestCaptionSize = 3.2f;  // a button's caption shrinks to fit down to this
inline constexpr engine::Vector2 kButtonSize{3.4f, 1.1f};
// A cover laid over a locked or busy part of a board: dark enough for a white text on it.
inline constexpr engine::Color kCoverColor{0, 0, 0, 0.7f};
// The bottom of a board's band of orders (BoardBands): a board template gives every order as
// kPanelOrder + N, N from 0 up to BoardBands::kWidth, and the board manager lifts the whole
// board into the band of its place on the stack.
inline constexpr int kPanelOrder = 0;

// The board's backing panel, sliced to `size`, behind everything else of the board.
engine::SpriteRenderer& Panel(engine::GameObject& root, engine::Vector2 size,
                              const std::string& sprite = "Panel_Board");

// A child label showing the text of `key`; an empty key leaves the label for the board to fill.
engine::TextLabel& Text(engine::GameObject& parent, const std::string& name, const std::string& key, engine::Vector2 at,
                        float fontSize = kTextSize, engine::Vector2 rect = {8.6f, 1.2f});

// A child button with its sprite (named after the object), a touch box on the scene's touch
// layer `layer`, the press feedback and its caption; a click calls `onClick` while `owner` lives.
ButtonEvents& Button(engine::GameObject& parent, const std::string& name, const std::string& key, engine::Vector2 at,
                     int layer, engine::Component& owner, std::function<void()> onClick,
                     engine::Vector2 size = kButtonSize);

// The room a caption has on a button drawn by `face` at `size`: the face inside the frame its picture draws round
// it, less a margin on every side, so that no caption touches the frame.
engine::Vector2 CaptionRoom(const engine::SpriteRenderer& face, engine::Vector2 size);

// A further caption on `button` (a price, two lines of words and price) at its centre, shrinking to fit its
// face as its own caption does.
engine::TextLabel& FaceText(engine::GameObject& button, const std::string& name, float fontSize = kTextSize);

// The label's text shrinks to fit its rectangle (a longer language, a price with an icon),
// from the label's own size down to `smallest`, instead of spilling.
void ShrinkToFit(engine::TextLabel& label, float smallest = kSmallestCaptionSize);

// A short label saying what `value` shows (a timer, a count, a grade), on the same line before it: the label takes
// the first `width` of the value's place, ending there, and the value the rest, starting there. The label has the
// value's size and order, and is named after it ("Timer" gets "TimerLabel").
//
//   BoardParts::LabelBefore(*board.textTimer, "txt_end_in", 1.6f);   // "Ends in 2:03:59"
engine::TextLabel& LabelBefore(engine::TextLabel& value, const std::string& key, float width);

// Draws every renderer of the object and its children `by` orders further in front (cells
// copied at run time into a panel drawn over its board, a notice lifted over its board's covers).
void Raise(engine::GameObject& object, int by);

// Draws `button` (its sprite, then its caption) just in front of a panel at `panelOrder`.
void InFrontOf(ButtonEvents& button, int panelOrder);

// A reward cell 1.5 units across under `parent`: box, icon, count with its frame, card badge,
// and as its last child a hidden "Collected" mark.
Box_Rewards& RewardCell(engine::GameObject& parent, const std::string& name, engine::Vector3 at, int order);

// Everything drawn under `root` shows only inside the masks: a cell of a scrolling list.
void MaskedInside(engine::GameObject& root);

}  // namespace BoardParts
