#pragma once
// Names a call of a member function on one object, so delayed calls and listeners can be
// named by member. The key holds the member pointer and where the pointer's class sits inside
// the object, not the class itself: a pointer to a base's virtual function and one to its
// override reach the same call on the same object and give the same key.
#include <array>
#include <cstddef>
#include <cstring>

namespace engine {

struct MethodKey {
  std::array<unsigned char, 16> bytes{};
  std::ptrdiff_t partOffset = 0;  // from the object's address to its part of the member's class

  // `object` seen as the member pointer's class is `part`.
  template <class C, class R, class... A>
  static MethodKey Of(R (C::*method)(A...), const void* object, const C& part) {
    static_assert(sizeof(method) <= sizeof(bytes));
    MethodKey key;
    std::memcpy(key.bytes.data(), &method, sizeof(method));
    key.partOffset = reinterpret_cast<const std::byte*>(&part) - static_cast<const std::byte*>(object);
    return key;
  }
  bool operator==(const MethodKey& o) const = default;
};

}  // namespace engine
