#pragma once
// The services the start-up scene and the home scene start, in this order: the social
// network's SDK, the sign-in manager, the main-thread queue and the analytics manager. None
// is waited for: each answers on its own when it is ready, and a service that fails or never
// answers leaves the game running offline.
class StartupServices {
 public:
  static void Initialize();
};
