#pragma once
// Proof of an identity at a sign-in provider, to sign in with or to link to an account: the
// provider's signed assertion (ProviderAssertion.h: a games-service server auth code, a
// social-network access token), whose user id the account store finds only once it has
// checked the signature; or an e-mail with its password.
#include <string>
#include <string_view>

namespace engine::signin {

struct Credential {
  std::string provider;
  std::string assertion;    // provider credentials only
  std::string displayName;  // the name an account made from it starts with
  std::string email;        // password credentials only
  std::string password;     // password credentials only

  static Credential FromProviderToken(std::string_view provider, std::string token, std::string displayName);
  static Credential EmailAndPassword(std::string email, std::string password);
};

}  // namespace engine::signin
