/*
 * Passes log lines to one replaceable sink: the level helpers go through Write, which calls the
 * sink under the mutex that SetSink also takes to swap it.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>
#include <string>

namespace engine::Log {
namespace {

std::mutex& SinkMutex() {
  static std::mutex m;
  return m;
}

void StderrSink(LogLevel level, std::string_view message) {
  static constexpr const char* kPrefix[] = {"info", "warning", "error"};
  std::fprintf(stderr, "[%s] %.*s\n", kPrefix[static_cast<int>(level)], static_cast<int>(message.size()),
               message.data());
}

LogSink& Sink() {
  static LogSink sink = StderrSink;
  return sink;
}

}  // namespace

void Write(LogLevel level, std::string_view message) {
  // The lock stays held while the sink runs and is not recursive, so a sink must not log or call
  // SetSink itself.
  std::lock_guard lock(SinkMutex());
  if (Sink()) Sink()(level, message);
}

void Info(std::string_view message) { Write(LogLevel::Info, message); }
void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Error(std::string_view message) { Write(LogLevel::Error, message); }

LogSink SetSink(LogSink sink) {
  std::lock_guard lock(SinkMutex());
  LogSink previous = std::move(Sink());
  Sink() = std::move(sink);
  return previous;
}

}  // namespace engine::Log
