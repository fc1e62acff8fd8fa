#pragma once
// An operator's ban of an account, at "ban-accounts/" + the account id; a missing record or
// one with every flag 0 is no ban.
//
//   CheckBanStatus(userId, [](bool success, std::optional<BanAccount> ban) { ... });
#include <functional>
#include <optional>
#include <string>
#include <tuple>

#include "engine/services/json/JsonField.h"

struct BanAccount {
  int LockBackupAndRestore = 0;  // cloud save and every online mode
  int LockArenaMode = 0;
  int LockRankMode = 0;

  bool BlocksBackup() const { return LockBackupAndRestore != 0; }
  bool BlocksArena() const { return LockBackupAndRestore != 0 || LockArenaMode != 0; }
  bool BlocksRanks() const { return LockBackupAndRestore != 0 || LockRankMode != 0; }

  static constexpr auto JsonFields() {
    return std::tuple{engine::JsonField{"LockBackupAndRestore", &BanAccount::LockBackupAndRestore},
                      engine::JsonField{"LockArenaMode", &BanAccount::LockArenaMode},
                      engine::JsonField{"LockRankMode", &BanAccount::LockRankMode}};
  }
};

// Reads the ban of id: (true, record) when one is stored, (true, none) when none is, and
// (false, none) without network, for an id that cannot be a key, or when the read failed or
// timed out. A record that is not a ban counts as a failed read, never as no ban.
using BanAnswer = std::function<void(bool success, std::optional<BanAccount> ban)>;
void CheckBanStatus(const std::string& id, BanAnswer answer);
