#pragma once
// The proof a sign-in provider's stand-in (games service, social network) hands out for its
// signed-in user, and the check the account stores make before they accept that identity:
// "<provider user id>/<expiry>/<nonce>/<signature>", the expiry in Unix seconds, the nonce 16
// random hex digits (each code differs), the signature the hex HMAC-SHA256 of
// "<provider>\n<user id>\n<expiry>\n<nonce>" under the provider key (ProviderKey.h).
// The shared server makes the same check in SQL (PostgresSigninSchema.cpp).
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/services/crypto/Bytes.h"

namespace engine::signin {

// How long an issued assertion holds, and how far ahead an accepted expiry may lie: its lifetime
// and a minute for a device's clock running ahead of the checker's.
inline constexpr std::int64_t kAssertionLifetimeSeconds = 600;
inline constexpr std::int64_t kAssertionLongestLifetimeSeconds = kAssertionLifetimeSeconds + 60;

std::int64_t UnixSecondsNow();

// The providers whose identity an assertion proves (the password provider has its own check).
bool ProvesIdentityByAssertion(std::string_view provider);

std::string IssueProviderAssertion(const crypto::Bytes& key, std::string_view provider, std::string_view subject,
                                   std::int64_t nowUnixSeconds);
// What a checked assertion proves: the provider's user id, until when, and the signature's hex
// digits, by which an account store keeps it as used until then (each proves once).
struct ProvenIdentity {
  std::string subject;
  std::int64_t expiresAt = 0;
  std::string signature;
};

// Throws SignInError for a provider without assertions, a malformed, forged or expired assertion.
ProvenIdentity VerifiedAssertion(const crypto::Bytes& key, std::string_view provider, std::string_view assertion,
                                 std::int64_t nowUnixSeconds);

}  // namespace engine::signin
