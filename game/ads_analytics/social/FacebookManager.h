#pragma once
// The social network's manager, as far as the start-up starts it: Initialize starts the social
// network's client once per run; when it is already started or starting, it only reports the
// app as activated for the app events. Nothing waits for it.
class FacebookManager {
 public:
  static void Initialize();
};
