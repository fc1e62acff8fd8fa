#pragma once
// The engine's logging sink. The game's own debug wrapper writes through it.
#include <functional>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

using LogSink = std::function<void(LogLevel, std::string_view)>;

namespace Log {
void Info(std::string_view message);
void Warning(std::string_view message);
void Error(std::string_view message);
void Write(LogLevel level, std::string_view message);
// Replaces the sink (stderr by default); returns the previous one.
LogSink SetSink(LogSink sink);
}  // namespace Log

}  // namespace engine
