// The short banner a reached quest step shows wherever the player is.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/TextLabel.h"
#include "game/daily/quests/Board_Quest.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/foundation/pool/PoolingManager.h"
#include "game/stage/effects/Sub_Effect.h"
#include "game/ui/screen/SafeArea.h"

namespace {

constexpr int kBannerPool = 90030;
constexpr float kFirstDepth = -22;
constexpr float kStackStep = 0.5f;

void SetChildText(engine::Transform& parent, int child, const std::string& text) {
  // A banner with fewer parts or without a label is left as it is.
  if (parent.childCount() <= child) return;
  if (auto* label = parent.GetChild(child)->gameObject().GetComponent<engine::TextLabel>()) label->SetText(text);
}

}  // namespace

void Board_Quest::ShowStepBanner(int quest, int step) {
  engine::GameObject* banner = PoolingManager::GetObject(kBannerPool);
  // Without a pooled banner or its content the step still counts as reached, as the caller has
  // already raised the check index.
  if (!banner || banner->transform().childCount() == 0) return;
  engine::Transform& content = *banner->transform().GetChild(0);
  SetChildText(content, 1, language::LanguageManager::GetText("txt_quest_completed"));
  SetChildText(content, 2, GetQuestInfo(quest, step));
  if (content.childCount() > 3) content.GetChild(3)->gameObject().SetActive(true);
  // With no banner showing, the stack starts again at -22. Otherwise the new one goes half a unit
  // beyond the last placed, even if an earlier one has gone: -22, -22.5, -23.
  const float z = countFx < 1 ? kFirstDepth : zMax - kStackStep;
  zMax = z;
  banner->transform().SetPosition({0, SafeArea::top(), z});
  ++countFx;
  banner->SetActive(true);
  // The effect's callback takes this banner off the count, which lets the depth start over at
  // zero.
  if (auto* effect = banner->GetComponent<Astrapod::Effect::Sub_Effect>())
    effect->poolCallback = [](engine::GameObject&) { --countFx; };
}
