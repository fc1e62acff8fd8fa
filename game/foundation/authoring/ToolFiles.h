#pragma once
// Whole-file reads and writes for the authoring tools, and their error report. A write goes
// to a file beside the target first and then replaces it, so a failed write leaves the old
// file as it was.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace language {

// Empty when the file cannot be read.
std::optional<std::string> ReadToolFile(const std::filesystem::path& path);
// False (with `error`) when the file cannot be written; the old one is then untouched.
bool WriteToolFile(const std::filesystem::path& path, std::string_view text, std::string& error);
// Prints "<tool>: <message>" on the error stream; returns the exit status of a failed run (1).
int ToolFailure(std::string_view tool, std::string_view message);

}  // namespace language
