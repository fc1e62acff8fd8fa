#pragma once
// An enemy that flies along an authored Bezier path.
class PathCreator;

class IPathFollower {
 public:
  virtual ~IPathFollower() = default;
  // Puts the enemy at the start of the path, makes it follow the path and activates it.
  virtual void SetPathFollower(PathCreator& path) = 0;
};
