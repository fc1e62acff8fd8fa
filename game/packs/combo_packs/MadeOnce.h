#pragma once
// A popup the packs make from its template the first time they need it and then keep: made
// under `parent` (hidden, at `at` when given), or nothing without the template or a parent.
//
//   Popup_NewPlayer* popup = MadeOnce(kept, Popup_NewPlayer::kTemplate, &transform());
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"

template <class T>
T* MadeOnce(engine::Ref<T>& kept, const char* path, engine::Transform* parent,
            std::optional<engine::Vector3> at = std::nullopt) {
  if (kept || !parent) return kept.get();
  const engine::Template* source = engine::Resources::TryLoad(path);
  engine::GameObject* made = source ? engine::Instantiate(*source, parent) : nullptr;
  T* found = made ? made->GetComponent<T>() : nullptr;
  if (!found) return nullptr;
  if (at) made->transform().SetLocalPosition(*at);
  made->SetActive(false);
  kept = *found;
  return found;
}
