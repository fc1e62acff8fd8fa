#pragma once
// A backend account as the sign-in service shows it to the game.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace engine::signin {

// The sign-in methods an account can have linked.
namespace Providers {
inline constexpr std::string_view GamesService = "gamesservice";
inline constexpr std::string_view GameCenter = "gamecenter";
inline constexpr std::string_view SocialNetwork = "socialnetwork";
inline constexpr std::string_view Password = "password";
}  // namespace Providers

struct SignInUser {
  std::string uid;
  std::string displayName;
  std::string email;
  std::vector<std::string> providers;  // in name order

  bool IsAnonymous() const { return providers.empty(); }
  bool HasProvider(std::string_view provider) const {
    return std::find(providers.begin(), providers.end(), provider) != providers.end();
  }
  bool operator==(const SignInUser&) const = default;
};

}  // namespace engine::signin
