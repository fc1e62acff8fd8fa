#pragma once
// The cloud-save snapshot: the player's whole progress as one record. The backend uploads its
// JSON under "Data-Users/" + the user's id and downloads it for a restore.
//
//   DataStruct snapshot;
//   snapshot.GetDatas();                          // before an upload
//   std::string json = JsonParse::ToJson(snapshot);
//
//   engine::JsonResult<DataStruct> read = JsonParse::FromJson<DataStruct>(downloaded);
//   if (read) read.value->ReplaceDatas();         // after a download, on the main thread
#include <optional>
#include <string>
#include <tuple>

#include "engine/services/json/JsonField.h"
#include "game/foundation/store/JsonParse.h"
#include "game/foundation/store/ProfileStruct.h"
#include "game/foundation/store/StoreTables.h"

struct DataStruct {
  IntTable ResourceDatas;  // the wallet
  IntTable PlayerDatas;    // progress and account keys
  IntTable KeyInt;         // every other integer key
  FloatTable KeyFloat;
  TextTable KeyString;                        // dates, names, the device list
  std::optional<std::string> Version;         // the application's version when made
  std::optional<std::string> VersionProfile;  // local date and time when made, shown as the backup time
  std::optional<ProfileStruct> profile;

  // Fills the record from the device store: every key of the key tables (DataPrefs) with its
  // stored value, or the table's default for a key the store does not hold.
  void GetDatas();
  // Writes the record back into the device store, every entry it holds (also keys this
  // version does not list), repairs the ship and drone slots, makes the cached values read the
  // store again and resets implausible balances; all of it saved in one commit at the end.
  void ReplaceDatas() const;

  static constexpr auto JsonFields() {
    return std::tuple{engine::JsonField{"ResourceDatas", &DataStruct::ResourceDatas},
                      engine::JsonField{"PlayerDatas", &DataStruct::PlayerDatas},
                      engine::JsonField{"KeyInt", &DataStruct::KeyInt},
                      engine::JsonField{"KeyFloat", &DataStruct::KeyFloat},
                      engine::JsonField{"KeyString", &DataStruct::KeyString},
                      engine::JsonField{"Version", &DataStruct::Version},
                      engine::JsonField{"VersionProfile", &DataStruct::VersionProfile},
                      engine::JsonField{"profile", &DataStruct::profile}};
  }
  friend bool operator==(const DataStruct&, const DataStruct&) = default;
};

// A downloaded snapshot may come from another version or be damaged: entries of the wrong type
// are skipped (and reported) and the rest restores; only a text that is not a JSON object fails.
template <>
engine::JsonResult<DataStruct> JsonParse::FromJson<DataStruct>(std::string_view json);
