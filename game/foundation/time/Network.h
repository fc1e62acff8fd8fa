#pragma once
// Whether the device reports any internet connection (carrier data or local network).
// Nothing is sent; the answer comes from the registered engine::NetworkReachability, or
// from the operating system when none is registered. Main thread only.

class Network {
 public:
  static bool InternetAccess();
};

class MyOnline {
 public:
  static bool CheckInternetConnection() { return Network::InternetAccess(); }
};
