#pragma once
// The inventory's text form, the one way device lists are stored and exchanged: records
// "id:lv:rank:instanceId" each followed by "#". Reading ignores the piece after the last "#",
// reads a non-integer field as 0, takes the identifier from the record's type and rank and
// keeps the first record of an instance identifier. A record that would index past the stat
// tables (fewer than four fields, type outside 1..5, rank outside 0..4) is skipped and logged;
// levels are clamped to 0..9.
#include <map>
#include <string>
#include <string_view>

#include "game/records/devices/Device.h"

namespace DeviceText {
using Inventory = std::map<int, DevicePtr>;

constexpr int kTypes = 5;
constexpr int kRanks = 5;
constexpr int kMaxLevel = 9;

Inventory Read(std::string_view text);
// The records in instance order.
std::string Write(const Inventory& devices);
}  // namespace DeviceText
