#pragma once
// What the home board's popup chain opens of the packs, installed with the packs' templates
// (a scene or test without them opens nothing): the premium gifts (the daily gift or the
// expiry notice) and the special packs, each made once under the board.
#include <functional>

namespace engine {
class Transform;
}

class PacksHome {
 public:
  using Show = std::function<void(engine::Transform& board)>;
  static Show& showPremiumGifts();
  static Show& showSpecialPacks();
};
