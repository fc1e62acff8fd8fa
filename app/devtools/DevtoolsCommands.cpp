/*
 * Runs one developer command per call. RunDevtoolsCommand picks a function by the first word,
 * Arguments splits the rest into positional words and the options that command accepts, and the
 * function writes its answer to the given streams. Bad input travels as a UsageFault and ends with
 * code 2 and the usage text; other standard exceptions end with code 1. The fps, quality and
 * db-sample commands work inside a ToolEngine with a temporary data folder, while capture leaves
 * its engine to CaptureScene.
 */
#include "app/devtools/DevtoolsCommands.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <span>
#include <stdexcept>
#include <thread>

#include "app/devtools/CaptureScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/TempDirectory.h"
#include "engine/core/World.h"
#include "engine/render/Image.h"
#include "engine/render/sdl/DisplayFigures.h"
#include "engine/runtime/Engine.h"
#include "engine/services/database/Client.h"
#include "engine/services/database/OpenBackend.h"
#include "engine/services/http/CurlHttpClient.h"
#include "game/devtools/dbsample/Morvix_FirebaseManager.h"
#include "game/devtools/layout/TestAngle2.h"
#include "game/devtools/overlays/DeviceQuality.h"
#include "game/devtools/overlays/Morvix_FPSDisplay.h"
#include "game/foundation/scenes/GraphicsAutoQualityLevel.h"
#include "game/foundation/store/GameDatas.h"

namespace devtools_app {
namespace {

constexpr const char* kUsage =
    "usage: devtools COMMAND ...\n"
    "  capture SCENE [--frames N] [--rate R] [--size S] [--out FOLDER] [--data-dir DIR]\n"
    "      records a game scene (build index) headless as \"FOLDER/shot 0000.png\", ... (rate 25, size 1)\n"
    "  fps [--frames N] [--every K]      prints the overlay's lines every K frames of a headless run\n"
    "  quality                           the quality line from this machine's figures\n"
    "  zone CX CY TX TY [N]              the zone of the target around the centre among N (12)\n"
    "  image FILE|URL                    the byte count and size of a picture\n"
    "  db-sample --data-dir DIR | --database CONNECTION [--max-scores N]\n"
    "      runs the database sample as the administrative caller\n";

// A type of its own lets the dispatcher tell input it cannot understand, code 2, from work that
// failed, code 1.
struct UsageFault : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Positional words and "--name value" options after the command word.
struct Arguments {
  std::vector<std::string> words;
  std::map<std::string, std::string> options;

