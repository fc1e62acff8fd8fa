#pragma once
// What the player sees on the screen, read from the scene instead of from pixels: every picture
// and text drawn, with the board it belongs to, the rectangle it covers and where it falls in the
// back-to-front order; and the faults of a shown board's layout found on it.
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "engine/physics/CollisionMatrix.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"

namespace layout_e2e {

// The readable font sizes of the game's texts, as drawn (the label's size times its scale).
inline constexpr float kSmallestText = 3, kLargestText = 9;

// One renderer's drawing: its triangles (three corners each) and their bounds, in world units.
struct Drawn {
  const engine::Renderer* renderer = nullptr;
  const engine::GameObject* owner = nullptr;  // the board, bar or scene object it belongs to
  int camera = 0;                             // cameras drawn later draw over earlier ones
  engine::DrawOrder order;
  std::vector<engine::Vector2> corners;
  std::vector<engine::Rect> visible;  // where the sprite masks let it show
  engine::Rect bounds;
  bool text = false;
  std::string sprite;       // a picture's sprite name
  bool fullScreen = false;  // a dim layer or a background over the whole view
  float opacity = 1;        // how much of what lies behind it its fill hides (1: all)

  bool Shows(engine::Vector2 point) const;  // the masks let it show at `point`
  bool Covers(engine::Vector2 point) const;
  bool DrawnBefore(const Drawn& other) const;
};

// Everything the cameras draw now, back to front. `boards` is the parent of the board manager's
// boards: a board is the owner of what is under it; objects elsewhere are owned by their root.
class SceneDrawing {
 public:
  SceneDrawing(engine::World& world, const engine::Transform* boards);

  const std::vector<Drawn>& drawn() const { return drawn_; }
  // The drawing in front at `point`; nullptr on an empty spot.
  const Drawn* FrontAt(engine::Vector2 point) const;
  const engine::GameObject* OwnerOf(const engine::GameObject& object) const;
  engine::Rect view() const { return view_; }

 private:
  const engine::Transform* boards_;
  std::vector<Drawn> drawn_;
  engine::Rect view_;
};

// The face of a drawn picture: its rectangle inside the frame the placeholder art draws round it (a frame kept at
// its pixel width when the picture is sliced, stretched with it when not).
engine::Rect FaceOf(const Drawn& picture);

// The object's path from its owner ("Board_Home/Btn_Hangar/Text").
std::string PathOf(const engine::GameObject& object);
std::string Describe(engine::Rect rect);

// The layout faults of what is shown, each naming `board`, the object paths and their
// rectangles: texts out of the screen, out of their button, panel or the cell or row holding them (a reward cell's count
// out of its box), over one another or touching, touching a button not their own, values (digits) with no label or
// icon beside them, at
// an unreadable size or squeezed (scaled unevenly across and up), texts of a board below showing through a picture of
// `top`, buttons of `top` (the board on top) or of the bars beside the boards (objects named in `bars`) covered at
// their centre by another board's parts or taking taps where the sprite masks hide them (a list's row scrolled out of
// sight), buttons of the bars drawn over the dim of a popup `top` shows, buttons edge to edge, and buttons in sight
// whose face says nothing of what they do.
std::vector<std::string> LayoutFaults(const SceneDrawing& scene, const std::string& board,
                                      const engine::GameObject* top, const std::set<std::string>& bars);

// How well the text `text` reads on what is drawn behind its centre: the contrast ratio (1 to
// 21, as the web's accessibility guidelines measure it) of the label's colour against the
// pictures behind it, laid over one another back to front by their fill and tint.
float ContrastBehind(const SceneDrawing& scene, const Drawn& text);

// The taps that go through what is shown. Each picture of `top` that is not a button (a panel,
// a cover, a popup's dim) is tapped where it is the front drawing, picked as the game's touch
// input picks on the touch layers `touch`; a fault names the picture and the button that took
// the tap when that button belongs to another board or a bar, or lies outside the popup or
// cover the picture belongs to.
std::vector<std::string> TapThroughFaults(const SceneDrawing& scene, const std::string& board,
                                          const engine::GameObject* top, engine::LayerMask touch);

}  // namespace layout_e2e
