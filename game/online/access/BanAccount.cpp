/*
 * Looks up an account's ban record in the online database and reports it through a callback.
 */
#include "game/online/access/BanAccount.h"

#include "engine/services/json/Json.h"
#include "game/online/access/FirebaseDatabaseManager.h"
#include "game/online/access/OnlinePaths.h"

void CheckBanStatus(const std::string& id, BanAnswer answer) {
  // Checked before the id is joined to the path, where a malformed one could name another node.
  if (!OnlinePaths::IsAccountKey(id)) return answer(false, std::nullopt);
  FirebaseDatabaseManager::Instance()->DownloadDatabase(
      OnlinePaths::kBanAccounts + id, [answer](std::optional<FirebaseDatabaseManager::Snapshot> node) {
        if (!node) return answer(false, std::nullopt);
        if (!node->Exists()) return answer(true, std::nullopt);
        auto ban = engine::FromJson<BanAccount>(node->RawJson());
        if (!ban) return answer(false, std::nullopt);
        // A record with every flag 0 is still passed on.
        answer(true, *ban.value);
      });
}
