#pragma once
// Base of every pooled object: answers its pool id from the ObjectPool component of its
// own object. Routines started on it run and end with the pooled object.
#include "engine/core/Component.h"
#include "game/foundation/pool/IPooling.h"
#include "game/foundation/pool/ObjectPool.h"

class Sub_Object : public engine::Component, public IPooling {
 public:
  // Filled by OnValidate, or by the first GetID.
  mutable engine::Ref<ObjectPool> m_OPScript;

  // The id of m_OPScript; 0 (never pooled) when the object has no ObjectPool.
  int GetID() const final;
  // Fills m_OPScript from the object's own ObjectPool.
  virtual void OnValidate();
};
