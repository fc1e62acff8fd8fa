#pragma once
// The one door to JSON for every record the game stores or exchanges: members under their
// field names in declaration order, compact, 32-bit floats in their shortest form ("0.39",
// "1.0"), tables in insertion order; members absent from a text keep their initial values.
//
//   std::string text = JsonParse::ToJson(config);
//   engine::JsonResult<ConfigStruct> read = JsonParse::FromJson<ConfigStruct>(text);
//   if (read) ... *read.value ... else ... read.error ...
//
// A record that must survive damaged texts entry by entry declares its own FromJson
// specialisation beside it (the cloud snapshot does).
#include <string>
#include <string_view>

#include "engine/services/json/Json.h"

class JsonParse {
 public:
  template <class T>
  static std::string ToJson(const T& obj) {
    return engine::ToJson(obj);
  }
  template <class T>
  static engine::JsonResult<T> FromJson(std::string_view json) {
    return engine::FromJson<T>(json);
  }
};
