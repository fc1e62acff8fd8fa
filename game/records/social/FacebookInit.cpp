/*
 * Polls the social client from a coroutine that shares `init` with the SDK's answer: the loop sets
 * it before asking, and the callback clears it to allow another ask.
 */
#include "game/records/social/FacebookInit.h"

#include "engine/services/social/SocialNetwork.h"
#include "game/foundation/debug/PersistentInstance.h"
#include "game/records/social/SocialSdk.h"

FacebookInit* FacebookInit::instance() { return PersistentInstance<FacebookInit>(); }

void FacebookInit::Awake() { ClaimPersistentInstance(*this); }

void FacebookInit::Start() {
  // A duplicate component must not start a second loop.
  if (instance() == this) StartRoutine(InitIAP());
}

engine::Routine FacebookInit::InitIAP() {
  engine::SocialNetwork* social = social_sdk::Client();
  if (!social) co_return;
  for (;;) {
    if (social->IsInitialized()) {
      social->ActivateApp();
      co_return;
    }
    if (!init) {
      init = true;
      // The reference lets a late answer notice that the component is gone.
      engine::Ref<FacebookInit> self = this;
      social->Initialize(
          [self] {
            if (self) self->InitCallback();
          },
          social_sdk::OnHide);
    }
    co_await engine::WaitForSecondsRealtime{1};
  }
}
