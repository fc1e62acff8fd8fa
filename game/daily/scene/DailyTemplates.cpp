#include "game/daily/scene/DailyTemplates.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Routine.h"
#include "game/ads_analytics/ads/AdsCaller.h"
#include "game/daily/login/Board_GiftLogin.h"
#include "game/daily/quests/Board_Quest.h"
#include "game/daily/scene/DailyParts.h"
#include "game/daily/vip/Board_Vip.h"
#include "game/foundation/helpers/SceneParts.h"
#include "game/foundation/pool/ObjectPool.h"
#include "game/home/startup/DailyReset.h"
#include "game/stage/effects/Sub_Effect.h"
#include "game/ui/boards/BoardBands.h"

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
void BuildStepBanner(GameObject& root) {
  BoardBands::DrawOverBoards(root);  // slides in over whatever board is open
  GameObject& content = SceneParts::Child("Content", root);
  SceneParts::Sprite(SceneParts::Child("Frame", content), "Banner_Quest", {8, 1.6f}, DailyParts::kCoverOrder + 20);
  DailyParts::Label(content, "Title", {0, 0.35f}, 4, {7.6f, 0.6f}, DailyParts::kCoverOrder + 20);
  DailyParts::Label(content, "Info", {0, -0.3f}, 3.2f, {7.6f, 0.6f}, DailyParts::kCoverOrder + 20);
  GameObject& glow = SceneParts::Child("Glow", content, {0, 0, 0.01f});
  SceneParts::Sprite(glow, "Fx_Glow", {8.4f, 2}, DailyParts::kCoverOrder + 19);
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
