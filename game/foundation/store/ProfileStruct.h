#pragma once
// The public profile of a player: a copy of the store values other players may see. The cloud
// snapshot carries one, and the backend reads it alone; which keys it holds is the backend's
// to say (its key lists reach the foundation through ProgressHooks).
#include <tuple>

#include "engine/services/json/JsonField.h"
#include "game/foundation/store/JsonParse.h"
#include "game/foundation/store/StoreTables.h"

struct ProfileStruct {
  IntTable ResourceDatas;
  IntTable PlayerDatas;
  IntTable KeyInt;
  TextTable KeyString;

  // Fills the (empty) tables from the device store: each key of the backend's key lists with
  // its stored value, or the list's fallback when the store has none.
  void GetDataFromDisk();
  // Writes every entry back into the device store: the three integer tables, then the texts.
  void ReplaceDatas() const;

  static constexpr auto JsonFields() {
    return std::tuple{engine::JsonField{"ResourceDatas", &ProfileStruct::ResourceDatas},
                      engine::JsonField{"PlayerDatas", &ProfileStruct::PlayerDatas},
                      engine::JsonField{"KeyInt", &ProfileStruct::KeyInt},
                      engine::JsonField{"KeyString", &ProfileStruct::KeyString}};
  }
  friend bool operator==(const ProfileStruct&, const ProfileStruct&) = default;
};

// A profile read from another build or a damaged upload: entries of the wrong type are
// skipped (and reported), the rest is kept.
template <>
engine::JsonResult<ProfileStruct> JsonParse::FromJson<ProfileStruct>(std::string_view json);
