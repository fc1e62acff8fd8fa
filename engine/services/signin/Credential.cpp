#include "engine/services/signin/Credential.h"

#include "engine/services/signin/SignInUser.h"

namespace engine::signin {

Credential Credential::FromProviderToken(std::string_view provider, std::string token, std::string displayName) {
  return {std::string(provider), std::move(token), std::move(displayName), {}, {}};
}

Credential Credential::EmailAndPassword(std::string email, std::string password) {
  return {std::string(Providers::Password), {}, {}, std::move(email), std::move(password)};
}

}  // namespace engine::signin
