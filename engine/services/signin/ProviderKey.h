#pragma once
// The key the provider stand-ins sign their assertions with (ProviderAssertion.h): 32 random
// bytes as hex text in the data folder's file kProviderKeyFile, made on first use and
// readable by its owner only. The embedded account store checks assertions with the same
// file; for the shared server an operator installs its text (online_admin signin-key install).
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/services/crypto/Bytes.h"

namespace engine::signin {

inline constexpr const char* kProviderKeyFile = "provider-assertion.key";

// The key of a key file's text (surrounding white space aside); nothing unless it is 64 hex digits.
std::optional<crypto::Bytes> ParseProviderKey(std::string_view text);
// The data folder's key, made when the file is absent; throws SignInError when it is damaged
// or cannot be made.
crypto::Bytes DataFolderProviderKey(const std::filesystem::path& dataDirectory);
// Replaces the data folder's key (an operator's install for the embedded file).
void InstallDataFolderProviderKey(const std::filesystem::path& dataDirectory, const crypto::Bytes& key);
// What a provider stand-in hands out for its user: an assertion signed with the data folder's
// key; nothing (and a warning) when there is no key to sign with.
std::optional<std::string> StandInAssertion(const std::filesystem::path& dataDirectory, std::string_view provider,
                                            std::string_view subject);

}  // namespace engine::signin
