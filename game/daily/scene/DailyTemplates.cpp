#include "game/daily/scene/DailyTemplates.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Routine.h"
#include "game/ads_analytics/ads/AdsCaller.h"
#include "game/daily/quests/Board_Quest.h"
#include "game/daily/scene/DailyParts.h"
#include "game/foundation/helpers/SceneParts.h"
#include "game/foundation/pool/ObjectPool.h"
#include "game/home/startup/DailyReset.h"
#include "game/records/login/Board_GiftLogin.h"
#include "game/records/vip/Board_Vip.h"
#include "game/stage/effects/Sub_Effect.h"
#include "game/ui/boards/BoardBands.h"
#include "game/ui/templates/BoardParts.h"

using engine::GameObject;

namespace {

// Sends its effect back to the pool `seconds` of real time after each showing, with the
// effect's return callback.
class ReturnToPool : public engine::Component {
 public:
  float seconds = 1;
  void OnEnable() override { StartRoutine(Back()); }

 private:
  engine::Routine Back() {
    co_await engine::WaitForSecondsRealtime{seconds};
    if (auto* effect = gameObject().GetComponent<Astrapod::Effect::Sub_Effect>()) effect->Pool();
  }
};

// A pooled object; one shown for a while goes back by itself.
void Pooled(GameObject& root, int id, float seconds) {
  root.AddComponent<ObjectPool>().id = id;
  root.AddComponent<Astrapod::Effect::Sub_Effect>();
  if (seconds > 0) root.AddComponent<ReturnToPool>().seconds = seconds;
  root.SetActive(false);
}

// The quest step banner: a first child holding a frame, the title, the step text and a glow.
// Placed at the screen's top edge, it hangs down as one slim line above the currency bar's
// counts and buttons: the title on the left, the step on the right.
void BuildStepBanner(GameObject& root) {
  BoardBands::DrawOverBoards(root);  // slides in over whatever board is open
  constexpr engine::Vector2 kFrame{8, 0.6f};
  GameObject& content = SceneParts::Child("Content", root, {0, -kFrame.y / 2, 0});
  SceneParts::Sprite(SceneParts::Child("Frame", content), "Banner_Quest", kFrame, DailyParts::kCoverOrder + 20);
  constexpr float kSize = 3.2f;
  BoardParts::ShrinkToFit(
      DailyParts::Label(content, "Title", {-2.4f, 0}, kSize, {3, kFrame.y}, DailyParts::kCoverOrder + 20), kSize);
  BoardParts::ShrinkToFit(
      DailyParts::Label(content, "Info", {1.5f, 0}, kSize, {4.6f, kFrame.y}, DailyParts::kCoverOrder + 20), kSize);
  GameObject& glow = SceneParts::Child("Glow", content, {0, 0, 0.01f});
  SceneParts::Sprite(glow, "Fx_Glow", {8.4f, kFrame.y}, DailyParts::kCoverOrder + 19);
  glow.SetActive(false);
  Pooled(root, 90030, 2.5f);
}

}  // namespace

void RegisterDailyTemplates() {
  RegisterLoginTemplate();
  RegisterQuestTemplates();
  RegisterVipHolidayTemplates();
  engine::Resources::RegisterTemplate("PoolingObjects/Effects/Banner_Quest_90030", BuildStepBanner);
}

void FillDailySteps() {
  using Step = DailyReset::Step;
  DailyReset::Fill(Step::LogInCount, [] { Board_GiftLogin::SetLogInCount(Board_GiftLogin::LogInCount() + 1); });
  DailyReset::Fill(Step::IsNewDayLogIn, [] { Board_GiftLogin::IsNewDayLogIn() = true; });
  DailyReset::Fill(Step::FisrtInit, &Board_GiftLogin::FisrtInit);
  DailyReset::Fill(Step::ResetVipFree, &Board_Vip::ResetVipFree);
  DailyReset::Fill(Step::ResetDailyQuest, [] { Board_Quest::ResetDailyQuest(true); });
  DailyReset::Fill(Step::ShowDailyCount, [] { Board_GiftLogin::SetShowDailyCount(0); });
  Board_Quest::isRewardedVideoReady = &AdsCaller::IsRewardedVideoReady;
}
