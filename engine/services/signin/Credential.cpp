#include "engine/services/signin/Credential.h"

#include "engine/services/crypto/HexText.h"
#include "engine/services/signin/SignInUser.h"

namespace engine::signin {

Credential Credential::FromProviderToken(std::string_view provider, std::string_view token, std::string displayName) {
  const auto slash = token.find('/');
  const bool wellFormed = slash != std::string_view::npos && slash > 0 && slash + 1 < token.size();
  return {std::string(provider), wellFormed ? std::string(token.substr(0, slash)) : std::string(),
          std::move(displayName), {}};
}

Credential Credential::EmailAndPassword(std::string email, std::string password) {
  return {std::string(Providers::Password), std::move(email), {}, std::move(password)};
}

std::string Credential::MakeProviderToken(std::string_view providerUserId) {
  return std::string(providerUserId) + "/" + crypto::RandomHex(16);
}

}  // namespace engine::signin
