/*
 * Issues and checks short-lived signed proofs of a provider's user id. Both directions build the
 * signed text with SignedText, so a change to it invalidates the proofs already handed out. The
 * check splits the text, tests the form of each part, compares the signature and only then judges
 * the expiry; the caller supplies the time.
 */
#include "engine/services/signin/ProviderAssertion.h"

#include <charconv>
#include <chrono>
#include <optional>
#include <vector>

#include "engine/services/crypto/HexText.h"
#include "engine/services/crypto/HmacSha256.h"
#include "engine/services/crypto/Sha256.h"
#include "engine/services/signin/SignInUser.h"
#include "engine/services/signin/UserDirectory.h"

namespace engine::signin {
namespace {

constexpr std::size_t kNonceBytes = 8;

// The line breaks keep neighbouring fields apart: without them subject "g1" with expiry "700"
// would sign the same text as "g17" with "00".
std::string SignedText(std::string_view provider, std::string_view subject, std::string_view expiry,
                       std::string_view nonce) {
  std::string text;
  text.append(provider).append("\n").append(subject).append("\n").append(expiry).append("\n").append(nonce);
  return text;
}

// The assertion's four parts; fewer when it is not of that form.
std::vector<std::string_view> Parts(std::string_view assertion) {
  std::vector<std::string_view> parts;
  for (std::size_t at = 0;;) {
    const auto slash = assertion.find('/', at);
    // At the last part slash is npos, and substr cuts the oversized count to what remains.
    parts.push_back(assertion.substr(at, slash - at));
    if (slash == std::string_view::npos || parts.size() == 4) break;
    at = slash + 1;
  }
  return parts;
}

// Capitals are refused, so a signature has one spelling and can be recognised by its text once
// used.
bool IsHex(std::string_view text, std::size_t length) {
  return text.size() == length && text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

std::optional<std::int64_t> Seconds(std::string_view digits) {
  // Twelve digits give at most 999999999999, which fits 64 bits, so the conversion below cannot
  // overflow.
  if (digits.empty() || digits.size() > 12 || digits.find_first_not_of("0123456789") != std::string_view::npos)
    return std::nullopt;
  std::int64_t value = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), value);
  return value;
}

}  // namespace

std::int64_t UnixSecondsNow() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

bool ProvesIdentityByAssertion(std::string_view provider) {
  return provider == Providers::GamesService || provider == Providers::SocialNetwork;
}

// The subject must hold no slash, since Parts would split it there and the check would refuse the
// assertion.
std::string IssueProviderAssertion(const crypto::Bytes& key, std::string_view provider, std::string_view subject,
                                   std::int64_t nowUnixSeconds) {
  const std::string expiry = std::to_string(nowUnixSeconds + kAssertionLifetimeSeconds);
  const std::string nonce = crypto::RandomHex(kNonceBytes);
  return std::string(subject) + "/" + expiry + "/" + nonce + "/" +
         crypto::ToHex(crypto::HmacSha256(key, SignedText(provider, subject, expiry, nonce)));
}

ProvenIdentity VerifiedAssertion(const crypto::Bytes& key, std::string_view provider, std::string_view assertion,
                                 std::int64_t nowUnixSeconds) {
  if (!ProvesIdentityByAssertion(provider)) throw SignInError("this provider does not sign in with an assertion");
  const auto parts = Parts(assertion);
  const auto expires = parts.size() == 4 ? Seconds(parts[1]) : std::nullopt;
  // The order matters: expires is set only when there are four parts, so the indexing is in range,
  // and IsHex passes the signature before its decoded bytes are dereferenced.
  if (!expires || parts[0].empty() || !IsHex(parts[2], 2 * kNonceBytes) || !IsHex(parts[3], 64) ||
      !crypto::EqualInConstantTime(*crypto::BytesFromHex(parts[3]),
                                   crypto::HmacSha256(key, SignedText(provider, parts[0], parts[1], parts[2]))))
    throw SignInError("the provider's assertion is not valid");
  // At time 1000 an expiry from 1001 to 1660 is accepted; one issued at that moment carries 1600
  // and is refused from 1600 on.
  if (*expires <= nowUnixSeconds || *expires > nowUnixSeconds + kAssertionLongestLifetimeSeconds)
    throw SignInError("the provider's assertion has expired");
  return {std::string(parts[0]), *expires, std::string(parts[3])};
}

}  // namespace engine::signin
