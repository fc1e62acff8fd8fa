// A popup over its dim and a cover with its blocker keep the taps to themselves: the game's own
// pick (MyPhysics2D) gives a tap off the popup to the dim, not to the board's button beneath, while
// the popup's buttons and the covered board's own touch areas made after the blocker keep theirs.
#include "game/ui/templates/ModalDim.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingBand.h"
#include "engine/render/SpriteRenderer.h"
#include "game/foundation/helpers/MyPhysics2D.h"
#include "game/foundation/helpers/SceneParts.h"
#include "game/ui/boards/BoardBands.h"

namespace {

using engine::GameObject;

constexpr int kTouch = 5;
constexpr int kBoardOrder = 10, kPopupOrder = 40;

// A button at world `at` on the touch layer, its picture at `order`.
engine::Collider2D& Button(GameObject& parent, engine::Vector2 at, int order) {
  GameObject& button = SceneParts::Child("Btn", parent, {at.x, at.y, 0});
  button.SetLayer(kTouch);
  SceneParts::Sprite(button, "Btn", {2, 1}, order);
  auto& box = button.AddComponent<engine::BoxCollider2D>();
  box.SetSize({2, 1});
  return box;
}

class ModalDim : public ::testing::Test {
 protected:
  ModalDim() {
    GameObject& cameraObject = GameObject::Create("Camera");
    cameraObject.transform().SetPosition({0, 0, -10});
    camera = &cameraObject.AddComponent<engine::Camera>();
  }
  // What a tap at world `at` reaches (1080 x 1920 pixels over 10.8 x 19.2 units).
  const engine::Collider2D* TapAt(engine::Vector2 at) const {
    return MyPhysics2D::GetCol2D(*camera, {540 + at.x * 100, 960 + at.y * 100, 0}, 1u << kTouch);
  }

  engine::World world;
  engine::Camera* camera = nullptr;
};

TEST_F(ModalDim, ATapOffThePopupStaysOnItsDimAndItsOwnButtonsKeepTheirs) {
  GameObject& board = GameObject::Create("Board");
  const engine::Collider2D& beneath = Button(board, {0, -6}, kBoardOrder + 1);
  GameObject& popup = SceneParts::Child("Popup", board);
  SceneParts::Sprite(popup, "Panel", {8, 6}, kPopupOrder);
  BoardParts::ModalDim(popup, kPopupOrder, kTouch);
  const engine::Collider2D& own = Button(popup, {0, -1}, kPopupOrder + 1);

  const struct {
    const char* what;
    engine::Vector2 at;
    const engine::Collider2D* reached;
  } cases[] = {
      {"the board's button beneath the dim",
       {0, -6},
       popup.transform().Find(BoardParts::kModalDim)->gameObject().GetComponent<engine::BoxCollider2D>()},
      {"the popup's own button", {0, -1}, &own},
  };
  for (const auto& c : cases) EXPECT_EQ(TapAt(c.at), c.reached) << c.what;
  popup.SetActive(false);
  EXPECT_EQ(TapAt({0, -6}), &beneath) << "the popup closed, the board takes its taps again";
}

// The bars draw in their band over every single board. While a popup with a dim shows on a
// single board, the board draws over the bars, so their buttons lie under the dim; its band
// comes back once the last such popup closes. A board of another mode, or the play field below
// the boards, keeps its band, under the boards opened over it.
TEST_F(ModalDim, ASingleBoardShowingAPopupLiesOverTheBarsUntilItsLastPopupCloses) {
  using BoardBands::Of;
  const struct {
    const char* what;
    int band;
    int whileShown;
  } cases[] = {
      {"the first single board", Of(LoadBoardMode::Single, 1), BoardBands::kOverBars},
      {"a single board higher up the stack", Of(LoadBoardMode::Single, 3), BoardBands::kOverBars},
      {"an additive board", Of(LoadBoardMode::Additive, 2), Of(LoadBoardMode::Additive, 2)},
      {"a pop-up board", Of(LoadBoardMode::PopUp, 2), Of(LoadBoardMode::PopUp, 2)},
      {"the play field below the boards", 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    GameObject& bars = GameObject::Create("Bars");
    engine::SortingBand::Set(bars, BoardBands::kBars);
    const engine::Collider2D& barButton = Button(bars, {0, -8}, kBoardOrder);
    GameObject& board = GameObject::Create("Board");
    engine::SortingBand::Set(board, c.band);
    const auto& band = *board.GetComponent<engine::SortingBand>();
    auto popup = [&board](const char* name) -> GameObject& {
      GameObject& made = SceneParts::Child(name, board);
      made.SetActive(false);
      SceneParts::Sprite(made, "Panel", {8, 6}, kPopupOrder);
      BoardParts::ModalDim(made, kPopupOrder, kTouch);
      return made;
    };
    GameObject& first = popup("First");
    GameObject& second = popup("Second");
    const auto* firstDim = first.transform().Find(BoardParts::kModalDim)->gameObject().GetComponent<engine::BoxCollider2D>();
    const engine::Collider2D* underFirst = c.whileShown > BoardBands::kBars ? firstDim : &barButton;

    const struct {
      const char* step;
      GameObject* popup;
      bool shown;
      int band;
      const engine::Collider2D* tapped;  // what a tap on the bar's button reaches
    } steps[] = {
        {"the first popup shows", &first, true, c.whileShown, underFirst},
        {"a second one shows beside it", &second, true, c.whileShown, nullptr},
        {"the first closes, the second still shows", &first, false, c.whileShown, nullptr},
        {"the last closes", &second, false, c.band, &barButton},
    };
    for (const auto& step : steps) {
      SCOPED_TRACE(step.step);
      step.popup->SetActive(step.shown);
      EXPECT_EQ(band.base, step.band);
      if (step.tapped) {
        EXPECT_EQ(TapAt({0, -8}), step.tapped);
      }
    }
    world.DestroyImmediate(&bars);
    world.DestroyImmediate(&board);
  }
}

TEST_F(ModalDim, ABlockerMadeFirstLeavesTheCoveredBoardsOwnTouchAreasTheirTaps) {
  GameObject& under = GameObject::Create("Under");
  Button(under, {3, 0}, kBoardOrder);
  GameObject& cover = GameObject::Create("Cover");
  SceneParts::Sprite(cover, "Panel", {10, 14}, kPopupOrder);
  BoardParts::TouchBlocker(cover, {10, 14}, kTouch);
  // A bare touch area of the cover's own (a list's drag area), drawn with the cover's picture.
  GameObject& area = SceneParts::Child("Area", cover, {-3, 0, 0});
  area.SetLayer(kTouch);
  auto& drag = area.AddComponent<engine::BoxCollider2D>();
  drag.SetSize({3, 3});

  EXPECT_EQ(TapAt({3, 0}), cover.GetComponent<engine::BoxCollider2D>()) << "the board beneath takes no tap";
  EXPECT_EQ(TapAt({-3, 0}), &drag) << "the cover's own area still does";
}

}  // namespace
