#pragma once
// What the home board's popup chain opens of the packs, installed with the packs' templates
// (a scene or test without them opens nothing): the premium gifts (the daily gift or the
// expiry notice) and the special packs, each made once under the board; each answers whether
// it showed a popup. The home loader also asks for the special packs after a stage.
#include <functional>

namespace engine {
class Transform;
}

class PacksHome {
 public:
  using Show = std::function<bool(engine::Transform& board)>;
  static Show& showPremiumGifts();
  static Show& showSpecialPacks();
  // The season's stage-end counts after which the home loader offers a pack: 1, 3 and every
  // multiple of 5.
  static bool IsDueAfterStage(int stageEnds);
};
