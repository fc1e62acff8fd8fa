#pragma once
// A band of sorting orders for everything drawn under one object: the orders of the renderers
// in its subtree count from `base`, so a group of pictures can be lifted or lowered as a whole
// by moving its band, while each picture keeps only its place within it. A renderer takes the
// band of its nearest ancestor (itself included) that has one; without any, its order is its own.
#include "engine/core/Component.h"

namespace engine {

class Renderer;

class SortingBand : public Component {
 public:
  int base = 0;

  // The order `renderer` is drawn at: its own order counted from its band.
  static int DrawnOrder(const Renderer& renderer);
  // Gives `object` the band `base`, adding the component when it has none.
  static void Set(GameObject& object, int base);
};

}  // namespace engine
