/*
 * Looks up gift codes in the online database and marks them as redeemed. Get cleans the typed
 * text, downloads the node and turns its JSON into a record, while InsertId writes one account id
 * under the record's listReceived. Both check their input before it becomes part of a database
 * path, and answer bad input before they return.
 */
#include "game/online/giftcode/GiftCode.h"

#include <algorithm>
#include <cctype>

#include "engine/services/json/Json.h"
#include "game/foundation/debug/Debug.h"
#include "game/online/access/FirebaseDatabaseManager.h"
#include "game/online/access/OnlinePaths.h"

using Morvix::Utility::Debug;

std::string GiftCode::Normalized(const std::string& typed) {
  const auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
  const auto first = std::find_if_not(typed.begin(), typed.end(), blank);
  // For blank text, first is the end and last the beginning, so first < last fails and the code is
  // empty.
  const auto last = std::find_if_not(typed.rbegin(), typed.rend(), blank).base();
  std::string code = first < last ? std::string(first, last) : std::string();
  std::transform(code.begin(), code.end(), code.begin(), [](unsigned char c) { return std::toupper(c); });
  return code;
}

void GiftCode::Get(const std::string& typed, std::function<void(std::optional<GiftCodeStruct>)> complete) {
  const std::string code = Normalized(typed);
  if (!OnlinePaths::IsGiftCode(code)) {
    Debug::Log("NULL !!!!");
    return complete(std::nullopt);
  }
  const std::string node = path + code;
  FirebaseDatabaseManager::Instance()->DownloadDatabase(
      node, [node, complete](std::optional<FirebaseDatabaseManager::Snapshot> snapshot) {
        if (snapshot && snapshot->Exists()) {
          // A stored value that is no record, such as a plain string, falls through to the same
          // nullopt as a missing one.
          auto record = engine::FromJson<GiftCodeStruct>(snapshot->RawJson());
          if (record) {
            Debug::Log("LOAD " + snapshot->RawJson());
            return complete(*record.value);
          }
        }
        Debug::Log("LOAD NULL:" + node);
        complete(std::nullopt);
      });
}

void GiftCode::InsertId(const std::string& code, const std::string& uid, std::function<void(bool)> complete) {
  if (!OnlinePaths::IsGiftCode(code) || !OnlinePaths::IsAccountKey(uid)) return complete(false);
  FirebaseDatabaseManager::Instance()->UploadDatabaseObj(path + code + "/listReceived/" + uid, uid,
                                                         std::move(complete));
}
