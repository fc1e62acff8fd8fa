#pragma once
// A shockwave left where the enemy dies: a new copy of the template, not pooled.
#include <string>

#include "engine/core/Component.h"

class Enemy_BombDie : public engine::Component {
 public:
  std::string shockwave;  // template path of the shockwave

  void OnEnable() override;

 private:
  void OnDie(engine::GameObject& dying);
};
