#pragma once
// The newer account panel: the player links the backend account to one chosen identity (the
// games service, the social network, or an anonymous account after the platform's
// games-service sign-in) through the provider choice, and once an account is linked backs the
// progress up and restores it as the cloud save panel does, behind the same ban read and
// confirm. `Linked` ("LINKED_ACCOUNT", -1 never) remembers the last successful link and lays
// the panel out.
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "game/online/boards/Board_LinkAccount.h"
#include "game/online/boards/Board_Profile.h"

class Board_AccountSettings : public Board_Profile {
 public:
  static constexpr const char* kTemplate = "Boards/Popup_Common/Board_AccountSettings";

  // ---- scene data ----
  engine::Ref<engine::GameObject> parentBoards, parentBackUp, parentLinkAccount, bgParentLinkAccount,
      btnOpenLinkAccount;
  engine::Ref<Board_LinkAccount> boardLinkAccount;

  // The choice of the last successful link (Board_LinkAccount's numbers), -1 when none was made.
  static int Linked();
  static void SetLinked(int choice);

  void Awake() override;
  void OnEnable() override;
  void SetProfile() override;
  // Lays the panel out by `Linked`: the backup part shows only once an account is linked.
  void CheckStates();
  void OnPressedButtonLinkAccount();
  // The provider choice's answer.
  void OnSignIn(int providerId);

 protected:
  void OnRestored(bool tookBackABalance) override;

 private:
  engine::Routine IECheckProviderLinking(int provider);
};
