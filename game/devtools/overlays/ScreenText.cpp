/*
 * Makes text labels for the overlays and converts pixel rectangles into the world space the labels
 * live in. MakeScreenLabel() sets what stays the same; PlaceOnScreen() is meant to run again each
 * frame, since position, size and font all depend on the current camera and screen.
 */
#include "game/devtools/overlays/ScreenText.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/TextLabel.h"

namespace devtools {
namespace {

constexpr int kAboveEverything = 32000;
constexpr float kEmPerFontSize = 0.1f;  // a label's font size 10 is one unit per em

}  // namespace

engine::TextLabel& MakeScreenLabel(engine::Transform& owner, const char* name, engine::Color color) {
  engine::GameObject& object = engine::GameObject::Create(name, &owner);
  auto& label = object.AddComponent<engine::TextLabel>();
  label.SetColor(color);
  label.SetAlignment(engine::TextAlignment::TopLeft);
  label.SetEnableWordWrapping(false);
  label.SetSortingOrder(kAboveEverything);
  return label;
}

bool PlaceOnScreen(engine::TextLabel& label, engine::Rect pixels, float fontPixels) {
  const engine::Camera* camera = engine::Camera::main();
  if (!camera) return false;
  const engine::ScreenSettings& screen = engine::RenderWorld::Of(label.world()).screen();
  // orthographicSize() is half the visible height: with 9.6 on a screen 1920 pixels high, a pixel
  // is 0.01 units.
  const float unitsPerPixel = 2 * camera->orthographicSize() / static_cast<float>(screen.height);
  // The rectangle counts y downwards and the camera counts it upwards, so y is flipped; the centre
  // is used because the label is positioned by its centre.
  const engine::Vector3 centre{pixels.x + pixels.width / 2,
                               static_cast<float>(screen.height) - pixels.y - pixels.height / 2,
                               -camera->transform().position().z};
  engine::Vector3 world = camera->ScreenToWorldPoint(centre);
  // One unit beyond the near plane keeps the label from being clipped.
  world.z = camera->transform().position().z + camera->nearClipPlane() + 1;
  label.transform().SetPosition(world);
  label.transform().SetRotation(camera->transform().rotation());
  label.SetRectSize({pixels.width * unitsPerPixel, pixels.height * unitsPerPixel});
  label.SetFontSize(fontPixels * unitsPerPixel / kEmPerFontSize);
  return true;
}

}  // namespace devtools
