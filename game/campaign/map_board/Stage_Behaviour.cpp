/*
 * Draws one map node from the stored stage progress: its link line, its picture and its star
 * groups. SetStageTarget handles the line and SetStars the rest, and neither depends on the other
 * having run. SetStars splits into main and branch nodes, which share ShowGroups and differ in the
 * star source they pass to it. Progress is read on each call and not kept, so both must run again
 * after it changes.
 */
#include "game/campaign/map_board/Stage_Behaviour.h"

#include "engine/core/GameObject.h"
#include "game/stage_content/tables/Stage_Datas.h"

namespace {

constexpr int kModes = 3;

// Includes inactive sprites, so a hidden part has the right look when it is shown later.
void Grey(engine::GameObject* boss, bool grey) {
  if (!boss) return;
  for (auto* sprite : boss->GetComponentsInChildren<engine::SpriteRenderer>(true))
    sprite->material().SetFloat("_EffectAmount", grey ? 1.f : 0.f);
}

}  // namespace

void Stage_Behaviour::SetStageTarget() {
  if (!lineTransform) return;
  if (!lineTarget) {
    lineTransform->SetActive(false);
    return;
  }
  // A branch node's own index counts branches, so its line is judged by the main stage it grows
  // from. With zone 0 open, a line from stage 9 stays dim until zone 1 opens, even at target 10.
  const int from = stageType == StageType::Combat ? rootLine : index;
  const bool lit = IsLinkLit(from, Stage_Datas::StageTarget(), Stage_Datas::ZoneUnlocked());
  for (auto* line : lineTransform->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
    line->SetColor(lit ? engine::Color{1, 1, 1, 1} : engine::Color{1, 1, 1, 0.2f});
    line->material().SetFloat("_EffectAmount", lit ? 0.f : 1.f);
  }
  const engine::Vector3 at = transform().position(), to = lineTarget->position();
  const LinkPose pose = LinkTowards(at.x, at.y, to.x, to.y);
  // A target 1.28 units straight above gives 0 degrees and a stretch of 2.
  lineTransform->transform().SetRotation(engine::Quaternion::Euler(0, 0, pose.degrees));
  lineTransform->transform().SetLocalScale({1, pose.length, 1});
  lineTransform->SetActive(true);
}

void Stage_Behaviour::SetBossSprite(const std::string& sprite) {
  if (!bossObj) return;
  auto* picture = bossObj->GetComponentInChildren<engine::SpriteRenderer>(true);
  if (!picture) return;
  // Read before the sprite changes, so that it can be put back afterwards.
  const engine::Vector2 size = picture->size();  // the holder's size, whatever the picture's own
  picture->SetSprite(engine::Sprite::Named(sprite));
  picture->SetSize(size);
}

void Stage_Behaviour::OnPressedButtonStage() {
  if (onClick) onClick(*this);
}

void Stage_Behaviour::SetStars() {
  const int target = Stage_Datas::StageTarget();
  if (stageType == StageType::Combat) {
    // A branch picture depends only on being reached, so the star values are left at zero.
    if (stageRenderer) stageRenderer->SetSprite(NodePicture(stageType, {rootLine <= target, 0, false, false}));
    SetStageBranch(target);
    return;
  }
  const int count = Stage_Datas::GetAllStageStarCount(index);
  const NodeStars stars{index <= target, count, Stage_Datas::IsUnlockSMissionCCC(count),
                        Stage_Datas::IsUnlockXMission(count)};
  if (stageRenderer) stageRenderer->SetSprite(NodePicture(stageType, stars));
  SetStageMaster(stars);
}

void Stage_Behaviour::SetStageMaster(const NodeStars& stars) {
  Grey(bossObj.get(), !stars.reached);
  if (!stars.reached) {
    if (parentStars) parentStars->SetActive(false);
    return;
  }
  ShowGroups([this](int mode) { return Stage_Datas::GetStarStageMaster(index, mode); }, Stage_Datas::MaxModeIndex + 1);
  if (!parentStars) return;
  // Children 3 and 4 of a group are the marks for the S and X missions; a group with fewer
  // children goes without them.
  for (int mode = 0; mode < kModes && mode < parentStars->transform().childCount(); ++mode) {
    engine::Transform& group = *parentStars->transform().GetChild(mode);
    if (group.childCount() > 3) group.GetChild(3)->gameObject().SetActive(stars.s);
    if (group.childCount() > 4) group.GetChild(4)->gameObject().SetActive(stars.x);
  }
}

void Stage_Behaviour::SetStageBranch(int target) {
  if (rootLine > target) {
    if (parentStars) parentStars->SetActive(false);
    return;
  }
  ShowGroups([this](int mode) { return Stage_Datas::GetStarStageBranch(index, mode); }, 3);
}

// `filled` gives the stars won in a mode. With 2 stars, slots 0 and 1 light up and slot 2 goes
// dark.
void Stage_Behaviour::ShowGroups(const std::function<int(int)>& filled, int slots) {
  if (!parentStars) return;
  parentStars->SetActive(true);
  for (int mode = 0; mode < kModes && mode < parentStars->transform().childCount(); ++mode) {
    engine::Transform& group = *parentStars->transform().GetChild(mode);
    // The first mode's group is always shown, and each later one only once the mode before it has
    // a star. Testing mode 0 first also keeps `filled` from being asked for mode -1.
    group.gameObject().SetActive(mode == 0 || filled(mode - 1) > 0);
    const int stars = filled(mode);
    for (int slot = 0; slot < slots && slot < group.childCount(); ++slot) {
      engine::Transform& cell = *group.GetChild(slot);
      if (cell.childCount() > 0) cell.GetChild(0)->gameObject().SetActive(slot < stars);
    }
  }
}
