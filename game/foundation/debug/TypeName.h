#pragma once
// Readable C++ type names ("language::LanguageManager"), for log texts and object names.
#include <string>
#include <typeinfo>

namespace Morvix::Utility {

std::string DemangledName(const std::type_info& type);

template <class T>
const std::string& FullTypeName() {
  static const std::string name = DemangledName(typeid(T));
  return name;
}

}  // namespace Morvix::Utility
