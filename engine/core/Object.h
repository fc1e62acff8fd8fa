#pragma once
// Base of every engine object, and the weak handle through which game code reaches one.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <type_traits>
#include <typeinfo>

#include "engine/core/BlockPool.h"

namespace engine {

// Shared between an object and every handle to it; cleared when the object is destroyed.
struct LifeToken {
  bool alive = true;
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
  bool IsAlive() const { return token_->alive; }
  const std::shared_ptr<LifeToken>& lifeToken() const { return token_; }

 protected:
  Object();

 private:
  friend class World;
  void MarkDead() { token_->alive = false; }

  std::shared_ptr<LifeToken> token_;
  std::uint64_t id_;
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
    if (object) token_ = TokenOf(object);
  }
  Ref(T& object) : Ref(&object) {}  // NOLINT
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : ptr_(other.get()), token_(other.ptr_ ? other.token_ : nullptr) {}  // NOLINT

  T* get() const { return token_ && token_->alive ? ptr_ : nullptr; }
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

  static std::shared_ptr<LifeToken> TokenOf(T* object) {
    if constexpr (std::is_base_of_v<Object, T>) {
      return object->lifeToken();
    } else {
      auto* base = dynamic_cast<const Object*>(object);
      return base ? base->lifeToken() : nullptr;
    }
  }

  T* ptr_ = nullptr;
  std::shared_ptr<LifeToken> token_;
};

// True when the pointer is null or its object has been destroyed.
inline bool IsDead(const Object* object) { return !object || !object->IsAlive(); }

}  // namespace engine
