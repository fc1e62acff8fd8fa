#pragma once
// Proof of an identity at a sign-in provider, to sign in with or to link to an account.
// The provider stand-ins (games service, social network) hand out codes and tokens of the
// form "<their user id>/<random part>"; the account is found by the provider's user id.
#include <string>
#include <string_view>

namespace engine::signin {

struct Credential {
  std::string provider;
  std::string subject;      // the provider's user id, or the e-mail for a password
  std::string displayName;  // the name an account made from it starts with
  std::string password;     // password credentials only

  // From a games-service server auth code or a social-network access token; an empty
  // subject when the text is not of the provider's form.
  static Credential FromProviderToken(std::string_view provider, std::string_view token, std::string displayName);
  static Credential EmailAndPassword(std::string email, std::string password);
  // The text a provider stand-in hands out for one of its users.
  static std::string MakeProviderToken(std::string_view providerUserId);
};

}  // namespace engine::signin
