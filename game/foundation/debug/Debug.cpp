/*
 * Builds the assertion text; an empty message gives "Assertion failed" without a colon.
 */
#include "game/foundation/debug/Debug.h"

namespace Morvix::Utility {

void Debug::EmitAssertion(std::string_view message) {
  std::string text = "Assertion failed";
  if (!message.empty()) text.append(": ").append(message);
  Emit(engine::LogLevel::Error, text);
}

}  // namespace Morvix::Utility
