#pragma once
// Checks the logging wrapper: logs "ABCXYZ" at start, which shows only with debug output on.
#include "engine/core/Component.h"

namespace Morvix::Utility {

class TestDebug : public engine::Component {
 public:
  void Start() override;
};

}  // namespace Morvix::Utility
