#pragma once
// HMAC-SHA256 of a message under a key: the signature of the sign-in providers' assertions.
#include <string_view>

#include "engine/services/crypto/Bytes.h"

namespace engine::crypto {

Bytes HmacSha256(const Bytes& key, std::string_view message);

}  // namespace engine::crypto