  // The loop starts at 1 because all[0] is the command word, and `known` lists the options with
  // their dashes. An option takes the next word whatever it looks like, so "--out --rate" stores
  // "--rate" as the folder. A negative number such as -1 has a single dash and stays a positional
  // word.
  Arguments(const std::vector<std::string>& all, const std::vector<std::string>& known) {
    for (std::size_t i = 1; i < all.size(); ++i) {
      if (!all[i].starts_with("--")) {
        words.push_back(all[i]);
        continue;
      }
      if (std::find(known.begin(), known.end(), all[i]) == known.end()) throw UsageFault("unknown option " + all[i]);
      if (i + 1 >= all.size()) throw UsageFault(all[i] + " needs a value");
      // A repeated option keeps its last value.
      options[all[i]] = all[i + 1];
      ++i;
    }
  }
  std::optional<std::string> Option(const std::string& name) const {
    auto found = options.find(name);
    return found == options.end() ? std::nullopt : std::optional(found->second);
  }
  // The fallback serves only an absent option; one that is present but malformed throws.
  int Whole(const std::string& name, int fallback) const {
    auto text = Option(name);
    return text ? WholeNumber(*text, name) : fallback;
  }
  // std::stoi stops at the first character it cannot use, so the count of used characters must
  // equal the length: "12x" uses 2 of 3 and is refused. Text without digits or out of range
  // throws, and used becomes 0, which no non-empty text matches. Empty text, where 0 would equal
  // 0, needs its own test.
  static int WholeNumber(const std::string& text, const std::string& what) {
    std::size_t used = 0;
    int value = 0;
    try {
      value = std::stoi(text, &used);
    } catch (const std::exception&) {
      used = 0;
    }
    if (used != text.size() || text.empty()) throw UsageFault(what + " is not a whole number: \"" + text + "\"");
    return value;
  }
  // The same full-length test as in WholeNumber, but std::stof also accepts forms such as "1e3".
  static float Number(const std::string& text, const std::string& what) {
    std::size_t used = 0;
    float value = 0;
    try {
      value = std::stof(text, &used);
    } catch (const std::exception&) {
      used = 0;
    }
    if (used != text.size() || text.empty()) throw UsageFault(what + " is not a number: \"" + text + "\"");
    return value;
  }
};

// A headless engine on a data folder of its own, so the player's saved game is never touched,
// with this machine's figures.
struct ToolEngine {
  // The callers here give no frame count; those that need frames step the engine with Frame()
  // instead of Run().
  explicit ToolEngine(std::optional<int> frames = std::nullopt) : engine(Options(data.path(), frames)) {
    engine.world().app().ReadSystemFigures();
    engine::sdl::ReadDisplayFigures(engine.world().app());
  }
  static engine::EngineOptions Options(const std::filesystem::path& dir, std::optional<int> frames) {
    engine::EngineOptions options;
    options.headless = true;
    options.dataDir = dir;
    options.frames = frames;
    return options;
  }
  // This must stay declared before the engine: members are built in declaration order and the
  // engine's options use data.path(). Destruction goes the other way, so the engine ends before
  // its folder's owner does.
  engine::TempDirectory data{"devtools"};
  engine::Engine engine;
};

int Capture(const Arguments& a, std::ostream& out, std::ostream& err) {
  if (a.words.size() != 1) throw UsageFault("capture takes one scene number");
  CaptureSettings settings;
  settings.scene = Arguments::WholeNumber(a.words[0], "the scene");
  settings.frames = a.Whole("--frames", settings.frames);
  settings.frameRate = a.Whole("--rate", settings.frameRate);
  settings.sizeMultiplier = a.Whole("--size", settings.sizeMultiplier);
  settings.folder = a.Option("--out").value_or(settings.folder);
  // Declared outside the branch so that a temporary folder lives until CaptureScene has returned;
  // it is made only when no --data-dir was given.
  std::optional<engine::TempDirectory> scratch;
  if (auto dir = a.Option("--data-dir")) settings.dataDir = *dir;
  else settings.dataDir = scratch.emplace("devtools-capture").path();
  const CaptureOutcome outcome = CaptureScene(settings);
  if (outcome.code != 0) {
    err << "devtools capture: " << outcome.error << "\n";
    return outcome.code;
  }
  out << "wrote " << outcome.shots << " frames to " << outcome.folder.string() << "\n";
  return 0;
}

int Fps(const Arguments& a, std::ostream& out) {
  const int frames = a.Whole("--frames", 60), every = a.Whole("--every", 30);
  if (frames < 1 || every < 1) throw UsageFault("--frames and --every must be at least 1");
  ToolEngine tool;
  auto& overlay = engine::GameObject::Create("FPSDisplay").AddComponent<Morvix::FPSDisplay>();
  overlay.dispOnlyFPS = false;
  // Frames count from 1, so "--frames 4 --every 2" prints after frames 2 and 4. When K is larger
  // than N nothing is printed and the command still succeeds.
  for (int frame = 1; frame <= frames; ++frame) {
    tool.engine.Frame();
    if (frame % every != 0) continue;
    out << "frame " << frame << "\n";
    for (const std::string& line : overlay.Lines()) out << "  " << line << "\n";
  }
  return 0;
}

int Quality(std::ostream& out) {
  // Not named again, but its constructor reads this machine's system and display figures before
  // the rating is made.
  ToolEngine tool;
  out << devtools::DeviceQuality::Rate(GameDatas::width(), GameDatas::height(),
                                       GraphicsAutoQualityLevel::HardwareScore())
             .Line()
      << "\n";
  return 0;
}

int Zone(const Arguments& a, std::ostream& out) {
  if (a.words.size() != 4 && a.words.size() != 5) throw UsageFault("zone takes CX CY TX TY and an optional N");
  // Both points lie in the plane z = 0, so only X and Y can differ.
  const engine::Vector3 centre{Arguments::Number(a.words[0], "CX"), Arguments::Number(a.words[1], "CY"), 0};
  const engine::Vector3 target{Arguments::Number(a.words[2], "TX"), Arguments::Number(a.words[3], "TY"), 0};
  const int zones = a.words.size() == 5 ? Arguments::WholeNumber(a.words[4], "N") : TestAngle2::kZones;
  out << TestAngle2::GetZoneAttackIndex(centre, target, zones) << "\n";
  return 0;
}

int Picture(const Arguments& a, std::ostream& out, std::ostream& err) {
  if (a.words.size() != 1) throw UsageFault("image takes one file or URL");
  const std::string& source = a.words[0];
  std::string bytes;
  // A source containing "://" is fetched; anything else is taken as a file path.
  if (source.find("://") != std::string::npos) {
    // The client is built on the queue, so the queue comes first and is destroyed last.
    engine::MainThreadQueue queue;
    engine::CurlHttpClient http(queue);
    const engine::HttpResult result = http.GetBlocking({source});
    // There are two ways to fail: the request itself, explained by result.message, or an answer
    // whose status is not 200. Testing the status keeps the body of a 404 page from being decoded
    // as a picture.
    if (!result.Ok() || result.response.status != 200) {
      err << "devtools image: "
          << (result.Ok() ? source + " answered " + std::to_string(result.response.status) : result.message) << "\n";
      return 1;
    }
    bytes = result.response.body;
  } else {
    std::ifstream in(source, std::ios::binary);
    if (!in) {
      err << "devtools image: cannot read " << source << "\n";
      return 1;
    }
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  std::string error;
  const engine::Image image =
      engine::DecodeImage(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), error);
  // An empty image is how a failed decoding shows itself, with the reason in `error`.
  if (image.empty()) {
    err << "devtools image: " << source << ": " << error << "\n";
    return 1;
  }
  out << bytes.size() << " bytes, " << image.width << " x " << image.height << "\n";
  return 0;
}

int DbSample(const Arguments& a, std::ostream& out, std::ostream& err) {
  const auto dir = a.Option("--data-dir");
  const auto connection = a.Option("--database");
  // The two flags are equal when both options or neither are given, so exactly one gets past this
  // line.
  if (dir.has_value() == connection.has_value()) throw UsageFault("db-sample takes either --data-dir or --database");
  ToolEngine tool;
  engine::World& world = tool.engine.world();
  // The administrative caller: no rules and nobody signed in.
  engine::database::Client admin(engine::database::OpenBackend({dir.value_or(""), connection, {}}), world.mainThread());
  auto& sample = engine::GameObject::Create("FirebaseManager").AddComponent<Morvix::FirebaseManager>();
  // The database and the score limit are set before the first Frame(), so the component has them
  // from its first frame on.
  sample.database = &admin;
  sample.MaxScores = a.Whole("--max-scores", sample.MaxScores);
  tool.engine.Frame();
  bool failed = false;
  // The engine's loop is not running here, so the main thread's queue is drained by hand, with a 1
  // ms sleep between looks at the task. The drain after the loop runs what was queued between the
  // last look and completion. A failed step is remembered but does not stop the later ones.
  const auto wait = [&](const char* step, const auto& task) {
    while (!task.IsCompleted()) {
      world.mainThread().Drain();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    world.mainThread().Drain();
    if (task.Status() == engine::database::TaskStatus::Finished) {
      out << step << ": done\n";
    } else {
      err << "devtools db-sample: " << step << ": " << task.Error() << "\n";
      failed = true;
    }
  };
  // Each wait returns only when its task has ended, so the steps run strictly in this order and
  // the rename comes after the user has been written.
  wait("writeNewUser users/devtools-sample", sample.writeNewUser("devtools-sample", "Sample", "sample@example.com"));
  wait("RenameUser users/devtools-sample/username", sample.RenameUser("devtools-sample", "Sample Renamed"));
  wait("WriteNewScore scores, user-scores/devtools-sample", sample.WriteNewScore("devtools-sample", 1200));
  wait("AddScoreToLeaders Leaders", sample.AddScoreToLeaders("sample@example.com", 1200, admin.Ref("Leaders")));
  wait("TestCreateUsers Users/0", sample.TestCreateUsers());
  return failed ? 1 : 0;
}

}  // namespace

int RunDevtoolsCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
  // No words at all is treated as a request for help and returns 0, not 2.
  const std::string command = arguments.empty() ? "help" : arguments[0];
  try {
    if (command == "help" || command == "--help") {
      out << kUsage;
      return 0;
    }
    if (command == "capture")
      return Capture(Arguments(arguments, {"--frames", "--rate", "--size", "--out", "--data-dir"}), out, err);
    // Each command names its own options, so "fps --rate 5" is refused although capture knows
    // --rate.
    if (command == "fps") return Fps(Arguments(arguments, {"--frames", "--every"}), out);
    if (command == "quality") return Quality(out);
    if (command == "zone") return Zone(Arguments(arguments, {}), out);
    if (command == "image") return Picture(Arguments(arguments, {}), out, err);
    if (command == "db-sample")
      return DbSample(Arguments(arguments, {"--data-dir", "--database", "--max-scores"}), out, err);
    throw UsageFault("unknown command \"" + command + "\"");
  } catch (const UsageFault& fault) {
    // This handler must stand before the one for std::exception, a base of UsageFault, or bad
    // input would end with code 1 and no usage text.
    err << "devtools: " << fault.what() << "\n" << kUsage;
    return 2;
  } catch (const std::exception& fault) {
    err << "devtools " << command << ": " << fault.what() << "\n";
    return 1;
  }
}

}  // namespace devtools_app
