#pragma once
// Field readers for the animation definition files. Each failure raises a DefinitionError
// that says where in the file it is ("states[2]: \"name\" must be a string"). Only the
// definition readers include this header.
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/anim/IndexByName.h"

namespace engine::anim::json {

using Json = nlohmann::json;

// The whole file; it must hold one JSON object.
Json ParseObject(std::string_view text);

// "where[index]", "where.key": names a place in the file for messages.
std::string Item(std::string_view where, std::size_t index);
std::string Member(std::string_view where, std::string_view key);

const Json& RequireObject(const Json& value, std::string_view where);
std::string String(const Json& object, const char* key, std::string_view where);
std::string StringOr(const Json& object, const char* key, std::string fallback, std::string_view where);
float Number(const Json& object, const char* key, std::string_view where);
float NumberOr(const Json& object, const char* key, float fallback, std::string_view where);
bool BoolOr(const Json& object, const char* key, bool fallback, std::string_view where);
// An array member; an absent one reads as empty unless `required`.
const Json& Array(const Json& object, const char* key, std::string_view where, bool required = false);
// An object member (name to value); an absent one reads as empty.
const Json& ObjectOr(const Json& object, const char* key, std::string_view where);

// "interpolation": "linear" (the default) or "constant".
CurveInterpolation Interpolation(const Json& object, std::string_view where);
// Keys written as rows [time, value1, value2, ...] with `columns` numbers each, times in
// order; at least one row.
std::vector<std::vector<float>> KeyRows(const Json& object, const char* key, std::size_t columns,
                                        std::string_view where);
// The curve of one value column of such rows.
AnimationCurve CurveOfColumn(const std::vector<std::vector<float>>& rows, std::size_t column,
                             CurveInterpolation interpolation);

[[noreturn]] void Fail(std::string_view where, std::string_view problem);

// Names of states, parameters, bones and slots are unique in their list.
template <class List>
void RequireNewName(const List& list, const std::string& name, std::string_view where) {
  if (IndexByName(list, name) >= 0) Fail(where, "a second entry named \"" + name + "\"");
}

}  // namespace engine::anim::json
