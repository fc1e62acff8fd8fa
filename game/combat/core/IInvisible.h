#pragma once
// Hit interface of the ships: a protective zone says it was entered (`invisible` true) or
// left, and whether it heals as well.
namespace engine {
class GameObject;
}

class IInvisible {
 public:
  virtual ~IInvisible() = default;
  virtual void SetInvisible(engine::GameObject* zone, bool invisible, bool heal) = 0;
};
