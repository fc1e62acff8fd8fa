/*
 * Decides which keys count as 32-bit integers, and orders keys and values by comparing their kind
 * first and their content second. Tree building relies on the key order to find the highest index
 * at the end of a sorted list.
 */
#include "engine/services/database/NodeOrder.h"

#include <charconv>
#include <cstdint>
#include <limits>

namespace engine::database {
namespace {

template <class T>
int Sign(const T& a, const T& b) {
  return a < b ? -1 : (b < a ? 1 : 0);
}

int TypeRank(const Json& value) {
  if (value.is_null()) return 0;
  if (value.is_boolean()) return value.get<bool>() ? 2 : 1;
  if (value.is_number()) return 3;
  if (value.is_string()) return 4;
  return 5;
}

}  // namespace

std::optional<long long> IndexKey(std::string_view key) {
  if (key.empty()) return std::nullopt;
  const bool negative = key.front() == '-';
  const std::string_view digits = negative ? key.substr(1) : key;
  // Ten digits are enough for 2147483647, and the cap keeps longer digit runs away from the
  // parser. The 32-bit range test below still refuses ten-digit numbers such as 3000000000.
  if (digits.empty() || digits.size() > 10) return std::nullopt;
  // Refusing "007" and "-0" leaves each number one spelling, so two different keys cannot share an
  // index.
  if (digits.front() == '0' && (digits.size() > 1 || negative)) return std::nullopt;
  long long number = 0;
  const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), number);
  if (error != std::errc() || end != key.data() + key.size()) return std::nullopt;
  if (number < std::numeric_limits<std::int32_t>::min() || number > std::numeric_limits<std::int32_t>::max()) {
    return std::nullopt;
  }
  return number;
}

int CompareKeys(std::string_view a, std::string_view b) {
  const auto ia = IndexKey(a);
  const auto ib = IndexKey(b);
  if (ia && ib) return Sign(*ia, *ib);
  if (ia) return -1;
  if (ib) return 1;
  return Sign(a, b);
}

int CompareValues(const Json& a, const Json& b) {
  const int rank = Sign(TypeRank(a), TypeRank(b));
  if (rank != 0) return rank;
  if (a.is_number()) return Sign(a.get<double>(), b.get<double>());
  if (a.is_string()) {
    return Sign(std::string_view(a.get_ref<const std::string&>()), std::string_view(b.get_ref<const std::string&>()));
  }
  return 0;
}

}  // namespace engine::database
