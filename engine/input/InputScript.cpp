/*
 * Turns a text of one JSON object per line into input events and feeds them to an InputState frame
 * by frame. Load reads the file within a size limit and hands the text to Parse, which checks each
 * line with ReadLine, stops at the first bad one and, when all are good, sorts them by frame. Poll
 * then walks the sorted lines with a cursor that only moves forward, so one InputScript plays
 * once. Failures come back as text beside a null script.
 */
#include "engine/input/InputScript.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

#include "engine/input/InputState.h"

namespace engine {
namespace {

using nlohmann::json;
using Kind = InputEvent::Kind;

struct PhaseName {
  std::string_view name;
  Kind kind;
  bool needsPosition;
};
// Stationary reports a finger that is still down; it moves it only when a position is given.
constexpr std::array<PhaseName, 5> kPhases = {{
    {"Began", Kind::FingerDown, true},
    {"Moved", Kind::FingerMove, true},
    {"Stationary", Kind::FingerMove, false},
    {"Ended", Kind::FingerUp, false},
    {"Canceled", Kind::FingerCancel, false},
}};

// Checked for every kind of line, so a misspelt member is an error; a known member that the line's
// kind does not use, such as "x" beside "key", is ignored.
constexpr std::array<std::string_view, 8> kMembers = {"frame", "finger", "phase", "x", "y", "key", "down", "text"};

// A whole number in [minimum, int max], or nullopt.
std::optional<int> WholeNumber(const json& value, int minimum) {
  // A number written with a fraction, even 2.0, is no integer to the JSON library. An unsigned
  // value too large for long long turns negative below and fails the minimum, which is 0 or 1.
  if (!value.is_number_integer()) return std::nullopt;
  auto n = value.get<long long>();
  if (n < minimum || n > std::numeric_limits<int>::max()) return std::nullopt;
  return static_cast<int>(n);
}

// Reads one line's object into `line`; returns what is wrong, or an empty text.
std::string ReadLine(const json& object, InputScript::Line& line) {
  if (!object.is_object()) return "expected a JSON object";
  for (const auto& [member, value] : object.items())
    if (std::find(kMembers.begin(), kMembers.end(), member) == kMembers.end())
      return "unknown member \"" + member + "\"";

  auto frame = object.contains("frame") ? WholeNumber(object["frame"], 1) : std::nullopt;
  if (!frame) return "\"frame\" must be a whole number from 1";
  line.frame = *frame;

  const int kinds = int(object.contains("finger")) + int(object.contains("key")) + int(object.contains("text"));
  if (kinds != 1) return "needs exactly one of \"finger\", \"key\" or \"text\"";
  const bool hasKey = object.contains("key");

  if (object.contains("text")) {
    if (!object["text"].is_string()) return "\"text\" must be a string";
    line.event = InputEvent::Text(object["text"].get<std::string>());
    return {};
  }

  if (hasKey) {
    const json& key = object["key"];
    auto code = key.is_string() ? KeyCodeFromName(key.get<std::string>()) : std::nullopt;
    if (!code || *code == KeyCode::None) return "unknown key " + key.dump();
    if (!object.contains("down") || !object["down"].is_boolean()) return "\"down\" must be true or false";
    line.event = object["down"].get<bool>() ? InputEvent::KeyDown(*code) : InputEvent::KeyUp(*code);
    return {};
  }

  auto finger = WholeNumber(object["finger"], 0);
  if (!finger) return "\"finger\" must be a whole number from 0";
  // A missing phase becomes JSON null, which matches no name and shows as null in the message;
  // is_string guards the get, which would throw on another type.
  const json phaseValue = object.value("phase", json());
  auto phase = std::find_if(kPhases.begin(), kPhases.end(), [&](const PhaseName& p) {
    return phaseValue.is_string() && phaseValue.get<std::string>() == p.name;
  });
  if (phase == kPhases.end())
    return "\"phase\" must be Began, Moved, Stationary, Ended or Canceled, got " + phaseValue.dump();

  const bool hasX = object.contains("x"), hasY = object.contains("y");
  if (hasX != hasY || (phase->needsPosition && !hasX))
    return "\"" + std::string(phase->name) + "\" needs \"x\" and \"y\"";
  if (hasX && !(object["x"].is_number() && object["y"].is_number())) return "\"x\" and \"y\" must be numbers";
  const Vector2 position = hasX ? Vector2{object["x"].get<float>(), object["y"].get<float>()} : Vector2{};
  // Checked after the conversion to float: 1e39 is a fine JSON number but beyond a float's range.
  if (!std::isfinite(position.x) || !std::isfinite(position.y))
    return "\"x\" and \"y\" must be finite screen positions, got " + object["x"].dump() + ", " + object["y"].dump();

  line.event.kind = phase->kind;
  line.event.id = *finger;
  if (hasX) line.event.position = position;
  return {};
}

}  // namespace

InputScript::Loaded InputScript::Parse(std::string_view text, std::string_view name) {
  std::vector<Line> lines;
  std::istringstream in{std::string(text)};
  std::string raw;
  // Blank lines are counted too, so the reported number is the one an editor shows.
  for (int number = 1; std::getline(in, raw); ++number) {
    if (raw.find_first_not_of(" \t\r") == std::string::npos) continue;
    json object = json::parse(raw, nullptr, /*allow_exceptions=*/false);
    Line line{};
    std::string wrong = object.is_discarded() ? "not valid JSON" : ReadLine(object, line);
    if (!wrong.empty()) return {nullptr, std::string(name) + ":" + std::to_string(number) + ": " + wrong};
    lines.push_back(line);
  }
  // Stable, because lines of one frame must keep their file order: a Began must stay ahead of the
  // Moved that follows it.
  std::stable_sort(lines.begin(), lines.end(), [](const Line& a, const Line& b) { return a.frame < b.frame; });
  return {std::make_unique<InputScript>(std::move(lines)), {}};
}

InputScript::Loaded InputScript::Load(const std::filesystem::path& path) {
  const std::string quoted = "input script \"" + path.string() + "\"";
  std::error_code ignored;
  if (std::filesystem::is_directory(path, ignored)) return {nullptr, quoted + " is a folder, not a file"};
  std::ifstream file(path, std::ios::binary);
  if (!file) return {nullptr, "cannot read " + quoted};
  // Read at most one byte past the limit, so an endless source (a device, a pipe) is refused
  // without being held in memory.
  std::string text;
  std::array<char, 64 * 1024> chunk;
  // The last, short read fails the stream but still has a count, so its bytes are kept. At exactly
  // 4 MB the loop reads once more: either nothing comes and the text is accepted, or the size
  // check below refuses it.
  while (text.size() <= kMaxBytes && file.read(chunk.data(), chunk.size()).gcount() > 0)
    text.append(chunk.data(), static_cast<std::size_t>(file.gcount()));
  if (file.bad()) return {nullptr, "cannot read " + quoted};
  if (text.size() > kMaxBytes)
    return {nullptr, quoted + " is larger than " + std::to_string(kMaxBytes / (1024 * 1024)) + " MB"};
  return Parse(text, path.string());
}

// Poll needs the lines sorted by frame, which is not checked here: with frames 5, 2 the second
// would wait for frame 5.
InputScript::InputScript(std::vector<Line> lines) : lines_(std::move(lines)) {}

void InputScript::Poll(int frame, InputState& state, std::vector<AppNotice>& /*notices*/) {
  // Lines of frames that were skipped are pushed late rather than lost.
  for (; next_ < lines_.size() && lines_[next_].frame <= frame; ++next_) state.Push(lines_[next_].event);
}

}  // namespace engine
