#include "engine/services/signin/ProviderKey.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/core/Log.h"
#include "engine/services/crypto/HexText.h"
#include "engine/services/signin/ProviderAssertion.h"
#include "engine/services/signin/UserDirectory.h"

namespace engine::signin {
namespace {

constexpr std::size_t kKeyBytes = 32;

// Writes the key's text into a file that must not exist yet, readable by its owner only;
// false when it exists.
// Writes the key whole under a name of its own, then links it into place: a reader never sees
// a key file half written, and when two writers race, the first link wins and both read its key.
bool WriteNewKeyFile(const std::filesystem::path& file, const crypto::Bytes& key) {
  std::error_code ignored;
  std::filesystem::create_directories(file.parent_path(), ignored);
  std::string scratch = file.string() + ".XXXXXX";
  const int fd = ::mkstemp(scratch.data());
  if (fd < 0) throw SignInError("cannot make the provider key " + file.string());
  const std::string text = crypto::ToHex(key) + "\n";
  const bool written = ::fchmod(fd, 0600) == 0 &&
                       ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()) && ::fsync(fd) == 0;
  ::close(fd);
  const int linked = written ? ::link(scratch.c_str(), file.c_str()) : -1;
  const int linkError = errno;
  std::filesystem::remove(scratch, ignored);
  if (!written || (linked != 0 && linkError != EEXIST))
    throw SignInError("cannot write the provider key " + file.string());
  return linked == 0;
}

}  // namespace

std::optional<crypto::Bytes> ParseProviderKey(std::string_view text) {
  const auto begin = text.find_first_not_of(" \t\r\n");
  if (begin == std::string_view::npos) return std::nullopt;
  text = text.substr(begin, text.find_last_not_of(" \t\r\n") + 1 - begin);
  if (text.size() != 2 * kKeyBytes) return std::nullopt;
  return crypto::BytesFromHex(text);
}

crypto::Bytes DataFolderProviderKey(const std::filesystem::path& dataDirectory) {
  const std::filesystem::path file = dataDirectory / kProviderKeyFile;
  // Only where no file is, so two processes starting at once keep one key.
  if (!std::filesystem::exists(file)) WriteNewKeyFile(file, *crypto::BytesFromHex(crypto::RandomHex(kKeyBytes)));
  std::ifstream in(file, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), {});
  const auto key = ParseProviderKey(text);
  if (!key) throw SignInError("the provider key " + file.string() + " is damaged (64 hex digits expected)");
  return *key;
}

void InstallDataFolderProviderKey(const std::filesystem::path& dataDirectory, const crypto::Bytes& key) {
  const std::filesystem::path file = dataDirectory / kProviderKeyFile;
  const std::filesystem::path written = dataDirectory / (std::string(kProviderKeyFile) + ".new");
  std::error_code ignored;
  std::filesystem::remove(written, ignored);
  WriteNewKeyFile(written, key);
  std::filesystem::rename(written, file, ignored);
  if (ignored) throw SignInError("cannot replace the provider key " + file.string());
}

std::optional<std::string> StandInAssertion(const std::filesystem::path& dataDirectory, std::string_view provider,
                                            std::string_view subject) {
  try {
    return IssueProviderAssertion(DataFolderProviderKey(dataDirectory), provider, subject, UnixSecondsNow());
  } catch (const SignInError& error) {
    Log::Warning(std::string("sign-in provider: ") + error.what());
    return std::nullopt;
  }
}

}  // namespace engine::signin
