/*
 * Converts between the inventory's stored text and the map of devices. Read splits the text into
 * records and the records into fields, checks and clamps the numbers, and builds a device from
 * each record it keeps. Write joins the devices' own record texts in map order, which is by
 * instance identifier.
 */
#include "game/records/devices/DeviceText.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "game/foundation/debug/Debug.h"

namespace DeviceText {
namespace {

// The pieces are views into the text, so it must outlive them. There is always at least one piece,
// even for an empty text, which is why Read can drop the last one unchecked.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  for (std::size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, start)) {
    parts.push_back(text.substr(start, at - start));
    start = at + 1;
  }
  parts.push_back(text.substr(start));
  return parts;
}

// A decimal integer with an optional sign; anything else (or out of range) reads 0.
int Field(std::string_view text) {
  // from_chars accepts a minus sign but no plus sign.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The number must fill the whole field: "12x" reads 0, not 12.
  return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

}  // namespace

Inventory Read(std::string_view text) {
  Inventory devices;
  std::vector<std::string_view> records = Split(text, '#');
  records.pop_back();  // the piece after the last "#"
  for (std::string_view record : records) {
    const std::vector<std::string_view> fields = Split(record, ':');
    if (fields.size() < 4) {
      Morvix::Utility::Debug::Log("Skipped a device record without its four fields: " + std::string(record));
      continue;
    }
    // Only the thousands of the stored identifier count. With "2014:3:1:7" the type is 2 and the
    // rank field is 1, so the device gets identifier 2012.
    const int type = Field(fields[0]) / 1000;
    const int rank = Field(fields[2]);
    if (type < 1 || type > kTypes || rank < 0 || rank >= kRanks) {
      Morvix::Utility::Debug::Log("Skipped a device record outside the tables: " + std::string(record));
      continue;
    }
    const int instanceId = Field(fields[3]);
    if (devices.contains(instanceId)) continue;
    const int lv = std::clamp(Field(fields[1]), 0, kMaxLevel);
    devices.emplace(instanceId, std::make_shared<Device>(Device::IdOf(type, rank), lv, rank, instanceId));
  }
  return devices;
}

std::string Write(const Inventory& devices) {
  std::string text;
  for (const auto& [instanceId, device] : devices) text += device->GetDataString() + "#";
  return text;
}

}  // namespace DeviceText
