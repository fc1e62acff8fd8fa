#pragma once
// Typed registry of the platform services (store, database, HTTP, ...) and of the state a run
// keeps once. The runtime fills it at start-up; tests fill it with fresh instances.
// Each service type is numbered on its first use in the process, so a lookup is an index into
// the registry's slots rather than a hash of the type's name.
#include <atomic>
#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

class Services {
 public:
  Services() = default;
  Services(const Services&) = delete;
  Services& operator=(const Services&) = delete;
  // The services go in the reverse order of their types' numbers.
  ~Services() {
    for (std::size_t i = slots_.size(); i-- > 0;) slots_[i].reset();
  }

  template <class T>
  T& Set(std::unique_ptr<T> service) {
    T& ref = *service;
    Slot(IndexOf<T>()) = std::shared_ptr<void>(std::move(service));
    return ref;
  }
  // nullptr when no such service is registered.
  template <class T>
  T* Find() const {
    const std::size_t index = IndexOf<T>();
    return index < slots_.size() ? static_cast<T*>(slots_[index].get()) : nullptr;
  }
  template <class T>
  void Remove() {
    if (const std::size_t index = IndexOf<T>(); index < slots_.size()) slots_[index].reset();
  }

 private:
  static std::size_t NextIndex() {
    static std::atomic<std::size_t> next{0};
    return next.fetch_add(1, std::memory_order_relaxed);
  }
  template <class T>
  static std::size_t IndexOf() {
    static const std::size_t index = NextIndex();
    return index;
  }
  std::shared_ptr<void>& Slot(std::size_t index) {
    if (index >= slots_.size()) slots_.resize(index + 1);
    return slots_[index];
  }

  std::vector<std::shared_ptr<void>> slots_;
};

}  // namespace engine
