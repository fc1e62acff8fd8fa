#pragma once
// Input replayed from a script, for headless runs and tests: one JSON object per line,
//
//   {"frame":12,"finger":0,"phase":"Began","x":540,"y":300}
//   {"frame":20,"finger":0,"phase":"Moved","x":560,"y":420}
//   {"frame":30,"finger":0,"phase":"Ended"}
//   {"frame":31,"key":"Escape","down":true}
//   {"frame":40,"text":"12345678"}
//
// Each line is pushed just before its frame (1 is the first frame of the run). Positions are
// screen pixels, origin at the bottom left; Began and Moved need them, the other phases may
// give a last position. Text is typed as a keyboard would (UTF-8). A finger that is not reported keeps its place and
// reads Stationary. Lines of one frame apply in file order; blank lines are skipped. Positions must be finite.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputEvent.h"
#include "engine/input/InputSource.h"

namespace engine {

class InputScript final : public InputSource {
 public:
  struct Line {
    int frame;
    InputEvent event;
  };
  struct Loaded {
    std::unique_ptr<InputScript> script;  // null when the text was not understood
    std::string error;                    // "<name>:<line>: <what is wrong>"
  };

  // A longer file is refused: a script of a whole session is far smaller.
  static constexpr std::size_t kMaxBytes = 4 * 1024 * 1024;

  // `name` stands for the script in error messages.
  static Loaded Parse(std::string_view text, std::string_view name);
  // Refuses a folder, an unreadable file and one longer than kMaxBytes.
  static Loaded Load(const std::filesystem::path& path);

  explicit InputScript(std::vector<Line> lines);
  const std::vector<Line>& lines() const { return lines_; }
  void Poll(int frame, InputState& state, std::vector<AppNotice>& notices) override;

 private:
  std::vector<Line> lines_;  // by frame, file order within a frame
  std::size_t next_ = 0;
};

}  // namespace engine
