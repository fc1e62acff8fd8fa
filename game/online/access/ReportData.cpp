/*
 * Counts a report against a player: SendReport checks both ids, then hands AddOne to the manager's
 * transaction, which applies it to the stored record.
 */
#include "game/online/access/ReportData.h"

#include <limits>
#include <utility>

#include "engine/services/database/Json.h"
#include "engine/services/database/Reference.h"
#include "game/online/access/FirebaseDatabaseManager.h"
#include "game/online/access/OnlinePaths.h"

namespace {

using engine::database::Json;
using engine::database::TransactionOutcome;

TransactionOutcome AddOne(Json& value, const std::string& reporter) {
  if (value.is_null()) {
    value = Json{{"Count", 1}, {"by", {{reporter, true}}}};
    return TransactionOutcome::Commit;
  }
  if (!value.is_object() || !value.contains("Count") || !value["Count"].is_number_integer())
    return TransactionOutcome::Abort;
  const auto count = value["Count"].get<std::int64_t>();
  // Leaves room for the added 1 in ReportData's 32-bit Count: 2147483646 still becomes 2147483647,
  // which is then refused.
  if (count < 0 || count >= std::numeric_limits<std::int32_t>::max()) return TransactionOutcome::Abort;
  // A record with only a Count gets a null "by" here, which the assignment below turns into an
  // object.
  Json& by = value["by"];
  if (!by.is_null() && (!by.is_object() || by.contains(reporter))) return TransactionOutcome::Abort;
  value["Count"] = count + 1;
  by[reporter] = true;
  return TransactionOutcome::Commit;
}

}  // namespace

void SendReport(const std::string& uid, const std::string& reporter, std::function<void(bool sent)> answer) {
  if (!OnlinePaths::IsAccountKey(uid) || !OnlinePaths::IsAccountKey(reporter)) return answer(false);
  // The reporter is copied, as the change may run after this call has returned.
  FirebaseDatabaseManager::Instance()->TransactDatabase(
      OnlinePaths::kReportAccounts + uid, [reporter](Json& value) { return AddOne(value, reporter); },
      std::move(answer));
}
