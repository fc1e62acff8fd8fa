#include "game/mini_bosses/mb10/MB10_Director.h"

engine::Routine MB10_Director::BossAttack() {
  co_await EnterPath({});
  SetActive(allGunAttacks, true);
}
