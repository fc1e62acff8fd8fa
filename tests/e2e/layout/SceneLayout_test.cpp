#include "tests/e2e/layout/SceneLayout_test.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/MaskRegions.h"
#include "engine/render/Material.h"
#include "engine/render/PlaceholderArt.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/foundation/helpers/MyPhysics2D.h"
#include "game/foundation/input/IButton.h"
#include "game/ui/boards/Popup.h"
#include "game/ui/rewards/Box_Rewards.h"
#include "game/ui/templates/ModalDim.h"

namespace layout_e2e {
namespace {

using engine::Rect;
using engine::Vector2;

constexpr float kFaint = 0.05f;      // an alpha under this shows nothing
constexpr float kSlack = 0.06f;      // world units a text may pass its frame by (its glyph boxes' margins)
constexpr float kTouching = 0.08f;   // texts that share less than this in either direction only touch
constexpr float kWholeView = 0.95f;  // a drawing this much of the view across and high is a layer over it
constexpr float kCovering = 0.6f;    // a picture at least this opaque covers the text under it (a lock's dark cover)
constexpr float kLeastContrast = 3;  // a caption on its button's face, as for large text on its background
constexpr float kSqueezed = 0.05f;   // a text scaled more than this apart across and up reads squeezed or stretched

constexpr float kCaptionMargin = 0.04f;  // world units a caption's letters keep inside its button's face
// World units of clear space a text keeps from a button that is not its own, and a button from
// the next one: closer, the words run into the button's edge or the two read as one.
constexpr float kLeastGap = 0.1f;
constexpr float kLeastTextGap = 0.02f;  // between two texts, whose glyph boxes carry their own margins
constexpr float kBeside = 0.6f;         // a label or icon this close to a value reads with it

}  // namespace

Rect FaceOf(const Drawn& button) {
  const auto* sprite = dynamic_cast<const engine::SpriteRenderer*>(button.renderer);
  if (!sprite || sprite->sprite().empty()) return button.bounds;
  const engine::Sprite& picture = sprite->sprite();
  const float pixels = engine::FramePixels(engine::DescribeSprite(picture.name).shape, picture.border.left);
  const engine::Vector3 scale = sprite->transform().lossyScale();
  const bool stretched = sprite->drawMode() == engine::SpriteDrawMode::Simple;
  const float frameX = pixels / picture.pixelsPerUnit * std::abs(scale.x) *
                       (stretched ? sprite->size().x / picture.size().x : 1);
  const float frameY = pixels / picture.pixelsPerUnit * std::abs(scale.y) *
                       (stretched ? sprite->size().y / picture.size().y : 1);
  const Rect& r = button.bounds;
  return {r.x + frameX, r.y + frameY, r.width - 2 * frameX, r.height - 2 * frameY};
}

namespace {

// The objects of the buttons that take taps now.
std::vector<const engine::GameObject*> ActiveButtons() {
  std::vector<const engine::GameObject*> objects;
  for (IButton* button : engine::World::Current().FindObjectsOfType<IButton>())
    if (const auto* component = dynamic_cast<const engine::Component*>(button); component && component->isActiveAndEnabled())
      objects.push_back(&component->gameObject());
  return objects;
}

// The picture `object` draws itself; nullptr when it draws none (a touch area drawn by others).
const Drawn* OwnPicture(const SceneDrawing& scene, const engine::GameObject& object) {
  const auto own = std::find_if(scene.drawn().begin(), scene.drawn().end(),
                                [&object](const Drawn& d) { return !d.text && &d.renderer->gameObject() == &object; });
  return own == scene.drawn().end() ? nullptr : &*own;
}

// The clear space between two rectangles; below zero when they overlap.
float Gap(Rect a, Rect b) {
  return std::max({a.xMin() - b.xMax(), b.xMin() - a.xMax(), a.yMin() - b.yMax(), b.yMin() - a.yMax()});
}

// The picture drawn last behind the centre of `text`.
const Drawn* PictureBehind(const SceneDrawing& scene, const Drawn& text) {
  const Drawn* behind = nullptr;
  for (const Drawn& d : scene.drawn()) {
    if (!d.DrawnBefore(text)) break;
    if (!d.text && d.Covers(text.bounds.center())) behind = &d;
  }
  return behind;
}

float Cross(Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
  const float d1 = Cross(a, b, p), d2 = Cross(b, c, p), d3 = Cross(c, a, p);
  const bool negative = d1 < 0 || d2 < 0 || d3<0, positive = d1> 0 || d2 > 0 || d3 > 0;
  return !(negative && positive);
}

Rect Bounds(const std::vector<Vector2>& points) {
  float x0 = points[0].x, x1 = x0, y0 = points[0].y, y1 = y0;
  for (Vector2 p : points)
    x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
  return {x0, y0, x1 - x0, y1 - y0};
}

bool Inside(Rect inner, Rect outer, float slack = kSlack) {
  return inner.xMin() >= outer.xMin() - slack && inner.xMax() <= outer.xMax() + slack &&
         inner.yMin() >= outer.yMin() - slack && inner.yMax() <= outer.yMax() + slack;
}

// Nine points spread over `rect`, away from its edges.
std::vector<Vector2> Samples(Rect rect) {
  constexpr float kAcross[] = {1.f / 6, 0.5f, 5.f / 6};
  std::vector<Vector2> points;
  for (float fx : kAcross)
    for (float fy : kAcross) points.push_back({rect.xMin() + fx * rect.width, rect.yMin() + fy * rect.height});
  return points;
}

// Pictures that show a thing on their own; a badge is a blank mark that stands for any icon.
bool Telling(engine::ArtShape shape) {
  using enum engine::ArtShape;
  return shape == Ship || shape == Enemy || shape == Boss || shape == Bullet || shape == Coin || shape == Gem ||
         shape == Star || shape == Chest || shape == Video;
}

// A value with no words of its own: a few digits with their marks ("12", "2+1", "01:30", "x2.0").
bool BareValue(const std::string& text) {
  constexpr std::size_t kShort = 8;
  return text.size() <= kShort && text.find_first_of("0123456789") != std::string::npos &&
         text.find_first_not_of("0123456789.,:%+-x/ ") == std::string::npos;
}

// A picture that can stand for what a value counts: not a backing, bar, frame, cover or effect.
bool IconLike(engine::ArtShape shape) {
  using enum engine::ArtShape;
  return shape != Panel && shape != Bar && shape != Background && shape != Solid && shape != Button &&
         shape != Particle && shape != Beam;
}

bool Blank(const std::string& text) { return text.find_first_not_of(" \t\r\n") == std::string::npos; }

const engine::TextLabel* LabelOf(const Drawn& drawn) { return dynamic_cast<const engine::TextLabel*>(drawn.renderer); }

// The nearest object at or above `object` that takes taps, with its component.
const engine::GameObject* ButtonAbove(const engine::GameObject& object) {
  for (const engine::Transform* t = &object.transform(); t; t = t->parent())
    if (t->gameObject().GetComponent<IButton>()) return &t->gameObject();
  return nullptr;
}

// The popup or cover `object` belongs to: the nearest object at or above it that is a popup,
// lies over a dim, or draws over the whole view; nullptr on a board's own parts.
const engine::GameObject* ModalAbove(const engine::GameObject& object,
                                     const std::set<const engine::GameObject*>& covers) {
  for (const engine::Transform* t = &object.transform(); t; t = t->parent()) {
    const engine::GameObject& at = t->gameObject();
    if (at.GetComponent<Popup>() || covers.contains(&at) || t->Find(BoardParts::kModalDim)) return &at;
  }
  return nullptr;
}

// The picture of the cell or row that holds `text`: the picture its parent draws itself, or else the parent's
// other part drawn behind the text over its centre that it fits best (the largest one it fits, or the largest);
// nullptr when the parent draws nothing there.
const Drawn* CellOf(const SceneDrawing& scene, const Drawn& text) {
  const engine::Transform* parent = text.renderer->transform().parent();
  if (!parent) return nullptr;
  const Drawn* best = nullptr;
  auto better = [&text](const Drawn& d, const Drawn* than) {
    if (!than) return true;
    const bool fits = Inside(text.bounds, d.bounds), fitted = Inside(text.bounds, than->bounds);
    if (fits != fitted) return fits;
    return d.bounds.width * d.bounds.height > than->bounds.width * than->bounds.height;
  };
  for (const Drawn& d : scene.drawn()) {
    if (d.text || d.fullScreen || !d.bounds.Contains(text.bounds.center())) continue;
    if (&d.renderer->transform() == parent) return &d;
    if (d.renderer->transform().parent() == parent && d.DrawnBefore(text) && better(d, best)) best = &d;
  }
  return best;
}

}  // namespace

bool Drawn::Shows(Vector2 point) const {
  return std::any_of(visible.begin(), visible.end(), [point](const Rect& r) { return r.Contains(point); });
}

bool Drawn::Covers(Vector2 point) const {
  if (!bounds.Contains(point) || !Shows(point)) return false;
  for (std::size_t i = 0; i + 2 < corners.size(); i += 3)
    if (InTriangle(point, corners[i], corners[i + 1], corners[i + 2])) return true;
  return false;
}

bool Drawn::DrawnBefore(const Drawn& other) const {
  if (camera != other.camera) return camera < other.camera;
  return order.Before(other.order);
}

SceneDrawing::SceneDrawing(engine::World& world, const engine::Transform* boards) : boards_(boards) {
  engine::RenderWorld& render = engine::RenderWorld::Of(world);
  const std::vector<engine::Camera*> cameras = render.cameras();
  if (engine::Camera* main = engine::Camera::main()) view_ = main->worldRect();
  for (int c = 0; c < static_cast<int>(cameras.size()); ++c) {
    const engine::Camera& camera = *cameras[c];
    std::vector<Rect> masks;
    for (const engine::SpriteMask* mask : render.masks())
      if (camera.Sees(mask->gameObject())) masks.push_back(mask->worldRect());
    for (const engine::Renderer* renderer : render.renderers()) {
      if (!camera.Sees(renderer->gameObject())) continue;
      engine::DrawList list(render);
      renderer->Draw(list);
      Drawn drawn;
      for (const engine::DrawItem& item : list.items) {
        for (std::uint32_t v = 0; v < item.vertexCount; v += 3) {
          const engine::DrawVertex* corner = &list.vertices[item.firstVertex + v];
          if (std::max({corner[0].color.a, corner[1].color.a, corner[2].color.a}) < kFaint) continue;
          for (int k = 0; k < 3; ++k) drawn.corners.push_back(corner[k].position);
          const float fill =
              item.texture.kind == engine::TextureKind::Sprite ? engine::DescribeSprite(item.texture.name).fill.a : 1;
          drawn.opacity =
              std::min({drawn.opacity, fill * corner[0].color.a, fill * corner[1].color.a, fill * corner[2].color.a});
        }
        if (drawn.visible.empty()) drawn.visible = engine::VisibleRegions(item.mask, masks, camera.worldRect());
        drawn.order = item.drawOrder;
        if (item.texture.kind == engine::TextureKind::Sprite && drawn.sprite.empty()) drawn.sprite = item.texture.name;
      }
      if (drawn.corners.empty()) continue;
      drawn.renderer = renderer;
      drawn.owner = OwnerOf(renderer->gameObject());
      drawn.camera = c;
      drawn.bounds = Bounds(drawn.corners);
      drawn.text = dynamic_cast<const engine::TextLabel*>(renderer) != nullptr;
      drawn.fullScreen =
          drawn.bounds.width >= kWholeView * view_.width && drawn.bounds.height >= kWholeView * view_.height;
      drawn_.push_back(std::move(drawn));
    }
  }
  std::stable_sort(drawn_.begin(), drawn_.end(), [](const Drawn& a, const Drawn& b) { return a.DrawnBefore(b); });
}

const Drawn* SceneDrawing::FrontAt(Vector2 point) const {
  for (auto it = drawn_.rbegin(); it != drawn_.rend(); ++it)
    if (it->Covers(point)) return &*it;
  return nullptr;
}

const engine::GameObject* SceneDrawing::OwnerOf(const engine::GameObject& object) const {
  const engine::Transform* t = &object.transform();
  while (t->parent() && t->parent() != boards_) t = t->parent();
  return &t->gameObject();
}

std::string PathOf(const engine::GameObject& object) {
  std::string path = object.name();
  for (const engine::Transform* t = object.transform().parent(); t; t = t->parent())
    path = t->gameObject().name() + "/" + path;
  return path;
}

std::string Describe(Rect rect) {
  char text[96];
  std::snprintf(text, sizeof text, "[%.2f,%.2f .. %.2f,%.2f]", rect.xMin(), rect.yMin(), rect.xMax(), rect.yMax());
  return text;
}

std::vector<std::string> LayoutFaults(const SceneDrawing& scene, const std::string& board,
                                      const engine::GameObject* top, const std::set<std::string>& bars) {
  std::vector<std::string> faults;
  auto fault = [&](const std::string& what) { faults.push_back(board + ": " + what); };
  auto name = [](const Drawn& d) { return PathOf(d.renderer->gameObject()) + " " + Describe(d.bounds); };
  auto quoted = [](const Drawn& d) { return "\"" + LabelOf(d)->text() + "\""; };

  // The texts a player sees: drawn, not clipped away by the masks, not under another board's parts and not hidden whole
  // behind a picture of their own board (a list's rows scrolled out under its frame) or its dim.
  std::vector<const Drawn*> texts;
  for (const Drawn& drawn : scene.drawn()) {
    if (!drawn.text || Blank(LabelOf(drawn)->text()) || !drawn.Shows(drawn.bounds.center())) continue;
    const Drawn* front = scene.FrontAt(drawn.bounds.center());
    if (!front || front->owner != drawn.owner) continue;
    const bool hidden = std::any_of(scene.drawn().begin(), scene.drawn().end(), [&drawn](const Drawn& d) {
      return &d != &drawn && !d.text && d.owner == drawn.owner && (d.opacity >= kCovering || d.fullScreen) &&
             drawn.DrawnBefore(d) && d.Covers(drawn.bounds.center()) && Inside(drawn.bounds, d.bounds, 0);
    });
    if (hidden) continue;
    texts.push_back(&drawn);
  }

  for (const Drawn* text : texts) {
    const engine::TextLabel& label = *LabelOf(*text);
    const engine::GameObject& object = label.gameObject();
    const float size = label.fontSize() * std::abs(object.transform().lossyScale().y);
    if (size < kSmallestText - 0.01f || size > kLargestText + 0.01f) {
      char shown[32];
      std::snprintf(shown, sizeof shown, "%.2f", size);
      fault("text " + quoted(*text) + " " + name(*text) + " is drawn at size " + shown);
    }
    const engine::Vector3 scale = object.transform().lossyScale();
    const float across = std::abs(scale.x), up = std::abs(scale.y);
    if (std::abs(across - up) > kSqueezed * std::max(across, up)) {
      char shown[48];
      std::snprintf(shown, sizeof shown, "%.2f by %.2f", across, up);
      fault("text " + quoted(*text) + " " + name(*text) + " is drawn squeezed, scaled " + shown);
    }
    if (!Inside(text->bounds, scene.view(), 0))
      fault("text " + quoted(*text) + " " + name(*text) + " leaves the screen " + Describe(scene.view()));

    // A picture of its own board drawn over a part of the text (a model or an icon running into its words).
    for (const Vector2 at : Samples(text->bounds)) {
      const Drawn* front = scene.FrontAt(at);
      if (!front || front->owner != text->owner || !text->DrawnBefore(*front) || front->text || front->fullScreen ||
          front->opacity < kCovering ||
          front->renderer->transform().IsChildOf(object.transform()))  // a picture inside the text (a rich text's icon)
        continue;
      fault("text " + quoted(*text) + " " + name(*text) + " is partly under " + name(*front));
      break;
    }

    if (const engine::GameObject* button = ButtonAbove(object)) {
      const auto own = std::find_if(scene.drawn().begin(), scene.drawn().end(), [button](const Drawn& d) {
        return !d.text && &d.renderer->gameObject() == button;
      });
      if (own == scene.drawn().end()) continue;
      if (!Inside(text->bounds, own->bounds))
        fault("text " + quoted(*text) + " " + name(*text) + " spills out of its button " + name(*own));
      // A caption: a text drawn straight on the button's face, not on a badge or a frame of its own over it.
      if (PictureBehind(scene, *text) != &*own) continue;
      const Rect face = FaceOf(*own);
      if (Inside(text->bounds, own->bounds) && !Inside(text->bounds, face, kSlack - kCaptionMargin))
        fault("caption " + quoted(*text) + " " + name(*text) + " touches the frame of its button " +
              PathOf(own->renderer->gameObject()) + ", face " + Describe(face));
      // A caption on a button's face in use (not greyed out) reads on it.
      const bool inUse = engine::DescribeSprite(own->sprite).shape == engine::ArtShape::Button &&
                         (!own->renderer->sharedMaterial() ||
                          own->renderer->sharedMaterial()->GetFloat(engine::Material::kEffectAmount) == 0);
      if (const float contrast = ContrastBehind(scene, *text); inUse && contrast < kLeastContrast) {
        char shown[16];
        std::snprintf(shown, sizeof shown, "%.2f", contrast);
        fault("caption " + quoted(*text) + " " + name(*text) + " reads at a contrast of " + shown + " on " + name(*own));
      }
      continue;
    }
    // A text on a panel fits inside some picture of its board behind it.
    const Drawn* holder = nullptr;
    bool fits = false;
    for (const Drawn& back : scene.drawn()) {
      if (back.text || back.fullScreen || back.owner != text->owner || !back.DrawnBefore(*text)) continue;
      if (!back.bounds.Contains(text->bounds.center())) continue;
      if (Inside(text->bounds, back.bounds)) {
        fits = true;
        break;
      }
      if (!holder || back.bounds.width * back.bounds.height > holder->bounds.width * holder->bounds.height)
        holder = &back;
    }
    if (holder && !fits) fault("text " + quoted(*text) + " " + name(*text) + " spills out of " + name(*holder));
    // A text on a cell or a row fits the picture of the object that holds it, not only some larger picture
    // behind it: the holder's own picture, or else one of its parts drawn behind the text (a count's frame).
    if (const Drawn* cell = CellOf(scene, *text); cell && !Inside(text->bounds, cell->bounds))
      fault("text " + quoted(*text) + " " + name(*text) + " spills out of its cell " + name(*cell));
  }

  // A reward cell's count lies inside the cell's box, however long the count.
  auto drawnOf = [&scene](const engine::Renderer* renderer) -> const Drawn* {
    for (const Drawn& d : scene.drawn())
      if (d.renderer == renderer) return &d;
    return nullptr;
  };
  for (const Drawn* text : texts) {
    const auto* cell = text->renderer->transform().parent()
                           ? text->renderer->transform().parent()->gameObject().GetComponent<Box_Rewards>()
                           : nullptr;
    if (!cell || cell->textNumber.get() != text->renderer || !cell->boxRenderer) continue;
    const Drawn* box = drawnOf(cell->boxRenderer.get());
    if (box && !Inside(text->bounds, box->bounds))
      fault("count " + quoted(*text) + " " + name(*text) + " is wider than its box " + name(*box));
  }

  for (std::size_t i = 0; i < texts.size(); ++i)
    for (std::size_t j = i + 1; j < texts.size(); ++j) {
      const Rect shared = engine::Intersect(texts[i]->bounds, texts[j]->bounds);
      if (shared.width > kTouching && shared.height > kTouching)
        fault("texts " + quoted(*texts[i]) + " " + name(*texts[i]) + " and " + quoted(*texts[j]) + " " +
              name(*texts[j]) + " overlap");
      else if (texts[i]->owner == texts[j]->owner && Gap(texts[i]->bounds, texts[j]->bounds) < kLeastTextGap)
        fault("texts " + quoted(*texts[i]) + " " + name(*texts[i]) + " and " + quoted(*texts[j]) + " " +
              name(*texts[j]) + " touch");
    }

  // The buttons in sight, drawn as raised boxes, by their own pictures: no text of their board
  // runs into one that is not its own (a text wholly on a button's face is on it), and no two
  // sit edge to edge unless one holds the other.
  std::vector<const Drawn*> buttons;
  for (const engine::GameObject* object : ActiveButtons()) {
    const Drawn* face = OwnPicture(scene, *object);
    if (!face || engine::DescribeSprite(face->sprite).shape != engine::ArtShape::Button) continue;
    const Vector2 centre = face->bounds.center();
    const Drawn* front = scene.FrontAt(centre);  // the face or its own icon or caption: not under a cover or popup
    if (face->Shows(centre) && front && front->renderer->transform().IsChildOf(object->transform()))
      buttons.push_back(face);
  }
  // Tabs of one size laid edge to edge with no gap read as one bar of tabs, and so do tabs of one
  // shape in one row when the chosen one stands larger than the others.
  auto barOfTabs = [](const Drawn& a, const Drawn& b) {
    constexpr float kSame = 0.01f;
    const Rect &ra = a.bounds, &rb = b.bounds;
    const bool sameSize = std::abs(ra.width - rb.width) < kSame && std::abs(ra.height - rb.height) < kSame;
    const bool scaledInRow = std::abs(ra.width * rb.height - rb.width * ra.height) < kSame * ra.height * rb.height &&
                             std::abs(ra.center().y - rb.center().y) < kSame;
    return a.renderer->transform().parent() == b.renderer->transform().parent() && (sameSize || scaledInRow) &&
           std::abs(Gap(ra, rb)) < kSame;
  };
  for (const Drawn* button : buttons) {
    const engine::Transform& own = button->renderer->transform();
    for (const Drawn* text : texts)
      if (text->owner == button->owner && !text->renderer->transform().IsChildOf(own) &&
          !Inside(text->bounds, button->bounds, 0) && Gap(text->bounds, button->bounds) < kLeastGap)
        fault("text " + quoted(*text) + " " + name(*text) + " touches the button " + name(*button));
    for (const Drawn* other : buttons)
      if (other < button && other->owner == button->owner && !Inside(other->bounds, button->bounds, 0) &&
          !Inside(button->bounds, other->bounds, 0) && Gap(other->bounds, button->bounds) < kLeastGap &&
          !barOfTabs(*other, *button))
        fault("buttons " + name(*other) + " and " + name(*button) + " touch");
  }

  // A bare value (digits only, not a button's caption) reads with a label or an icon: in the object that holds it, or
  // just beside it.
  for (const Drawn* text : texts) {
    const engine::Transform* holder = text->renderer->transform().parent();
    if (!holder || !BareValue(LabelOf(*text)->text()) || ButtonAbove(text->renderer->gameObject())) continue;
    const bool told = std::any_of(scene.drawn().begin(), scene.drawn().end(), [&](const Drawn& d) {
      const bool near = d.renderer->transform().IsChildOf(*holder) ||
                        (d.owner == text->owner && Gap(d.bounds, text->bounds) <= kBeside);
      if (&d == text || !near || !d.Shows(d.bounds.center())) return false;
      return d.text ? !BareValue(LabelOf(d)->text()) && !Blank(LabelOf(d)->text())
                    : IconLike(engine::DescribeSprite(d.sprite).shape);
    });
    if (!told) fault("value " + quoted(*text) + " " + name(*text) + " has no label or icon beside it");
  }

  // A button drawn under the backing of the panel or popup it belongs to: the player cannot see it.
  for (IButton* button : engine::World::Current().FindObjectsOfType<IButton>()) {
    const auto* component = dynamic_cast<const engine::Component*>(button);
    if (!component || !component->isActiveAndEnabled()) continue;
    const engine::GameObject& object = component->gameObject();
    const engine::Vector3 at = object.transform().position();
    const Drawn* front = scene.FrontAt({at.x, at.y});
    if (front && &front->renderer->gameObject() != &object &&
        object.transform().IsChildOf(front->renderer->transform()))
      fault("button " + PathOf(object) + " is hidden under its own backing " + name(*front));
  }

  // A popup of the board on top is up: its dim lies over the bars as over the board, so that no
  // button of theirs is drawn over it, bright and taking taps.
  const auto topDim = std::find_if(scene.drawn().begin(), scene.drawn().end(), [top](const Drawn& d) {
    return !d.text && d.owner == top && d.fullScreen && d.renderer->gameObject().name() == BoardParts::kModalDim;
  });

  // Buttons of the board on top and of the bars beside the boards, where they take the tap.
  for (IButton* button : engine::World::Current().FindObjectsOfType<IButton>()) {
    const auto* component = dynamic_cast<const engine::Component*>(button);
    if (!component || !component->isActiveAndEnabled()) continue;
    const engine::GameObject& object = component->gameObject();
    const engine::GameObject* owner = scene.OwnerOf(object);
    if (owner != top && !bars.contains(owner->name())) continue;
    const auto own = std::find_if(scene.drawn().begin(), scene.drawn().end(), [&object](const Drawn& d) {
      return !d.text && &d.renderer->gameObject() == &object;
    });
    if (own == scene.drawn().end()) continue;  // a touch area drawn by others
    const auto* touch = object.GetComponent<engine::Collider2D>();
    if (touch && !touch->isActiveAndEnabled()) continue;  // takes no tap now
    const engine::Vector3 at = object.transform().position();
    if (!scene.view().Contains({at.x, at.y})) continue;  // off the screen, out of the player's reach
    if (!own->Shows({at.x, at.y})) {
      if (touch) fault("button " + name(*own) + " takes taps where the masks hide it");
      continue;
    }
    const Drawn* front = scene.FrontAt({at.x, at.y});
    if (front && front->owner != owner && !front->fullScreen)
      fault("button " + name(*own) + " is covered by " + name(*front));
    if (owner != top && topDim != scene.drawn().end() && topDim->DrawnBefore(*own))
      fault("button " + name(*own) + " stays in reach over the popup's dim " + name(*topDim));
  }

  // A button in sight tells what it does: a face drawn as a button (a raised box) shows a
  // caption or a picture of a thing in front of it (a ship, a coin, a gem); a plain box, or one
  // with only a blank mark, says nothing. Cells and slots drawn as frames may stand empty.
  for (const engine::GameObject* button : ActiveButtons()) {
    const engine::GameObject& object = *button;
    const Drawn* face = OwnPicture(scene, object);
    if (!face || engine::DescribeSprite(face->sprite).shape != engine::ArtShape::Button ||
        !Inside(face->bounds, scene.view(), 0))
      continue;
    const engine::Vector3 at = object.transform().position();
    const Drawn* front = scene.FrontAt({at.x, at.y});
    if (!face->Shows({at.x, at.y}) || !front || front->owner != face->owner || front->fullScreen ||
        (front != face && front->DrawnBefore(*face)))
      continue;  // out of sight: scrolled out of its list, under another board, a dim or its own panel
    const bool says = std::any_of(scene.drawn().begin(), scene.drawn().end(), [&](const Drawn& d) {
      const Vector2 centre = d.bounds.center();
      if (&d == face || d.owner != face->owner || !face->DrawnBefore(d) || !face->bounds.Contains(centre) ||
          !d.Shows(centre))
        return false;
      return d.text ? !Blank(LabelOf(d)->text()) : Telling(engine::DescribeSprite(d.sprite).shape);
    });
    if (!says) fault("button " + name(*face) + " shows no caption and no picture of what it does");
  }

  // What is under the board on top stays under it: nothing of another board or of the scene
  // shows in front of the top board's own pictures, nor through them.
  if (!top) return faults;
  for (const Drawn& drawn : scene.drawn()) {
    if (!drawn.text || drawn.owner == top || bars.contains(drawn.owner->name()) || Blank(LabelOf(drawn)->text()))
      continue;
    const Vector2 at = drawn.bounds.center();
    const Drawn* front = drawn.Shows(at) ? scene.FrontAt(at) : nullptr;
    if (!front || front->owner != top || front->text || front->fullScreen || front->opacity >= 1 - kFaint) continue;
    const bool hidden = std::any_of(scene.drawn().begin(), scene.drawn().end(), [&](const Drawn& d) {
      return d.owner == top && !d.text && d.opacity >= 1 - kFaint && drawn.DrawnBefore(d) && d.Covers(at);
    });
    if (!hidden) fault("text " + quoted(drawn) + " " + name(drawn) + " shows through " + name(*front));
  }
  for (const Drawn& drawn : scene.drawn()) {
    if (drawn.owner == top || bars.contains(drawn.owner->name()) || drawn.fullScreen) continue;
    const Vector2 at = drawn.bounds.center();
    if (scene.FrontAt(at) != &drawn) continue;
    const bool overTop = std::any_of(scene.drawn().begin(), scene.drawn().end(),
                                     [&](const Drawn& d) { return d.owner == top && !d.text && d.Covers(at); });
    if (overTop) fault(name(drawn) + " shows through " + top->name());
  }
  return faults;
}

float ContrastBehind(const SceneDrawing& scene, const Drawn& text) {
  const Vector2 at = text.bounds.center();
  engine::Color behind{0, 0, 0, 1};  // the screen is cleared to black
  for (const Drawn& d : scene.drawn()) {
    if (!d.DrawnBefore(text)) break;
    if (d.text || d.sprite.empty() || !d.Covers(at)) continue;
    engine::Color fill = engine::DescribeSprite(d.sprite).fill;
    if (const auto* sprite = dynamic_cast<const engine::SpriteRenderer*>(d.renderer)) fill = fill * sprite->color();
    behind = behind * (1 - fill.a) + fill * fill.a;
  }
  const float a = engine::Luminance(LabelOf(text)->color()), b = engine::Luminance(behind);
  return (std::max(a, b) + 0.05f) / (std::min(a, b) + 0.05f);
}

std::vector<std::string> TapThroughFaults(const SceneDrawing& scene, const std::string& board,
                                          const engine::GameObject* top, engine::LayerMask touch) {
  std::vector<std::string> faults;
  const engine::Camera* camera = engine::Camera::main();
  if (!top || !camera) return faults;
  std::set<const engine::GameObject*> covers;
  for (const Drawn& drawn : scene.drawn())
    if (drawn.fullScreen && !drawn.text) covers.insert(&drawn.renderer->gameObject());
  for (const Drawn& drawn : scene.drawn()) {
    const engine::GameObject& picture = drawn.renderer->gameObject();
    if (drawn.text || drawn.owner != top || ButtonAbove(picture)) continue;
    const engine::GameObject* modal = ModalAbove(picture, covers);
    bool named = false;
    for (const Vector2 at : Samples(drawn.bounds)) {  // a picture is tapped at nine points over it
      if (named || !Inside({at.x, at.y, 0, 0}, scene.view(), 0) || scene.FrontAt(at) != &drawn) continue;
      const engine::Collider2D* hit =
          MyPhysics2D::GetCol2D(*camera, camera->WorldToScreenPoint({at.x, at.y, 0}), touch);
      const engine::GameObject* taken = hit ? ButtonAbove(hit->gameObject()) : nullptr;
      if (!taken) continue;
      const engine::GameObject* owner = scene.OwnerOf(*taken);
      const bool through = owner != top || (modal && !taken->transform().IsChildOf(modal->transform()));
      if (!through) continue;
      char point[48];
      std::snprintf(point, sizeof point, " at %.2f,%.2f", at.x, at.y);
      faults.push_back(board + ": a tap on " + PathOf(picture) + " " + Describe(drawn.bounds) + point +
                       " goes through to the button " + PathOf(*taken) +
                       (owner != top ? " of " + owner->name() : " beneath " + modal->name()));
      named = true;
    }
  }
  return faults;
}

}  // namespace layout_e2e
