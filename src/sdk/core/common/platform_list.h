// The base of a manager that drives a list of platforms, each of which has a PlatformID. Main thread only.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/core/text/to_text.h"

namespace vantorel::sdk {

template <class Platform>
class PlatformList {
 public:
  int PlatformCount() const { return static_cast<int>(_platforms.size()); }
  // None and false for an index outside the list.
  std::optional<std::string> GetPlatformID(int index) const {
    return Has(index) ? std::optional(ToText(_platforms[index]->PlatformID())) : std::nullopt;
  }
  bool GetPlatformInitializeStatus(int index) const {
    return Has(index) && _platforms[index]->IsInitialized();
  }

 protected:
  explicit PlatformList(std::vector<std::unique_ptr<Platform>> platforms)
      : _platforms(std::move(platforms)) {}
  ~PlatformList() = default;

  const std::vector<std::unique_ptr<Platform>> _platforms;

 private:
  bool Has(int index) const { return index >= 0 && index < PlatformCount(); }
};

}  // namespace vantorel::sdk
