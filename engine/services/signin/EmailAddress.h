#pragma once
// The one form an e-mail is registered, linked and signed in with, so that look-alikes are one
// account or none: " Carol@X.org", "ｃarol@x.org" and "carol@x.org" are one, surrounding white
// space dropped, compatibility forms made plain (NFKC) and letters in lower case. The shared
// server makes the same check in SQL (PostgresSigninSchema.cpp, signin_normalized_email).
#include <optional>
#include <string>
#include <string_view>

namespace engine::signin {

inline constexpr std::size_t kLongestEmail = 254;

// Nothing for a text that is no address: empty, longer than kLongestEmail, not UTF-8, not one
// "@" between a name and a domain, with white space, a control, a format or another invisible
// character inside (a no-break or zero-width space, a Hangul filler, a variation selector, a
// braille blank), or a name or domain that mixes Latin, Greek and Cyrillic letters.
std::optional<std::string> NormalizedEmail(std::string_view text);

// The one form of an address registered or linked from now on: plain ASCII once compatibility
// forms are made plain ("ｃarol@x.org" is "carol@x.org"), so that no accent, combining mark,
// private-use or non-character code point, nor a letter of another script passes for a Latin
// one; nothing otherwise. Addresses stored before keep signing in through NormalizedEmail.
std::optional<std::string> NewEmail(std::string_view text);

// The form older installs stored an e-mail in (surrounding white space dropped, ASCII letters in
// lower case, other letters as written), for a text whose one form is valid; nothing otherwise.
std::optional<std::string> OlderEmailForm(std::string_view text);

}  // namespace engine::signin
