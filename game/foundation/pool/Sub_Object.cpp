/*
 * Looks the ObjectPool up once and keeps the handle, searching again whenever that handle is null.
 */
#include "game/foundation/pool/Sub_Object.h"

#include "engine/core/GameObject.h"

int Sub_Object::GetID() const {
  if (m_OPScript == nullptr) m_OPScript = GetComponent<ObjectPool>();
  return m_OPScript ? m_OPScript->id : 0;
}

void Sub_Object::OnValidate() { m_OPScript = GetComponent<ObjectPool>(); }
