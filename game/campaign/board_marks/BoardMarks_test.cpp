// The tutorial pointer reads as "tap here": an arrow off the right edge of what it points at,
// in front of it, nudging toward it and back, and moved whole when it points elsewhere.
#include "game/campaign/board_marks/BoardMarks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/EngineTestSupport.h"
#include "game/foundation/helpers/SceneParts.h"
#include "game/foundation/pool/ObjectPool.h"
#include "game/foundation/pool/PoolingManager.h"
#include "game/foundation/pool/Sub_Object.h"

namespace {

using engine::GameObject;

// The engine member is initialised before the constructor body runs, so it already exists when the
// body registers the template and creates the pool object.
struct PointerScene {
  PointerScene() {
    // The pool's marker as the lesson builds it: a frame larger than a button, on a child.
    engine::Resources::RegisterTemplate("PoolingObjects/Test/Pointer", [](GameObject& root) {
      // The id has to be the one PointAt asks the pool for.
      root.AddComponent<ObjectPool>().id = BoardMarks::kPointerPool;
      root.AddComponent<Sub_Object>();
      // The picture sits on a child with an offset, a size and a draw mode that all differ from
      // the arrow's, so the test can tell whether PointAt replaced them.
      auto& frame = SceneParts::Sprite(SceneParts::Child("Ring", root, {0, 0, -0.2f}), "Tut_FocusButton",
                                       {1.6f, 1.6f}, 0);
      frame.SetDrawMode(engine::SpriteDrawMode::Sliced);
    });
    GameObject::Create("Pool").AddComponent<PoolingManager>();
  }
  static GameObject& Button(const char* name, float width) {
    GameObject& button = GameObject::Create(name);
    // The back is at order 40 and the caption at 41, so the pointer has to be drawn above 41 to be
    // in front of both.
    SceneParts::Sprite(button, "Btn_Back", {width, 0.9f}, 40);
    SceneParts::Sprite(SceneParts::Child("Caption", button), "Caption_Face", {width - 0.2f, 0.5f}, 41);
    return button;
  }
  engine::testing::HeadlessEngine run;
};

// The highest sorting order among the target's renderers. The pointer is a child of the target by
// then, so its own pictures are left out by walking up the parents; otherwise it would be compared
// with itself.
int FrontOrder(const GameObject& target, const GameObject& pointer) {
  int front = std::numeric_limits<int>::min();
  for (const engine::Renderer* part : target.GetComponentsInChildren<engine::Renderer>(true)) {
    bool inPointer = false;
    for (const engine::Transform* at = &part->transform(); at; at = at->parent())
      inPointer = inPointer || at == &pointer.transform();
    if (!inPointer) front = std::max(front, part->sortingOrder());
  }
  return front;
}

TEST(BoardMarks, ThePointerIsAnArrowOffTheRightEdgeInFrontOfWhatItPointsAt) {
  PointerScene scene;
  engine::Ref<GameObject> pointer;
  // The same reference is used for both widths, so the second pass checks that a pointer already
  // placed moves to the new button.
  for (const float width : {3.0f, 1.2f}) {
    GameObject& button = PointerScene::Button("Btn", width);
    BoardMarks::PointAt(pointer, button);
    ASSERT_TRUE(pointer);
    EXPECT_TRUE(pointer->activeSelf());
    EXPECT_EQ(pointer->transform().parent(), &button.transform()) << width;
    const float x = pointer->transform().localPosition().x;
    // Width 1.2 puts the centre at 0.6 + 0.21 = 0.81, beyond the edge at 0.6.
    EXPECT_GT(x, width / 2) << width << ": beside the button, not over its caption";
    // For that width the left end is at 0.81 - 0.35 = 0.46, inside the edge.
    EXPECT_LT(x - BoardMarks::kPointerSize / 2, width / 2) << width << ": its tip reaches the button";
    for (const engine::SpriteRenderer* picture : pointer->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
      EXPECT_EQ(picture->sprite().name, BoardMarks::kPointerSprite) << width << ": an arrow, not a frame";
      EXPECT_EQ(picture->drawMode(), engine::SpriteDrawMode::Simple);
      EXPECT_EQ(picture->size(), (engine::Vector2{BoardMarks::kPointerSize, BoardMarks::kPointerSize}));
      EXPECT_GT(picture->sortingOrder(), FrontOrder(button, *pointer)) << width << ": in front, so it is seen";
    }
  }
}

TEST(BoardMarks, ThePointerNudgesTowardWhatItPointsAtAndBack) {
  PointerScene scene;
  engine::Ref<GameObject> pointer;
  GameObject& button = PointerScene::Button("Btn", 2);
  BoardMarks::PointAt(pointer, button);
  ASSERT_TRUE(pointer);
  // Read before any frame is stepped, so this is the placed position, not one the nudge has moved.
  const float rest = pointer->transform().localPosition().x;
  float nearest = std::numeric_limits<float>::max(), farthest = std::numeric_limits<float>::lowest();
  // At 60 frames a second this is 2 s, longer than two full periods of 0.9 s, so both ends of the
  // movement are met.
  for (int frame = 0; frame < 120; ++frame) {
    scene.run.Frames(1);
    const float x = pointer->transform().localPosition().x;
    nearest = std::min(nearest, x);
    farthest = std::max(farthest, x);
  }
  EXPECT_GE(nearest, rest - 1e-4f) << "it never moves onto the caption";
  EXPECT_LE(farthest, rest + PointerNudge::kTravel + 1e-4f);
  // Half the travel is asked for, because frames need not land exactly on the two ends.
  EXPECT_GT(farthest - nearest, PointerNudge::kTravel / 2) << "it moves, so it catches the eye";
}

}  // namespace
