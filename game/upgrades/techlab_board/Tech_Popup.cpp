/*
 * Fills one dialog object in two ways: as the lab-upgrade offer with its cost and confirm button,
 * or as the notice of an opened ability with that block hidden. The offer stores two callbacks,
 * and the confirm and exit presses hide the dialog before running theirs. While the dialog shows,
 * a change of gems repaints the confirm button.
 */
#include "game/upgrades/techlab_board/Tech_Popup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Show.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/foundation/debug/LogText.h"
#include "game/foundation/events/EventDispatcherExtension.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/TypeResource.h"
#include "game/home/notices/Popup_Notices.h"
#include "game/records/tech/Tech_Datas.h"
#include "game/upgrades/board_fx/DisplayFx.h"
#include "game/upgrades/techlab/TechLabActions.h"

using engine::SetText;
using language::LanguageManager;

void Tech_Popup::Awake() { EventDispatcherExtension::RegisterListener(*this, EventID::GRUpdate, &Tech_Popup::OnGems); }

// An empty optional never equals Gems, so an event without a resource is ignored. A hidden dialog
// can skip the repaint because the offer paints its button before it is shown.
void Tech_Popup::OnGems(const std::optional<TypeResource>& resource) {
  if (resource == TypeResource::Gems && IsShown()) CheckButton();
}

bool Tech_Popup::IsShown() const { return gameObject().activeSelf(); }

void Tech_Popup::PlaceTitle(float height) {
  if (parentTitle) parentTitle->transform().SetLocalPosition({0, height, parentTitle->transform().localPosition().z});
}

void Tech_Popup::SetNoticeInfo(std::function<void(int)> confirm, std::function<void()> exit) {
  confirmUpgrade = std::move(confirm);
  exitEvent = std::move(exit);
  Show(statAbi, false);
  SetText(textHeader, LanguageManager::GetText("txt_techpopup_unlocklevel_header"));
  const TechLabActions::DialogTexts texts = TechLabActions::LabDialog();
  SetText(textNotice, texts.notice);
  SetText(textDescr, texts.description);
  PlaceTitle(texts.titleHeight);
  SetText(textCondition, texts.condition);
  SetText(textCost, texts.cost);
  Show(parentUpgradeTechLab, !texts.atCap);
  if (!texts.atCap) CheckButton();
  gameObject().SetActive(true);
}

void Tech_Popup::SetNoticeInfo(int statIndex, int abiIndex,
                               const std::vector<Tech_Ability_Data>& listStatAbilityDatas) {
  PlaceTitle(kHighTitle);
  SetText(textHeader, LanguageManager::GetText("txt_techpopup_unlockability_header"));
  // Both indexes are range-checked before the casts, which would turn a negative one into a huge
  // subscript. If either is out of range, the icon keeps its last picture.
  if (statIndex >= 0 && statIndex < static_cast<int>(listStatAbilityDatas.size()) && statAbi) {
    const std::vector<Ability_Data>& abilities = listStatAbilityDatas[static_cast<std::size_t>(statIndex)].listDatas;
    if (abiIndex >= 0 && abiIndex < static_cast<int>(abilities.size())) {
      const Ability_Data& opened = abilities[static_cast<std::size_t>(abiIndex)];
      statAbi->SetAbility(opened.Sprite, opened.Level, true);
    }
  }
  Show(statAbi, true);
  SetText(textNotice, Morvix::Utility::FormatText(
                          "{0} {1}", {LanguageManager::GetText("txt_techpopup_unlockability_desc"),
                                      Tech_Datas::GetStringAbiName(statIndex, abiIndex, listStatAbilityDatas)}));
  SetText(textDescr, Tech_Datas::GetStringAbiInfo(statIndex, abiIndex, listStatAbilityDatas));
  Show(parentUpgradeTechLab, false);
  gameObject().SetActive(true);
}

// Changes the look only: effect 0 is full colour, 1 is grey. A grey button still takes the press.
void Tech_Popup::CheckButton() {
  if (btnConfirmRenderer)
    btnConfirmRenderer->material().SetFloat(engine::Material::kEffectAmount,
                                            TechLabActions::CanUpgradeLab() ? 0.f : 1.f);
}

void Tech_Popup::OnPressedButtonConfirm() {
  // With a cost of 50, 49 gems bring up the no-gems notice and leave this dialog open, while 50
  // pass. No gems are taken here.
  if (GameDatas::Gems() < Tech_Datas::GetCostUpgrade()) {
    Popup_Notices::NoGems({});
    return;
  }
  // Hidden first, so a callback that shows this dialog again is not undone on return.
  gameObject().SetActive(false);
  if (confirmUpgrade) confirmUpgrade(1);
}

void Tech_Popup::OnPressedButtonExit() {
  // Moved out and cleared before the call, so one exit runs it once and a new exitEvent set by the
  // callback survives.
  std::function<void()> exit = std::move(exitEvent);
  exitEvent = nullptr;
  gameObject().SetActive(false);
  if (exit) exit();
}
