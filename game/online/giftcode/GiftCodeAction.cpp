/*
 * Turns a gift code's action text into a grant, or into nothing when one item is malformed.
 * ParseGiftCodeAction cuts the text at the semicolons and hands each item to ParseSpecial when it
 * starts with "~", otherwise to ParseBasic. Both fill the same grant, and the first failure drops
 * it whole, so no half-read grant gets out.
 */
#include "game/online/giftcode/GiftCodeAction.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace {

// The position of a name is its GiftCodeAction value, so the order must match the enum. Premium
// stands at index 22, one past the end of the bundle, and therefore has to become a step.
constexpr std::array<std::string_view, kGiftBundleRewards + 1> kActionNames{
    "Gcoins",  "Gems",    "Item0",   "Item1",     "Item2",    "Item3",       "Overdrive",  "Energy",
    "DeviceC", "DeviceB", "DeviceA", "DeviceS",   "DeviceSS", "DroneExp",    "DroneCards", "PlayerCards",
    "Key0",    "Key1",    "Key2",    "WingCoins", "VipPoint", "TimeRewards", "Premium"};

// from_chars stops at the first character that does not fit, so the end is compared too: "1x"
// reads 1 but stops early and is refused. "99999999999" is out of range for an int.
std::optional<int> Integer(std::string_view text) {
  int value = 0;
  const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || fault != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// The whole numbers of text split at each separator, or none when any piece is not one.
std::optional<std::vector<int>> Integers(std::string_view text, std::string_view separators) {
  std::vector<int> values;
  std::size_t start = 0;
  // Runs one past the last character so that the end of the text closes the last piece: "4-2-3-2"
  // gives 4, 2, 3 and 2.
  for (std::size_t at = 0; at <= text.size(); ++at) {
    if (at < text.size() && separators.find(text[at]) == std::string_view::npos) continue;
    const auto value = Integer(text.substr(start, at - start));
    if (!value) return std::nullopt;
    values.push_back(*value);
    start = at + 1;
  }
  return values;
}

// A "~" item: the first kind it contains, in the order ship cards, drone cards, devices,
// ship unlock, drone unlock, with that kind's count of whole numbers after it.
bool ParseSpecial(std::string_view item, GiftCodeGrant& grant) {
  const auto fields = [&item](std::string_view kind, std::size_t count) -> std::optional<std::vector<int>> {
    // Call this only after has(kind), as the sum relies on a found position. In
    // "~ShipCard-10005:20" the kind starts at 1 and is 8 long, so the numbers start at 10.
    const std::size_t from = item.find(kind) + kind.size() + 1;  // past the "-" or ":" that leads
    if (from > item.size()) return std::nullopt;
    auto values = Integers(item.substr(from), "-:");
    if (!values || values->size() != count) return std::nullopt;
    return values;
  };
  const auto has = [&item](std::string_view kind) { return item.find(kind) != std::string_view::npos; };
  for (const bool drone : {false, true}) {
    const std::string_view cards = drone ? "DroneCard" : "ShipCard";
    if (!has(cards)) continue;
    const auto values = fields(cards, 2);
    if (!values || (*values)[1] < 0) return false;
    grant.steps.push_back(GiftCards{drone, (*values)[0], (*values)[1]});
    return true;
  }
  if (has("Devices")) {
    const auto values = fields("Devices", 4);
    if (!values || (*values)[2] < 0 || (*values)[2] > 4 || (*values)[3] < 0) return false;
    grant.steps.push_back(GiftDevices{(*values)[0], (*values)[1], (*values)[2], (*values)[3]});
    return true;
  }
  for (const bool drone : {false, true}) {
    const std::string_view unlock = drone ? "DroneUnlock" : "ShipUnlock";
    if (!has(unlock)) continue;
    const auto values = fields(unlock, 3);
    if (!values) return false;
    grant.steps.push_back(GiftUnlock{drone, (*values)[0], (*values)[1], (*values)[2]});
    grant.unlocks = true;
    return true;
  }
  return true;  // a "~" item of no known kind is ignored
}

bool ParseBasic(std::string_view item, GiftCodeGrant& grant) {
  const std::size_t colon = item.find(':');
  if (colon == std::string_view::npos) return false;
  const std::string_view name = item.substr(0, colon);
  std::string_view valueText = item.substr(colon + 1);
  // Text after a second colon is dropped, so "Gcoins:7:extra" gives 7.
  valueText = valueText.substr(0, valueText.find(':'));
  const auto value = Integer(valueText);
  // The value is checked before the name, so "Unknown:9" is ignored but an unknown name with a bad
  // value spoils the whole text.
  if (!value) return false;
  for (std::size_t index = 0; index < kActionNames.size(); ++index) {
    if (kActionNames[index] != name) continue;
    if (index == static_cast<std::size_t>(GiftCodeAction::Premium)) grant.steps.push_back(GiftPremiumDays{*value});
    else grant.bundle[index] = *value;
  }
  return true;
}

}  // namespace

std::optional<GiftCodeGrant> ParseGiftCodeAction(std::string_view action) {
  GiftCodeGrant grant;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = std::min(action.find(';', start), action.size());
    const std::string_view item = action.substr(start, end - start);
    // This also refuses an empty text and a trailing semicolon, which leaves an empty last item.
    if (item.empty()) return std::nullopt;
    if (!(item.front() == '~' ? ParseSpecial(item, grant) : ParseBasic(item, grant))) return std::nullopt;
    if (end == action.size()) return grant;
    start = end + 1;
  }
}
