#pragma once
// The ship's start of play, called once when play begins.
class IPlayerStartup {
 public:
  virtual ~IPlayerStartup() = default;
  virtual void Startup() = 0;
};
