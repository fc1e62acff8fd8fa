#pragma once
// The services the start-up scene and the home scene start, in this order: the social
// network's SDK, the sign-in manager, the main-thread queue, the analytics manager and then
// the store, whose start the shop fills in (it hands owed purchases to the shop's grants). None
// is waited for: each answers on its own when it is ready, and a service that fails or never
// answers leaves the game running offline.
#include <functional>

class StartupServices {
 public:
  static void Initialize();
  // The store's start, run last by Initialize; a later fill replaces an earlier one.
  static void FillStoreStart(std::function<void()> start);
};
