/*
 * Logs a warning with the place and the problem, and returns so that reading goes on.
 */
#include "game/foundation/store/SnapshotJson.h"

#include "engine/core/Log.h"

namespace snapshot_json {

void ReportSkipped(std::string_view where, std::string_view problem) {
  engine::Log::Warning("skipped " + std::string(where) + " of a stored record: " + std::string(problem));
}

}  // namespace snapshot_json
