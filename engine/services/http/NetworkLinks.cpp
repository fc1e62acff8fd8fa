#include "engine/services/http/NetworkLinks.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>

namespace engine {
namespace {

constexpr unsigned kRouteUp = 0x0001;      // RTF_UP
constexpr unsigned kRouteReject = 0x0200;  // RTF_REJECT: an unreachable route, not a way out

// Where the fields of one route table sit on its lines (hexadecimal numbers).
struct RouteColumns {
  size_t link;
  size_t destination;
  size_t mask;  // netmask (IPv4) or prefix length (IPv6): all zeros for the default route
  size_t flags;
};
constexpr RouteColumns kIpv4Columns{0, 1, 7, 3};
constexpr RouteColumns kIpv6Columns{9, 0, 1, 8};

std::vector<std::string_view> Fields(std::string_view line) {
  std::vector<std::string_view> fields;
  size_t at = 0;
  while ((at = line.find_first_not_of(" \t", at)) != std::string_view::npos) {
    const size_t end = std::min(line.find_first_of(" \t", at), line.size());
    fields.push_back(line.substr(at, end - at));
    at = end;
  }
  return fields;
}

bool AllZeros(std::string_view hex) {
  return !hex.empty() && std::ranges::all_of(hex, [](char c) { return c == '0'; });
}

void AddDefaultRouteLinks(std::string_view table, const RouteColumns& columns, std::set<std::string>& links) {
  const size_t needed = std::max({columns.link, columns.destination, columns.mask, columns.flags}) + 1;
  while (!table.empty()) {
    const size_t end = std::min(table.find('\n'), table.size());
    const auto fields = Fields(table.substr(0, end));
    table.remove_prefix(std::min(end + 1, table.size()));
    if (fields.size() < needed) continue;
    unsigned flags = 0;
    const std::string_view flagText = fields[columns.flags];
    if (std::from_chars(flagText.data(), flagText.data() + flagText.size(), flags, 16).ec != std::errc{}) continue;
    if (AllZeros(fields[columns.destination]) && AllZeros(fields[columns.mask]) && (flags & kRouteUp) &&
        !(flags & kRouteReject))
      links.emplace(fields[columns.link]);
  }
}

std::string ReadFile(const char* path) {
  std::ifstream file(path);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

std::vector<NetworkLink> CurrentLinks() {
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return {};
  std::map<std::string, NetworkLink> byName;  // getifaddrs lists a link once per address
  for (const ifaddrs* entry = list; entry; entry = entry->ifa_next) {
    NetworkLink& link = byName[entry->ifa_name];
    link.name = entry->ifa_name;
    link.running = (entry->ifa_flags & IFF_UP) && (entry->ifa_flags & IFF_RUNNING);
    link.loopback = entry->ifa_flags & IFF_LOOPBACK;
    const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
    link.hasAddress = link.hasAddress || family == AF_INET || family == AF_INET6;
  }
  freeifaddrs(list);
  std::vector<NetworkLink> links;
  for (auto& [name, link] : byName) links.push_back(std::move(link));
  return links;
}

}  // namespace

std::set<std::string> DefaultRouteLinks(std::string_view ipv4Routes, std::string_view ipv6Routes) {
  std::set<std::string> links;
  AddDefaultRouteLinks(ipv4Routes, kIpv4Columns, links);
  AddDefaultRouteLinks(ipv6Routes, kIpv6Columns, links);
  return links;
}

Reachability ClassifyReachability(const std::vector<NetworkLink>& links,
                                  const std::set<std::string>& defaultRouteLinks) {
  Reachability best = Reachability::NotReachable;
  for (const NetworkLink& link : links) {
    if (!link.running || link.loopback || !link.hasAddress || !defaultRouteLinks.contains(link.name)) continue;
    if (!link.name.starts_with("ww")) return Reachability::ViaLocalArea;
    best = Reachability::ViaCarrierData;
  }
  return best;
}

Reachability CheckDeviceReachability() {
  return ClassifyReachability(CurrentLinks(),
                              DefaultRouteLinks(ReadFile("/proc/net/route"), ReadFile("/proc/net/ipv6_route")));
}

}  // namespace engine
