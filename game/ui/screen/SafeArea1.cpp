/*
 * Looks up its own rectangle once, then refits it on each activation; an object without one is
 * left alone.
 */
#include "game/ui/screen/SafeArea1.h"

#include "engine/core/GameObject.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Screen.h"

void SafeArea1::Awake() { rectTransform = gameObject().GetComponent<engine::RectTransform>(); }

void SafeArea1::OnEnable() {
  if (!rectTransform) return;
  safeArea = engine::Screen::safeArea();
  const auto width = static_cast<float>(engine::Screen::width());
  const auto height = static_cast<float>(engine::Screen::height());
  // On a 2340-pixel screen with 100 cut off at the top, the upper anchor is 2240 / 2340, about
  // 0.957.
  minAnchor = {safeArea.xMin() / width, safeArea.yMin() / height};
  maxAnchor = {safeArea.xMax() / width, safeArea.yMax() / height};
  rectTransform->SetAnchorMin(minAnchor);
  rectTransform->SetAnchorMax(maxAnchor);
}
