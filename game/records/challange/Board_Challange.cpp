/*
 * Keeps the challenge mode's levels, mission marks and extra bonus in PlayerPreferences and works
 * out rewards from them. Nothing is cached here, so each getter reads the store again. The extra
 * bonus is drawn on the first read that finds none, or by Renew, which replaces it; both go
 * through DrawExtraBonus and share one stored count of opening draws. The draw source and the back
 * board are kept apart from the store, in RunState.
 */
#include "game/records/challange/Board_Challange.h"

#include <algorithm>
#include <string>

#include "engine/core/Random.h"
#include "game/foundation/debug/RunState.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/foundation/store/ProgressHooks.h"

namespace {

constexpr const char* kExtraBonusKey = "ChallangeIndexExtraBonus";
constexpr const char* kDrawsKey = "FirstRandomExtraBonus";
// A reward index, not an amount; the base amount of gems stands in numberExtraBonus.
constexpr int kGems = 1;

struct ChallangeStatics {
  engine::Random* source = nullptr;
  BoardID backBoard = BoardID::BoardMaps;
};

std::string MissionKey(int challange, int mission) {
  return "ChallangeMissionCompleted_" + std::to_string(challange) + "_" + std::to_string(mission);
}

// The first `gemDraws` draws give gems; later ones drone cards, ship cards or wing coins one
// time in ten each, gems otherwise.
int DrawExtraBonus(int gemDraws) {
  // The count grows only while it is below the caller's limit, so it stops at the highest limit
  // used. With 2 stored, IndexExtraBonus (limit 2) would already draw at random, while Renew
  // (limit 3) still gives gems and stores 3.
  const int draws = PlayerPreferences::GetInt(kDrawsKey, 0);
  if (draws < gemDraws) {
    PlayerPreferences::SetInt(kDrawsKey, draws + 1);
    return kGems;
  }
  engine::Random* source = Board_Challange::drawSource();
  switch ((source ? *source : engine::Random::Global()).Range(0, 10)) {
    case 0: return 14;
    case 1: return 15;
    case 2: return 19;
    default: return kGems;
  }
}

// Provides the getter rather than the bare stored value, so asking through the hook also draws and
// stores a bonus when there is none.
void InstallProgressHooks(ProgressHooks& hooks) { hooks.ProvideInt(kExtraBonusKey, &Board_Challange::IndexExtraBonus); }

// Exists for its initialiser, which registers the hooks during static initialisation; nothing
// reads the value.
[[maybe_unused]] const bool kProgressHooks = ProgressHooks::AddOwner(&InstallProgressHooks);

}  // namespace

// Returned by reference so that a caller can assign it. The pointer is not owned: the source must
// outlive the draws made from it, and null falls back to the global one.
engine::Random*& Board_Challange::drawSource() { return foundation::RunState<ChallangeStatics>().source; }
BoardID& Board_Challange::backBoard() { return foundation::RunState<ChallangeStatics>().backBoard; }

int Board_Challange::GetChallangeLevel(int index) {
  return PlayerPreferences::GetInt("ChallangeLevel_" + std::to_string(index), 0);
}

void Board_Challange::SetChallangeLevel(int index, int level) {
  PlayerPreferences::SetInt("ChallangeLevel_" + std::to_string(index), level);
}

bool Board_Challange::IsMissionCompleted(int challange, int mission) {
  return PlayerPreferences::GetInt(MissionKey(challange, mission), 0) == 1;
}

void Board_Challange::SetMissionCompleted(int challange, int mission, int value) {
  PlayerPreferences::SetInt(MissionKey(challange, mission), value);
}

std::array<int, Board_Challange::NumberChallanges> Board_Challange::allRewards() {
  std::array<int, NumberChallanges> rewards{};
  // Level 3 gives 1600; level 5 reaches 2000, and higher levels stay there.
  for (int c = 0; c < NumberChallanges; ++c) rewards[c] = std::min(2000, 1000 + 200 * GetChallangeLevel(c));
  return rewards;
}

int Board_Challange::GetExtraBonus(int challange, int kind) {
  // Level 0 already adds 10%, and level 9 reaches double. The product is cut, not rounded: level 3
  // with ship cards is 1.4 * 6 = 8.4, so 8.
  const float rise = std::clamp(static_cast<float>(GetChallangeLevel(challange) + 1) * 0.1f, 0.f, 1.f);
  return static_cast<int>((rise + 1.f) * static_cast<float>(numberExtraBonus[kind]));
}

// The result indexes numberExtraBonus, so these numbers must follow that array's order.
int Board_Challange::ExtraBonusKind(int rewardIndex) {
  switch (rewardIndex) {
    case 14: return 0;
    case 15: return 1;
    case kGems: return 3;
    default: return 2;
  }
}

int Board_Challange::IndexExtraBonus() {
  int kind = PlayerPreferences::GetInt(kExtraBonusKey, -1);
  // Storing the draw at once keeps later reads on the same bonus; without it each call could give
  // another one.
  if (kind == -1) {
    kind = DrawExtraBonus(2);
    SetIndexExtraBonus(kind);
  }
  return kind;
}

void Board_Challange::SetIndexExtraBonus(int value) { PlayerPreferences::SetInt(kExtraBonusKey, value); }

void Board_Challange::Renew() {
  // Draws without looking at the stored bonus, so calling this twice in a day changes the bonus
  // and may use up another opening gem draw.
  SetIndexExtraBonus(DrawExtraBonus(3));
  for (int c = 0; c < NumberChallanges; ++c)
    for (int m = 0; m < NumberMissions; ++m) SetMissionCompleted(c, m, 0);
}
