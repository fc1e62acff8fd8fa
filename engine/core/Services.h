#pragma once
// Typed registry of the platform services (store, database, HTTP, ...).
// The runtime fills it at start-up; tests fill it with fresh instances.
#include <memory>
#include <typeindex>
#include <unordered_map>

namespace engine {

class Services {
 public:
  template <class T>
  T& Set(std::unique_ptr<T> service) {
    T& ref = *service;
    slots_[typeid(T)] = std::shared_ptr<void>(std::move(service));
    return ref;
  }
  // nullptr when no such service is registered.
  template <class T>
  T* Find() const {
    auto it = slots_.find(typeid(T));
    return it == slots_.end() ? nullptr : static_cast<T*>(it->second.get());
  }
  template <class T>
  void Remove() { slots_.erase(typeid(T)); }

 private:
  std::unordered_map<std::type_index, std::shared_ptr<void>> slots_;
};

}  // namespace engine
