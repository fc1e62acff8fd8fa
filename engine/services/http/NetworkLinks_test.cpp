#include "engine/services/http/NetworkLinks.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Shapes of the kernel's tables as a container with one Ethernet link shows them.
constexpr const char* kIpv4Routes =
    "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n"
    "eth0\t00000000\t010200C0\t0003\t0\t0\t0\t00000000\t0\t0\t0\n"
    "eth0\t000200C0\t00000000\t0001\t0\t0\t0\t00FFFFFF\t0\t0\t0\n"
    "wwan0\t00000000\t01020A0A\t0003\t0\t0\t700\t00000000\t0\t0\t0\n"
    "tun9\t00000000\t00000000\t0201\t0\t0\t0\t00000000\t0\t0\t0\n"   // reject route
    "down0\t00000000\t01020A0A\t0002\t0\t0\t0\t00000000\t0\t0\t0\n"  // not up
    "short\t00000000\n";
constexpr const char* kIpv6Routes =
    "fe800000000000000000000000000000 40 00000000000000000000000000000000 00 "
    "00000000000000000000000000000000 00000100 00000002 00000000 00000001     eth1\n"
    "00000000000000000000000000000000 00 00000000000000000000000000000000 00 "
    "fd000000000000000000000000000001 00000400 00000002 00000000 00000003     wlan0\n"
    "00000000000000000000000000000000 00 00000000000000000000000000000000 00 "
    "00000000000000000000000000000000 ffffffff 00000001 00000000 00200200       lo\n";

TEST(DefaultRouteLinks, FindsUpDefaultRoutesInBothTables) {
  EXPECT_EQ(DefaultRouteLinks(kIpv4Routes, kIpv6Routes), (std::set<std::string>{"eth0", "wlan0", "wwan0"}));
  EXPECT_EQ(DefaultRouteLinks(kIpv4Routes, ""), (std::set<std::string>{"eth0", "wwan0"}));
  EXPECT_EQ(DefaultRouteLinks("", kIpv6Routes), (std::set<std::string>{"wlan0"}));
  EXPECT_TRUE(DefaultRouteLinks("", "").empty());
}

TEST(ClassifyReachability, NeedsAWorkingLinkWithADefaultRoute) {
  const NetworkLink ethernet{"eth0", true, false, true};
  const NetworkLink carrier{"wwan0", true, false, true};
  const NetworkLink loopback{"lo", true, true, true};
  struct Case {
    const char* what;
    std::vector<NetworkLink> links;
    std::set<std::string> routed;
    Reachability expected;
  };
  const Case cases[] = {
      {"no links", {}, {}, Reachability::NotReachable},
      {"only loopback, even routed", {loopback}, {"lo"}, Reachability::NotReachable},
      {"link without default route", {ethernet}, {}, Reachability::NotReachable},
      {"link down", {{"eth0", false, false, true}}, {"eth0"}, Reachability::NotReachable},
      {"link without address", {{"eth0", true, false, false}}, {"eth0"}, Reachability::NotReachable},
      {"routed ethernet", {loopback, ethernet}, {"eth0"}, Reachability::ViaLocalArea},
      {"routed mobile broadband", {loopback, carrier}, {"wwan0"}, Reachability::ViaCarrierData},
      {"local area wins over carrier", {carrier, ethernet}, {"eth0", "wwan0"}, Reachability::ViaLocalArea},
      {"carrier routed, ethernet not", {carrier, ethernet}, {"wwan0"}, Reachability::ViaCarrierData},
  };
  for (const Case& c : cases) EXPECT_EQ(ClassifyReachability(c.links, c.routed), c.expected) << c.what;
}

}  // namespace
}  // namespace engine
