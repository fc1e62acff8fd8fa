/*
 * Parses the map JSON, then checks what field types cannot express: at least two layers and a
 * positive bgLength, with the first failure returned as the error.
 */
#include "game/stage_content/layouts/MapLayout.h"

#include <utility>

#include "engine/services/json/Json.h"

LayoutResult<MapLayout> ParseMapLayout(std::string_view text) {
  engine::JsonResult<MapLayout> read = engine::FromJson<MapLayout>(text);
  if (!read.value) return {std::nullopt, read.error};
  if (read.value->layers.size() < 2)
    return {std::nullopt, "layers: a map needs at least two scrolling layers, the background and the enemy layer"};
  if (read.value->bgLength <= 0) return {std::nullopt, "bgLength: must be above 0"};
  return {std::move(*read.value), {}};
}
