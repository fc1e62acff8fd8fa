/*
 * Turns the compiler's encoded type name into readable text through the C++ ABI's demangler.
 */
#include "game/foundation/debug/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Morvix::Utility {

std::string DemangledName(const std::type_info& type) {
  int status = 0;
  // The demangler allocates its result with malloc, so the owner must release it with free, not
  // delete. On failure the encoded name is returned.
  std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                  std::free);
  return status == 0 && readable ? std::string(readable.get()) : std::string(type.name());
}

}  // namespace Morvix::Utility
