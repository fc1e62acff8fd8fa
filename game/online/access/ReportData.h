#pragma once
// The reports a player received, at "report-accounts/" + the reported player's id:
//
//   SendReport(uid, reporter, [](bool sent) { ... });
//
// One report adds 1 to "Count" (a player with no record gets 1) and marks the reporter's
// account under "by" in one transaction, so two players reporting at once both count and a
// player reports another once. The answer is false without network, for an id that cannot be
// a key, for a stored record that is not a count, for a reporter already marked, and when the
// server refused or did not answer in time.
#include <cstdint>
#include <functional>
#include <string>
#include <tuple>

#include "engine/services/json/JsonField.h"

struct ReportData {
  std::int32_t Count = 0;

  ReportData() = default;
  explicit ReportData(std::int32_t count) : Count(count) {}

  static constexpr auto JsonFields() { return std::tuple{engine::JsonField{"Count", &ReportData::Count}}; }
};

void SendReport(const std::string& uid, const std::string& reporter, std::function<void(bool sent)> answer);
