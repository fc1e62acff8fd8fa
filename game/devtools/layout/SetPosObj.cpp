/*
 * Restacks the children once per setting of the switch, measuring from the first child.
 */
#include "game/devtools/layout/SetPosObj.h"

#include "engine/core/Transform.h"

void SetPosObj::Update() {
  if (!isRun) return;
  isRun = false;
  if (transform().childCount() == 0) return;
  const engine::Vector3 first = transform().GetChild(0)->localPosition();
  // Child 0 stays put; with disR 0.8, child 2 goes 1.6 above it.
  for (int i = 1; i < transform().childCount(); ++i)
    transform().GetChild(i)->SetLocalPosition(first + engine::Vector3(0, disR * static_cast<float>(i), 0));
}
