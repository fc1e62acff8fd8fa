#pragma once
// A horizontal pager with a row of page dots: the children of `objectsParent` are the pages,
// laid out `twoObjectsDistance` apart by initializeScrollView. A press inside `inputField`
// drags the strip (no farther than the next or previous page once past the threshold);
// the release turns at most one page. The strip then closes 10 % of the way each frame
// until within 0.01 of the page. The current page's dot is selected and the other pages
// are dimmed to half opacity. Pages are numbered from 1 in `currentScreenNum`.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/CollisionMatrix.h"
#include "engine/render/Sprite.h"

namespace engine {
struct Template;
}
namespace MyGui {
class Indicator;
}

class ScrollViewScript : public engine::Component {
 public:
  // The world rectangle in which a press starts a drag (edges included).
  struct InputField {
    float xMin = 0, xMax = 0, yMin = 0, yMax = 0;
  };

  std::function<void(int)> stopEvent;                   // told the page (from 0) while the glide is near it
  std::vector<engine::Ref<engine::Transform>> objects;  // the pages
  engine::Ref<engine::Transform> objectsParent;         // the strip
  engine::Ref<engine::Transform> positionIndicatorsParent;
  float minDistanceToScroll = 0;
  float distanceBetweenIndicators = 1;
  float twoObjectsDistance = 0;
  const engine::Template* indicatorPrefabRef = nullptr;  // one dot
  engine::Sprite blankSpriteRef;
  engine::Sprite SelectedSpriteRef;

  std::vector<float> positions;  // strip x of each page
  std::vector<engine::Ref<MyGui::Indicator>> indicators;
  engine::Vector3 targetPosition;
  engine::Vector3 positionDiff;
  int maxScreens = 0;
  int currentScreenNum = 0;
  bool moving = false;
  bool performLerp = false;
  float currentPosition = 0;
  float startingPosition = 0;
  InputField inputField;
  engine::LayerMask uiLayer = 0;  // a press outside the field on these colliders keeps a drag's glide
  bool holding = false;

  // Takes the children as pages, lays them out, makes one dot per page and selects the
  // page `_defaultScr` (from 1; 0 selects none). The strip itself does not move.
  void initializeScrollView(int _defaultScr);
  void SetPosition(int _index) { OnClickIndicator(_index); }
  // Glides to the page `index` (from 0).
  void OnClickIndicator(int index);
  // Kept for the buttons of the pager's frame; the pager turns only by drag and dots.
  void OnNext() {}
  void OnPrevious() {}

  void Update() override;

 private:
  void RefreshIndicators();
  void DragStep(engine::Vector3 pointer);
  void ChooseEndPage(float releaseX);
  void GlideStep();
  // The strip x of a page numbered from 1; a number with no page leaves the strip's x.
  float PagePosition(int screenNum) const;
};
