#pragma once
// Hooks a death component into its enemy's death listeners once, when the object first wakes
// (so a kill in its very first frame still drops and counts), so it runs at every kill end of
// every later life of the pooled object.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/enemies/destroy/Enemy_Destroy.h"

template <class C>
void HookDeathListener(C& component, void (C::*listener)()) {
  Enemy_Destroy* destroy = component.gameObject().template GetComponentInParent<Enemy_Destroy>(true);
  if (!destroy) return;
  destroy->onDestroyed.push_back([ref = engine::Ref<C>(&component), listener] {
    if (C* live = ref.get()) (live->*listener)();
  });
}
