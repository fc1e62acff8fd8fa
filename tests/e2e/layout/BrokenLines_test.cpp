/*
 * Flags text labels in sight whose layout takes more lines than their own line breaks ask for and
 * also stands taller than their rectangle; an empty result means no label did both.
 */
#include "tests/e2e/layout/BrokenLines_test.h"

#include <algorithm>
#include <cstdio>

#include "engine/render/TextLabel.h"

namespace layout_e2e {

std::vector<std::string> BrokenLineFaults(const SceneDrawing& scene, const std::string& board) {
  constexpr float kSlack = 0.01f;
  std::vector<std::string> faults;
  for (const Drawn& drawn : scene.drawn()) {
    const auto* label = drawn.text ? dynamic_cast<const engine::TextLabel*>(drawn.renderer) : nullptr;
    if (!label || label->text().find_first_not_of(" \t\r\n") == std::string::npos) continue;
    const engine::Vector2 centre = drawn.bounds.center();
    // The front entry at the centre need only share the label's owner, so another drawing of that
    // owner lying over the text does not hide it from the check.
    const Drawn* front = drawn.Shows(centre) ? scene.FrontAt(centre) : nullptr;
    if (!front || front->owner != drawn.owner) continue;  // out of sight
    const engine::TextLayout& layout = label->layout();
    // A text with one '\n' counts as written for two lines: a layout of two passes, while three
    // goes on to the height test.
    const int written = 1 + static_cast<int>(std::count(label->text().begin(), label->text().end(), '\n'));
    if (layout.lineCount <= written || layout.height <= label->rectSize().y + kSlack) continue;
    char shown[96];
    std::snprintf(shown, sizeof shown, " breaks onto %d lines, %.2f high in a place %.2f high", layout.lineCount,
                  layout.height, label->rectSize().y);
    faults.push_back(board + ": text \"" + label->text() + "\" " + PathOf(label->gameObject()) + shown);
  }
  return faults;
}

}  // namespace layout_e2e
