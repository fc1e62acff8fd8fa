#pragma once
// The pieces the backend's templates are built from: buttons and text lines drawn in front of
// a panel, the shared notices with their texts, and the drawing orders of the panels.
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/render/TextLabel.h"
#include "game/combat/core/PhysicsLayers.h"
#include "game/home/notices/Popup_Notices.h"
#include "game/online/boards/Board_Profile.h"
#include "game/online/boards/ProfileView.h"
#include "game/online/boards/Profile_Tab.h"
#include "game/ui/buttons/ButtonEvents.h"
#include "game/ui/templates/BoardParts.h"
#include "game/ui/templates/ModalDim.h"

namespace OnlineTemplateParts {

inline constexpr int kTouch = PhysicsLayers::touchControls;
inline constexpr int kPanelOrder = BoardParts::kPanelOrder + 20;  // a panel over its board
inline constexpr int kPopupOrder = kPanelOrder + 30;              // a popup over the panel

// A button drawn in front of a panel at `order`.
ButtonEvents& FrontButton(engine::GameObject& parent, const char* name, const char* key, engine::Vector2 at,
                          engine::Component& owner, std::function<void()> press, int order);
// A popup's panel of `size` drawn at `order` over a dim that keeps its board's touches off, its
// title `key` at height `titleY` in front of it.
void TitledPanel(engine::GameObject& root, engine::Vector2 size, const char* sprite, const char* key, float titleY,
                 int order);
// An empty text line drawn at `order`.
engine::TextLabel& Line(engine::GameObject& parent, const char* name, engine::Vector2 at, int order);
// A hidden copy of the shared notice with the given header and info keys (empty: none);
// none when the notice's template is not registered.
engine::Ref<Popup_Notices> Notice(engine::GameObject& parent, const char* name, const char* header, const char* info);
// The ban notice: the shared notice's look with the page and mail buttons, hidden.
engine::Ref<Popup_Notices> BanNotice(engine::GameObject& parent);
// A cloud save panel's loading indicator and notices: no internet, the ban and the attention.
void ProfileNotices(engine::GameObject& root, Board_Profile& panel);
using BoardParts::Raise;
// A section of a profile view under `view`: its frame (carrying the tab), its background and
// a seven-column grid of `prepared` hidden cells; the background and each cell are passed to
// `prepare`, and the grid goes to `*cells`.
engine::Ref<Profile_Tab> ProfileSection(engine::GameObject& view, const char* name, int prepared,
                                        const std::function<void(engine::GameObject&)>& prepare,
                                        engine::Ref<engine::GameObject>* cells, int order);
// A profile view's arena level icon at `at` under `parent`, with the icons of every level.
void ArenaIcon(engine::GameObject& parent, ProfileView& view, engine::Vector2 at, int order);
// The loading indicator, hidden.
engine::GameObject& Loading(engine::GameObject& parent, float z);

}  // namespace OnlineTemplateParts
