#pragma once

#include <atomic>
#include <string_view>

namespace vantorel::engine {

enum class NetworkReachability { NotReachable, CarrierNetwork, LocalAreaNetwork };

constexpr std::string_view ToString(NetworkReachability reachability) {
  constexpr std::string_view Names[] = {"NotReachable", "CarrierNetwork", "LocalAreaNetwork"};
  return Names[static_cast<int>(reachability)];
}

// What the device says of its connection; no host is probed. A desktop counts as connected until it is told
// otherwise. Safe from any thread.
class Network {
 public:
  static NetworkReachability Reachability() { return _reachability; }
  static void SetReachability(NetworkReachability reachability) { _reachability = reachability; }
  static bool IsReachable() { return Reachability() != NetworkReachability::NotReachable; }

 private:
  static inline std::atomic<NetworkReachability> _reachability = NetworkReachability::LocalAreaNetwork;
};

}  // namespace vantorel::engine
