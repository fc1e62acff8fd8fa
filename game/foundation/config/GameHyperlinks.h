#pragma once
// The fixed outside links that boards open. The page and group links come in the social
// network app's own link form and as a web address; boards open the app form when that app is
// installed. Settings with the maker's addresses as defaults.
#include <string>

struct GameHyperlinks {
  static inline std::string LinkFacebookPageApp = "fb://page/104729301586842";
  static inline std::string LinkFacebookPageAddress = "https://www.facebook.com/morvixgames";
  static inline std::string LinkFacebookGroupApp = "fb://group/391826475510623";
  static inline std::string LinkFacebookGroupAddress = "https://www.facebook.com/groups/morvixpilots";
  static inline std::string LinkFanpageQuorlan = "fb://profile/morvixgames";
  static inline std::string LinkPrivacyPolicy = "https://www.morvix.example/privacy-policy";
  static inline std::string LinkMoreGames = "https://play.google.com/store/apps/dev?id=5700313618786177705";
  // The application store's listing address; the running app's identifier follows it.
  static inline std::string storeListingAddress = "https://play.google.com/store/apps/details?id=";

  // This game's listing in the application store.
  static std::string LinkRateUs();
};
