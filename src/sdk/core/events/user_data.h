// The player's properties, whose keys are merged into every event.
#pragma once

#include <optional>

#include "engine/io/network.h"
#include "sdk/core/events/analytic_data.h"

namespace vantorel::sdk {

struct UserProperties : Record<UserProperties> {
  static const RecordSchema Keys;

  // Has to be declared, since the constructor below suppresses the implicit one.
  UserProperties() = default;
  UserProperties(std::string propertyName, int64_t propertyAmount);

  std::string PropertyName;
  int64_t PropertyAmount = 0;
};

struct Currency : Record<Currency> {
  static const RecordSchema Keys;

  Currency() = default;
  Currency(std::string currencyName, int64_t currencyAmount);

  std::string CurrencyName;
  int64_t CurrencyAmount = 0;
};

// A game with properties of its own extends these two.
struct UserData : Record<UserData> {
  static const RecordSchema Keys;

  std::string UserDataAppName;
  // Starts at 1, and neither hyper-casual constructor changes it.
  int64_t UserDataVersion = 1;
  // Empty until someone assigns it. The hyper-casual constructors do so; a plain UserData leaves
  // it unset, which differs from a reading of "not reachable".
  std::optional<engine::NetworkReachability> NetworkReachability;
};

// Adds no field or key table of its own, but gives the lite records a base type distinct from
// UserData.
struct UserDataLite : Record<UserDataLite, UserData> {};

struct HyperCasualUserData : Record<HyperCasualUserData, UserData> {
  static const RecordSchema Keys;

  // The default of 0 makes this the default constructor too, and `explicit` keeps a bare integer
  // from turning into a record unnoticed.
  explicit HyperCasualUserData(int64_t level = 0);

  UserProperties Level;
};

struct HyperCasualLiteUserData : Record<HyperCasualLiteUserData, UserDataLite> {
  static const RecordSchema Keys;

  explicit HyperCasualLiteUserData(int64_t level = 0);

  UserProperties Level;
};

}  // namespace vantorel::sdk
