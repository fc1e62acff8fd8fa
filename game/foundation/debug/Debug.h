#pragma once
// The game's logging wrapper: every diagnostic message of the game goes through it.
// In a release build (`isDebugBuild` false, the default) every operation returns at once
// and nothing is formatted; with `isDebugBuild` on, messages reach the engine log.
//
//   Morvix::Utility::Debug::Log("Follow Path");
//   Morvix::Utility::Debug::LogFormat("Create singleton : {0}", gameObject().name());
#include <exception>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "game/foundation/debug/LogText.h"

namespace engine {
class Object;
}

namespace Morvix::Utility {

class Debug {
 public:
  static inline bool isDebugBuild = false;

  // The context object names where a message comes from; the log text does not show it.
  template <class M>
  static void Log(const M& message, const engine::Object* /*context*/ = nullptr) {
    Write(engine::LogLevel::Info, message);
  }
  template <class M>
  static void LogWarning(const M& message, const engine::Object* /*context*/ = nullptr) {
    Write(engine::LogLevel::Warning, message);
  }
  template <class M>
  static void LogError(const M& message, const engine::Object* /*context*/ = nullptr) {
    Write(engine::LogLevel::Error, message);
  }
  template <class M>
  static void LogAssertion(const M& message, const engine::Object* /*context*/ = nullptr) {
    Write(engine::LogLevel::Error, message);
  }
  static void LogException(const std::exception& exception, const engine::Object* /*context*/ = nullptr) {
    if (isDebugBuild) Emit(engine::LogLevel::Error, exception.what());
  }

  template <class... A>
  static void LogFormat(std::string_view format, const A&... args) {
    WriteFormat(engine::LogLevel::Info, format, args...);
  }
  template <class... A>
  static void LogFormat(const engine::Object* /*context*/, std::string_view format, const A&... args) {
    WriteFormat(engine::LogLevel::Info, format, args...);
  }
  template <class... A>
  static void LogWarningFormat(std::string_view format, const A&... args) {
    WriteFormat(engine::LogLevel::Warning, format, args...);
  }
  template <class... A>
  static void LogWarningFormat(const engine::Object* /*context*/, std::string_view format, const A&... args) {
    WriteFormat(engine::LogLevel::Warning, format, args...);
  }
  template <class... A>
  static void LogErrorFormat(std::string_view format, const A&... args) {
    WriteFormat(engine::LogLevel::Error, format, args...);
  }
  template <class... A>
  static void LogErrorFormat(const engine::Object* /*context*/, std::string_view format, const A&... args) {
    WriteFormat(engine::LogLevel::Error, format, args...);
  }
  template <class... A>
  static void LogAssertionFormat(std::string_view format, const A&... args) {
    WriteFormat(engine::LogLevel::Error, format, args...);
  }
  template <class... A>
  static void LogAssertionFormat(const engine::Object* /*context*/, std::string_view format, const A&... args) {
    WriteFormat(engine::LogLevel::Error, format, args...);
  }

  // A failed assertion is only logged ("Assertion failed", then the message); it never stops the game.
  static void Assert(bool condition, const engine::Object* context = nullptr) { Assert(condition, {}, context); }
  static void Assert(bool condition, std::string_view message, const engine::Object* /*context*/ = nullptr) {
    if (isDebugBuild && !condition) EmitAssertion(message);
  }
  template <class... A>
  static void AssertFormat(bool condition, std::string_view format, const A&... args) {
    if (isDebugBuild && !condition) EmitAssertion(FormatText(format, {ToText(args)...}));
  }
  template <class... A>
  static void AssertFormat(bool condition, const engine::Object* /*context*/, std::string_view format,
                           const A&... args) {
    AssertFormat(condition, format, args...);
  }

  // Scene-view drawing and debugger hooks: this build has neither, so they do nothing.
  static void DrawLine(engine::Vector3 /*start*/, engine::Vector3 /*end*/,
                       engine::Color /*color*/ = engine::Color::white(), float /*duration*/ = 0,
                       bool /*depthTest*/ = true) {}
  static void DrawRay(engine::Vector3 /*start*/, engine::Vector3 /*direction*/,
                      engine::Color /*color*/ = engine::Color::white(), float /*duration*/ = 0,
                      bool /*depthTest*/ = true) {}
  static void Break() {}
  static void ClearDeveloperConsole() {}

 private:
  template <class M>
  static void Write(engine::LogLevel level, const M& message) {
    if (isDebugBuild) Emit(level, ToText(message));
  }
  template <class... A>
  static void WriteFormat(engine::LogLevel level, std::string_view format, const A&... args) {
    if (isDebugBuild) Emit(level, FormatText(format, {ToText(args)...}));
  }
  static void Emit(engine::LogLevel level, std::string_view text) { engine::Log::Write(level, text); }
  static void EmitAssertion(std::string_view message);
};

}  // namespace Morvix::Utility
