/*
 * Gives checked access to a parsed JSON tree for the readers of definition files. A getter takes
 * the object, the key and a where string; a value of the wrong type ends in Fail, which throws, so
 * callers go on without testing results. Callers extend where with Item and Member as they
 * descend, which is how a message can name a nested place.
 */
#include "engine/anim/JsonFields.h"

#include "engine/anim/DefinitionError.h"

namespace engine::anim::json {
namespace {

std::string Quoted(std::string_view key) { return "\"" + std::string(key) + "\""; }

// The pointer leads into object and is valid only as long as that is. On a value that is not an
// object, find() gives end(), so the result is null there too.
const Json* Find(const Json& object, const char* key) {
  auto it = object.find(key);
  return it == object.end() ? nullptr : &*it;
}

}  // namespace

// With where "events[1]" the message starts "events[1]: "; an empty where, used for the top level
// of the file, adds no prefix.
void Fail(std::string_view where, std::string_view problem) {
  throw DefinitionError(std::string(where) + (where.empty() ? "" : ": ") + std::string(problem));
}

Json ParseObject(std::string_view text) {
  Json root;
  try {
    root = Json::parse(text);
  } catch (const Json::parse_error& e) {
    // The parser's own exception becomes a DefinitionError here, the type that callers catch.
    Fail("", std::string("not valid JSON (") + e.what() + ")");
  }
  if (!root.is_object()) Fail("", "the file must hold one JSON object");
  return root;
}

std::string Item(std::string_view where, std::size_t index) {
  return std::string(where) + "[" + std::to_string(index) + "]";
}

// Member("layers[0]", "states") gives "layers[0].states"; an empty where gives just "states",
// without a leading dot.
std::string Member(std::string_view where, std::string_view key) {
  return where.empty() ? std::string(key) : std::string(where) + "." + std::string(key);
}

const Json& RequireObject(const Json& value, std::string_view where) {
  if (!value.is_object()) Fail(where, "must be a JSON object");
  return value;
}

std::string String(const Json& object, const char* key, std::string_view where) {
  const Json* value = Find(object, key);
  if (!value || !value->is_string()) Fail(where, Quoted(key) + " must be a string");
  return value->get<std::string>();
}

// The fallback is for an absent key only: a key that is present with another type, null included,
// still fails.
std::string StringOr(const Json& object, const char* key, std::string fallback, std::string_view where) {
  return Find(object, key) ? String(object, key, where) : fallback;
}

float Number(const Json& object, const char* key, std::string_view where) {
  const Json* value = Find(object, key);
  if (!value || !value->is_number()) Fail(where, Quoted(key) + " must be a number");
  return value->get<float>();
}

float NumberOr(const Json& object, const char* key, float fallback, std::string_view where) {
  return Find(object, key) ? Number(object, key, where) : fallback;
}

bool BoolOr(const Json& object, const char* key, bool fallback, std::string_view where) {
  const Json* value = Find(object, key);
  if (!value) return fallback;
  if (!value->is_boolean()) Fail(where, Quoted(key) + " must be true or false");
  return value->get<bool>();
}

const Json& Array(const Json& object, const char* key, std::string_view where, bool required) {
  // Static because a reference is returned, so the empty array must outlive the call. An array
  // that is found is a reference into object, which must stay alive while it is used.
  static const Json kEmpty = Json::array();
  const Json* value = Find(object, key);
  if (!value && !required) return kEmpty;
  if (!value || !value->is_array()) Fail(where, Quoted(key) + " must be an array");
  return *value;
}

const Json& ObjectOr(const Json& object, const char* key, std::string_view where) {
  static const Json kEmpty = Json::object();
  const Json* value = Find(object, key);
  if (!value) return kEmpty;
  if (!value->is_object()) Fail(where, Quoted(key) + " must be a JSON object");
  return *value;
}

CurveInterpolation Interpolation(const Json& object, std::string_view where) {
  const std::string name = StringOr(object, "interpolation", "linear", where);
  if (name == "linear") return CurveInterpolation::Linear;
  if (name == "constant") return CurveInterpolation::Constant;
  Fail(where, "\"interpolation\" must be \"linear\" or \"constant\", not \"" + name + "\"");
}

std::vector<std::vector<float>> KeyRows(const Json& object, const char* key, std::size_t columns,
                                        std::string_view where) {
  const Json& keys = Array(object, key, where, true);
  if (keys.empty()) Fail(where, Quoted(key) + " needs at least one key");
  std::vector<std::vector<float>> rows;
  for (const Json& keyRow : keys) {
    // rows.size() is the index of the row being read, since each accepted row is pushed: a bad
    // third row is reported as "curves[0].keys[2]".
    const std::string at = Item(Member(where, key), rows.size());
    if (!keyRow.is_array() || keyRow.size() != columns)
      Fail(at, "a key must be an array of " + std::to_string(columns) + " numbers");
    std::vector<float> row;
    for (const Json& n : keyRow) {
      if (!n.is_number()) Fail(at, "a key must be an array of " + std::to_string(columns) + " numbers");
      row.push_back(n.get<float>());
    }
    // Only a step back in time fails; rows at 0, 0.5 and 0.5 are accepted.
    if (!rows.empty() && row[0] < rows.back()[0]) Fail(at, "keys must be in time order");
    rows.push_back(std::move(row));
  }
  return rows;
}

// Column 0 is the time, so values start at column 1: rows [0, 1] and [0.5, 0] with column 1 give
// value 1 at time 0 and value 0 at 0.5. The column must be below the row width; it is not checked
// here.
AnimationCurve CurveOfColumn(const std::vector<std::vector<float>>& rows, std::size_t column,
                             CurveInterpolation interpolation) {
  std::vector<Keyframe> keys;
  keys.reserve(rows.size());
  for (const auto& row : rows) keys.push_back({row[0], row[column]});
  return AnimationCurve(std::move(keys), interpolation);
}

}  // namespace engine::anim::json
