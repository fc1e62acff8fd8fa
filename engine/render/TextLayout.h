#pragma once
// Places parsed rich text in a label's rectangle: words wrap at the rectangle's width,
// lines stack down from the top, and each line is aligned. A font size of 10 is one world
// unit per em.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/FontMetrics.h"
#include "engine/render/RichText.h"

namespace engine {

inline constexpr float kEmPerFontSize = 0.1f;  // world units per em for each point of font size

enum class TextAlignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

struct TextLayoutSettings {
  float fontSize = 3;
  Vector2 rect{20, 5};  // world units, centred on the label
  bool wordWrap = true;
  TextAlignment alignment = TextAlignment::Center;
};

struct TextRun {
  bool sprite = false;
  std::string text;  // text runs
  int spriteIndex = -1;
  Color color;
  bool italic = false;
  float em = 0;  // world units
  Rect box;      // local, world units: from the descender to the ascender
  float baseline = 0;
};

struct TextLayout {
  std::vector<TextRun> runs;
  float width = 0;   // the widest line
  float height = 0;  // all lines
  int lineCount = 0;
};

TextLayout LayoutText(const std::vector<TextSpan>& spans, const TextLayoutSettings& settings,
                      const FontMetrics& font = FontMetrics::Default());

}  // namespace engine
