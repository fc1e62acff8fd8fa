#pragma once
// Base of every engine object, and the weak handle through which game code reaches one.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <type_traits>
#include <typeinfo>

#include "engine/core/BlockPool.h"

namespace engine {

// The lives of objects: every object holds a slot of one table for as long as it exists, and
// the slot counts the lives of those that held it. An object and its handles keep the slot
// with the life it had when made; once the object is destroyed the slot counts on, so those
// marks never match again, also when a later object takes the slot. A mark is two words in
// the handle and the table a word per slot, with no record of its own per object.
namespace lives {
constexpr unsigned kPageBits = 16;
constexpr std::size_t kPageSlots = std::size_t{1} << kPageBits;
constexpr std::size_t kPages = std::size_t{1} << 16;
// Pages of slots, made as the slots are first handed out and kept for the life of the program.
extern std::atomic<std::atomic<std::uint32_t>*> pages[kPages];

inline std::uint32_t Current(std::uint32_t slot) {
  return pages[slot >> kPageBits].load(std::memory_order_relaxed)[slot & (kPageSlots - 1)].load(
      std::memory_order_relaxed);
}
}  // namespace lives

struct LifeMark {
  std::uint32_t slot = 0;
  std::uint32_t life = 0;  // 0: no object (no slot ever counts it)
  bool alive() const { return life != 0 && lives::Current(slot) == life; }
};

class Object {
 public:
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  // Objects and components live in the block pool, each type among its own kind.
  static void* operator new(std::size_t size) { return AllocateBlock(size); }
  static void operator delete(void* block, std::size_t size) noexcept { FreeBlock(block, size); }

  std::uint64_t GetInstanceID() const { return id_; }
  bool IsAlive() const { return mark_.alive(); }
  LifeMark lifeMark() const { return mark_; }

 protected:
  Object();

 private:
  friend class World;
  void MarkDead();

  std::uint64_t id_;
  LifeMark mark_;
};

[[noreturn]] void FailDeadReference(const char* typeName);

// Weak handle: compares equal to nullptr once its object is destroyed, so a destroyed
// object can never be reached. Works for interfaces implemented by engine objects too.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}           // NOLINT: a null handle
  Ref(T* object) : ptr_(object) {  // NOLINT: handles are made from plain pointers freely
    if (object) mark_ = MarkOf(object);
  }
  Ref(T& object) : Ref(&object) {}  // NOLINT
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : ptr_(other.get()), mark_(other.ptr_ ? other.mark_ : LifeMark{}) {}  // NOLINT

  T* get() const { return mark_.alive() ? ptr_ : nullptr; }
  T* operator->() const { return &operator*(); }
  T& operator*() const {
    T* p = get();
    if (!p) FailDeadReference(typeid(T).name());
    return *p;
  }
  explicit operator bool() const { return get() != nullptr; }
  void reset() { *this = Ref(); }

  friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }
  template <class U>
  friend bool operator==(const Ref& a, const Ref<U>& b) {
    return a.get() == b.get();
  }
  friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

 private:
  template <class>
  friend class Ref;

  static LifeMark MarkOf(T* object) {
    if constexpr (std::is_base_of_v<Object, T>) {
      return object->lifeMark();
    } else {
      auto* base = dynamic_cast<const Object*>(object);
      return base ? base->lifeMark() : LifeMark{};
    }
  }

  T* ptr_ = nullptr;
  LifeMark mark_;
};

// True when the pointer is null or its object has been destroyed.
inline bool IsDead(const Object* object) { return !object || !object->IsAlive(); }

}  // namespace engine
