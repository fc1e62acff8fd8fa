#pragma once
// The embedded database's file is looked at once before anything opens it: one that SQLite
// finds damaged (not a database, corrupt, or failing its quick check) is kept aside with its
// journal files as "<file>.damaged-<n>" and said, so a fresh one starts instead of every
// request failing. A busy, locked, read-only or unreadable file is left as it is: the
// requests report why.
#include <filesystem>
#include <optional>

namespace engine::database {

// Returns where the damaged file was kept, or none when it was kept as it is.
std::optional<std::filesystem::path> KeepDamagedEmbeddedFileAside(const std::filesystem::path& file);

}  // namespace engine::database
