#pragma once
// The notice as every template made in code builds it: the panel, the header and info texts,
// and the confirm and exit buttons, in front of the boards. Templates that carry more on a
// notice (the shop's buy-more offers) build it larger and add their part.
//
//   Popup_Notices& notice = NoticeTemplate::Build(root, "txt_cheattime", "txt_cheattime_desc");
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "game/ui/templates/BoardParts.h"

class Popup_Notices;

namespace NoticeTemplate {

inline constexpr engine::Vector2 kNoticeSize{8.4f, 6};
inline constexpr int kNoticeOrder = BoardParts::kPanelOrder + 40;

// The header and info sit in the top third, the buttons along the bottom edge.
Popup_Notices& Build(engine::GameObject& root, const char* headerKey, const char* infoKey,
                     engine::Vector2 size = kNoticeSize);

}  // namespace NoticeTemplate
