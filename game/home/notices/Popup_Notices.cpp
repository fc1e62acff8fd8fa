#include "game/home/notices/Popup_Notices.h"

#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/render/TextLabel.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/records/shop/Board_Shop.h"
#include "game/ui/boards/BoardBands.h"
#include "game/ui/templates/BoardParts.h"

namespace {

// The shared notice's lift over the offers shown over the boards.
constexpr int kInFrontOfOffers = 150;

constexpr const char* kSharedName = "Popup_Notices (shared)";

// The tables write a line break as the two characters backslash and n.
std::string WithLineBreaks(const std::string& text) {
  std::string broken;
  broken.reserve(text.size());
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (text[at] == '\\' && at + 1 < text.size() && text[at + 1] == 'n') {
      broken += '\n';
      ++at;
    } else {
      broken += text[at];
    }
  }
  return broken;
}

// The shared copy is a root of its own; found hidden as well as shown.
engine::GameObject* FindShared(const engine::World& world, const std::string& name) {
  for (engine::GameObject* root : world.AllRoots())
    if (root->name() == name) return root;
  return nullptr;
}

}  // namespace

void Popup_Notices::SetPopup(Action confirm, Action exit, bool exitAfterConfirm) {
  confirm_ = std::move(confirm);
  exit_ = std::move(exit);
  exitAfterConfirm_ = exitAfterConfirm;
  confirmPressed_ = false;
  gameObject().SetActive(true);
}

void Popup_Notices::SetPopup(const std::string& header, const std::string& info, Action confirm, Action exit,
                             bool exitAfterConfirm) {
  if (textHeader) textHeader->SetText(header);
  if (textInfo) textInfo->SetText(WithLineBreaks(info));
  SetPopup(std::move(confirm), std::move(exit), exitAfterConfirm);
}

void Popup_Notices::OnPressedButtonConfirm() {
  if (exitAfterConfirm_) {
    confirmPressed_ = true;
    Popup::OnPressedButtonExit();
    return;
  }
  if (confirm_) confirm_();
}

void Popup_Notices::OnPressedButtonExit() {
  if (onClickExit) onClickExit();
  confirmPressed_ = false;
  Popup::OnPressedButtonExit();
}

void Popup_Notices::OffBoard() {
  // Taken first: an action may show this notice again with new ones.
  Action confirm = confirmPressed_ ? std::move(confirm_) : Action{};
  Action exit = std::move(exit_);
  confirm_ = {};
  exit_ = {};
  confirmPressed_ = false;
  Popup::OffBoard();
  if (confirm) confirm();
  if (exit) exit();
}

Popup_Notices* Popup_Notices::Shared() { return Shared(kTemplate); }

Popup_Notices* Popup_Notices::Shared(const char* templatePath) {
  engine::World& world = engine::World::Current();
  const std::string name =
      templatePath == std::string_view(kTemplate) ? kSharedName : std::string(templatePath) + " (shared)";
  if (engine::GameObject* made = FindShared(world, name)) return made->GetComponent<Popup_Notices>();
  const engine::Template* source = engine::Resources::TryLoad(templatePath);
  if (!source) return nullptr;
  engine::GameObject* made = world.resources().Instantiate(*source, nullptr);
  made->SetName(name);
  made->SetActive(false);
  BoardBands::DrawOverBoards(*made);  // shown over whatever board is open
  // and in front of the offers also shown over the boards (the premium offer and gifts, from
  // order 140), whose message it brings, so its dim never lies over its own buttons.
  BoardParts::Raise(*made, kInFrontOfOffers);
  return made->GetComponent<Popup_Notices>();
}

Popup_Notices* Popup_Notices::SharedShown() {
  engine::GameObject* made = FindShared(engine::World::Current(), kSharedName);
  return made && made->activeSelf() ? made->GetComponent<Popup_Notices>() : nullptr;
}

void Popup_Notices::NoCoins(Action exitCallback, Action beforeShop) {
  NotEnough("txt_notenoughcoins", kNoCoinsTemplate, ShopTab::Coins, std::move(exitCallback), std::move(beforeShop));
}
void Popup_Notices::NoGems(Action exitCallback, Action beforeShop) {
  NotEnough("txt_notenoughgems", kNoGemsTemplate, ShopTab::Gems, std::move(exitCallback), std::move(beforeShop));
}

void Popup_Notices::ComingSoon() {
  if (Popup_Notices* notice = Shared())
    notice->SetPopup("", language::LanguageManager::GetText("txt_commingsoon"), {}, {}, true);
}

void Popup_Notices::NotEnough(const char* key, const char* hostTemplate, ShopTab shopTab, Action exitCallback,
                              Action beforeShop) {
  Popup_Notices* notice = Shared(hostTemplate);
  if (!notice) notice = Shared();
  if (!notice) {
    if (exitCallback) exitCallback();
    return;
  }
  using language::LanguageManager;
  Popup_Notices& shown = *notice;
  shown.SetPopup(
      LanguageManager::GetText(key), LanguageManager::GetText(std::string(key) + "_desc"),
      [&shown, shopTab, beforeShop = std::move(beforeShop)] {
        if (beforeShop) beforeShop();
        Board_Shop::Open(shown, shopTab);
      },
      std::move(exitCallback), true);
}
