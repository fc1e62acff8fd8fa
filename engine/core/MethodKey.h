#pragma once
// Identifies a member function by its pointer, so delayed calls can be named by member.
#include <array>
#include <cstring>
#include <typeindex>

namespace engine {

struct MethodKey {
  std::type_index type = typeid(void);
  std::array<unsigned char, 16> bytes{};

  template <class C, class R, class... A>
  static MethodKey Of(R (C::*method)(A...)) {
    static_assert(sizeof(method) <= sizeof(bytes));
    MethodKey key{typeid(C)};
    std::memcpy(key.bytes.data(), &method, sizeof(method));
    return key;
  }
  bool operator==(const MethodKey& o) const { return type == o.type && bytes == o.bytes; }
};

}  // namespace engine
