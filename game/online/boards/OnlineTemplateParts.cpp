#include "game/online/boards/OnlineTemplateParts.h"

#include <utility>

#include "engine/core/Resources.h"
#include "engine/render/Renderer.h"
#include "game/foundation/helpers/SceneParts.h"
#include "game/foundation/localization/LanguageManager.h"

namespace OnlineTemplateParts {

ButtonEvents& FrontButton(engine::GameObject& parent, const char* name, const char* key, engine::Vector2 at,
                          engine::Component& owner, std::function<void()> press, int order) {
  ButtonEvents& button = BoardParts::Button(parent, name, key, at, kTouch, owner, std::move(press));
  BoardParts::InFrontOf(button, order);
  return button;
}

engine::TextLabel& Line(engine::GameObject& parent, const char* name, engine::Vector2 at, int order) {
  engine::TextLabel& label = BoardParts::Text(parent, name, "", at, BoardParts::kTextSize);
  label.SetSortingOrder(order);
  return label;
}

engine::Ref<Popup_Notices> Notice(engine::GameObject& parent, const char* name, const char* header, const char* info) {
  const engine::Template* notice = engine::Resources::TryLoad(Popup_Notices::kTemplate);
  if (!notice) return nullptr;
  engine::GameObject* made = engine::Instantiate(*notice, &parent.transform());
  made->SetName(name);
  auto* popup = made->GetComponent<Popup_Notices>();
  if (popup->textHeader) popup->textHeader->SetText(language::LanguageManager::GetText(header));
  if (popup->textInfo) popup->textInfo->SetText(language::LanguageManager::GetText(info));
  made->SetActive(false);
  return popup;
}

void Raise(engine::GameObject& object, int by) {
  for (engine::Renderer* part : object.GetComponentsInChildren<engine::Renderer>(true))
    part->SetSortingOrder(part->sortingOrder() + by);
}

engine::GameObject& Loading(engine::GameObject& parent, float z) {
  engine::GameObject& loading = SceneParts::Child("Loading", parent, {0, 0, z});
  SceneParts::Sprite(loading, "Icon_Loading", {1.6f, 1.6f}, kPopupOrder + 30);
  loading.SetActive(false);
  return loading;
}

}  // namespace OnlineTemplateParts
