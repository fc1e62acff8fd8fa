#include "game/ship/core/ShipTexts.h"

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/TextLabel.h"
#include "game/foundation/debug/RunState.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/foundation/pool/PoolingManager.h"

namespace {

// The texts shown in this run, so that a new one never lands on one still showing (two pick-ups
// taken at once, a power-up beside a super power-up).
struct ShownTexts {
  std::vector<engine::Ref<engine::TextLabel>> labels;
};

bool Overlap(const engine::TextLabel& a, engine::Vector3 at, const engine::TextLabel& b) {
  const engine::Vector3 other = b.transform().position();
  return std::fabs(at.x - other.x) < (a.preferredWidth() + b.preferredWidth()) / 2 &&
         std::fabs(at.y - other.y) < (a.preferredHeight() + b.preferredHeight()) / 2;
}

// `at`, raised above each shown text it would cover, until it covers none.
engine::Vector3 ClearOfShownTexts(const engine::TextLabel& label, engine::Vector3 at, ShownTexts& shown) {
  std::erase_if(shown.labels, [](const engine::Ref<engine::TextLabel>& other) {
    return !other || !other->gameObject().activeInHierarchy();
  });
  for (std::size_t tries = 0; tries <= shown.labels.size(); ++tries) {
    const engine::TextLabel* covered = nullptr;
    for (const auto& other : shown.labels)
      if (other.get() != &label && Overlap(label, at, *other)) covered = other.get();
    if (!covered) break;
    at.y = covered->transform().position().y + (label.preferredHeight() + covered->preferredHeight()) / 2;
  }
  return at;
}

}  // namespace

void ShowTextEffect(int poolId, engine::Vector3 at, std::string_view key) {
  engine::GameObject* effect = PoolingManager::GetObject(poolId, at);
  if (!effect) return;
  auto* label = effect->GetComponentInChildren<engine::TextLabel>(true);
  if (label) {
    label->SetText(language::LanguageManager::GetText(key));
    ShownTexts& shown = foundation::RunState<ShownTexts>();
    const engine::Vector3 offset = label->transform().position() - effect->transform().position();
    effect->transform().SetPosition(ClearOfShownTexts(*label, at + offset, shown) - offset);
    shown.labels.emplace_back(*label);
  }
  effect->SetActive(true);
}
