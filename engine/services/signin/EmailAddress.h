#pragma once
// The one form an e-mail is registered, linked and signed in with, so that " Carol@X.org" and
// "carol@x.org" are one account: surrounding white space dropped, ASCII letters in lower case
// (other letters are kept as written). The shared server makes the same check in SQL
// (PostgresSigninSchema.cpp, signin_normalized_email).
#include <optional>
#include <string>
#include <string_view>

namespace engine::signin {

inline constexpr std::size_t kLongestEmail = 254;

// Nothing for a text that is no address: empty, longer than kLongestEmail, with white space,
// control or format characters inside (of any script: a no-break or ideographic space, a
// zero-width one), not UTF-8, or not one "@" between a name and a domain.
std::optional<std::string> NormalizedEmail(std::string_view text);

}  // namespace engine::signin
