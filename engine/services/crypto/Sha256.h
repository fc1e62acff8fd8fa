#pragma once
// SHA-256 digests, for keeping secrets (session tokens) only as their hash.
#include <string_view>

#include "engine/services/crypto/Bytes.h"

namespace engine::crypto {

Bytes Sha256(std::string_view data);

// Compares two byte runs in a time that does not depend on where they differ.
bool EqualInConstantTime(const Bytes& a, const Bytes& b);

}  // namespace engine::crypto
