#pragma once
// What the operating system tells about the device's network links, and the internet
// reachability that follows from it. Reading it sends nothing over the network.
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/AppInfo.h"

namespace engine {

struct NetworkLink {
  std::string name;
  bool running = false;  // up, with a carrier
  bool loopback = false;
  bool hasAddress = false;  // an IPv4 or IPv6 address
};

// Names of the links that carry a default route, from the text of the kernel's route
// tables (/proc/net/route and /proc/net/ipv6_route). Unreadable lines are skipped.
std::set<std::string> DefaultRouteLinks(std::string_view ipv4Routes, std::string_view ipv6Routes);

// Reachable when a running, addressed, non-loopback link carries a default route. Mobile
// broadband links (named "ww...") count as carrier data; any other link wins over them.
Reachability ClassifyReachability(const std::vector<NetworkLink>& links,
                                  const std::set<std::string>& defaultRouteLinks);

// The links as they are now (getifaddrs) and the kernel's route tables, classified.
Reachability CheckDeviceReachability();

}  // namespace engine
