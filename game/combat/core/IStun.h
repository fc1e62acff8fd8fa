#pragma once
// Hit interface: stop the target's attacks for a while.
class IStun {
 public:
  virtual ~IStun() = default;
  virtual void Stun(float duration) = 0;
};
