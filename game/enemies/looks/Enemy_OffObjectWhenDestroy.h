#pragma once
// Parts of an enemy switched off when it is killed.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class Enemy_OffObjectWhenDestroy : public engine::Component {
 public:
  engine::Ref<engine::GameObject> offObject;
  std::vector<engine::Ref<engine::GameObject>> offObjects;

  void OffObjects();

  void Awake() override;
};
