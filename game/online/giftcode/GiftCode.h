#pragma once
// A gift code's record at "GiftCode/" + code, and its database operations:
//
//   GiftCode::Get(typed, [](std::optional<GiftCodeStruct> record) { ... });
//   GiftCode::InsertId(record.idCode, uid, [](bool marked) { ... });
//
// Codes are made by the operators' tool (app/online_admin), which no player build holds.
#include <functional>
#include <optional>
#include <string>
#include <tuple>

#include "engine/services/json/JsonField.h"
#include "engine/services/json/OrderedTable.h"

struct GiftCodeStruct {
  std::string idCode;
  std::string action;
  int max = 0;
  engine::OrderedTable<std::string> listReceived;  // account id to account id

  static constexpr auto JsonFields() {
    return std::tuple{engine::JsonField{"idCode", &GiftCodeStruct::idCode},
                      engine::JsonField{"action", &GiftCodeStruct::action},
                      engine::JsonField{"max", &GiftCodeStruct::max},
                      engine::JsonField{"listReceived", &GiftCodeStruct::listReceived}};
  }
};

class GiftCode {
 public:
  static constexpr const char* path = "GiftCode/";

  // The record of the code as typed (trimmed, upper-cased), or none: for a code that is not
  // 8 of [1-9A-Z] at once, else when the read failed or nothing (or no record) is stored.
  static void Get(const std::string& code, std::function<void(std::optional<GiftCodeStruct>)> complete);
  // Marks the signed-in account as having redeemed the code; the answer of the write.
  static void InsertId(const std::string& code, const std::string& uid, std::function<void(bool)> complete);
  // The code's whole text as the player typed it, trimmed and upper-cased.
  static std::string Normalized(const std::string& typed);
};
