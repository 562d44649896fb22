#pragma once

#include <map>
#include <string>

namespace vantorel::sdk {

// From a member's key to its JSON text.
using PrefDictionary = std::map<std::string, std::string>;

// The stored record of one save class.
struct SavePref {
  std::string ID;
  std::string OwnerID;
  sdk::PrefDictionary PrefDictionary;

  bool operator==(const SavePref&) const = default;
};

}  // namespace vantorel::sdk
