/*
 * Turns command-line arguments into EngineOptions, stopping at the first one it cannot accept.
 * ParseEngineOptions walks the list once and returns the options, the error text and the help flag
 * together. Options read before an error are already filled in, so the error has to be looked at
 * first. When an option is repeated, the last value wins.
 */
#include "engine/runtime/EngineOptions.h"

#include <charconv>
#include <cmath>
#include <system_error>

#include "engine/services/database/ConnectionString.h"

namespace engine {
namespace {

// Succeeds only if the number uses up the whole text: "12x" stops at the x and is refused, as are
// empty text, a leading space and a value too large for T.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

// The picture is written after the last frame: a folder that is not there is said before the
// run, and never made.
std::optional<std::string> ScreenshotPathProblem(const std::filesystem::path& path) {
  // With an error code these checks return false on a file system failure instead of throwing.
  std::error_code error;
  if (std::filesystem::is_directory(path, error)) return "'" + path.string() + "' is a folder, not a file";
  // A bare "shot.png" has no parent path, so the current folder is checked.
  const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
  if (!std::filesystem::is_directory(folder, error)) return "the folder '" + folder.string() + "' does not exist";
  return std::nullopt;
}

}  // namespace

const char* EngineUsage() {
  return "usage: game [--headless] [--frames N] [--seconds S] [--input FILE] [--seed N]\n"
         "            [--data-dir DIR] [--screenshot FILE.png] [--database CONNECTION]\n";
}

ParsedOptions ParseEngineOptions(const std::vector<std::string>& args) {
  ParsedOptions parsed;
  EngineOptions& o = parsed.options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Takes the next argument, whatever it looks like, and moves i past it so that the loop does
    // not read it as an option. "--frames --headless" therefore fails as a bad number. On false
    // the error is set and the caller breaks out of the loop.
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        parsed.error = arg + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string v;
    if (arg == "--headless") {
      o.headless = true;
    } else if (arg == "--help" || arg == "-h") {
      // Reading goes on after this, so a later bad argument still sets the error.
      parsed.helpAsked = true;
    } else if (arg == "--frames") {
      int n = 0;
      if (!value(v)) break;
      // Zero is accepted: Engine::Run then finds its limit reached and runs no frame.
      if (!ParseNumber(v, n) || n < 0) {
        parsed.error = "--frames needs a whole number, got '" + v + "'";
        break;
      }
      o.frames = n;
    } else if (arg == "--seconds") {
      double s = 0;
      if (!value(v)) break;
      // from_chars also reads "inf" and "nan" as doubles, which the finite check turns away.
      if (!ParseNumber(v, s) || !std::isfinite(s) || s < 0) {
        parsed.error = "--seconds needs a finite number from 0, got '" + v + "'";
        break;
      }
      o.seconds = s;
    } else if (arg == "--seed") {
      std::uint32_t s = 0;
      if (!value(v)) break;
      // An unsigned type takes no minus sign, so "-1" is refused here without a range check.
      if (!ParseNumber(v, s)) {
        parsed.error = "--seed needs a whole number, got '" + v + "'";
        break;
      }
      o.seed = s;
    } else if (arg == "--input") {
      if (!value(v)) break;
      o.inputScript = v;
    } else if (arg == "--data-dir") {
      if (!value(v)) break;
      o.dataDir = v;
    } else if (arg == "--database") {
      if (!value(v)) break;
      if (const auto problem = database::ConnectionStringProblem(v)) {
        parsed.error = "--database: " + *problem;
        break;
      }
      o.databaseConnection = v;
    } else if (arg == "--screenshot") {
      if (!value(v)) break;
      if (const auto problem = ScreenshotPathProblem(v)) {
        parsed.error = "--screenshot: " + *problem;
        break;
      }
      o.screenshot = v;
    } else {
      parsed.error = "unknown option '" + arg + "'";
      break;
    }
  }
  return parsed;
}

}  // namespace engine
