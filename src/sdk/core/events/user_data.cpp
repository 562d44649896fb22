/*
 * Maps the fields of the user data records to the keys they have in an event and fills in the
 * values that a hyper-casual game starts with. Each derived table holds a pointer to UserData's
 * table, so the shared keys are listed once.
 */
#include "sdk/core/events/user_data.h"

#include "sdk/core/events/record_schema.h"

namespace vantorel::sdk {

// clang-format off
const RecordSchema UserProperties::Keys{{
    Key("property_name", &UserProperties::PropertyName),
    Key("property_amount", &UserProperties::PropertyAmount),
}};

const RecordSchema Currency::Keys{{
    Key("currency_name", &Currency::CurrencyName),
    Key("currency_amount", &Currency::CurrencyAmount),
}};

const RecordSchema UserData::Keys{{
    Key("user_data_app_name", &UserData::UserDataAppName),
    Key("user_data_version", &UserData::UserDataVersion),
    Key("network_reachability", &UserData::NetworkReachability),
}};

// The key "level" stands for a whole UserProperties record, with its own name and amount, not for
// a bare number.
const RecordSchema HyperCasualUserData::Keys{{
    Key("level", &HyperCasualUserData::Level),
}, &UserData::Keys};

// UserDataLite declares no table of its own, so this one links straight to UserData's.
const RecordSchema HyperCasualLiteUserData::Keys{{
    Key("level", &HyperCasualLiteUserData::Level),
}, &UserData::Keys};
// clang-format on

UserProperties::UserProperties(std::string propertyName, int64_t propertyAmount)
    : PropertyName(std::move(propertyName)), PropertyAmount(propertyAmount) {}

Currency::Currency(std::string currencyName, int64_t currencyAmount)
    : CurrencyName(std::move(currencyName)), CurrencyAmount(currencyAmount) {}

// HyperCasualUserData(7) gives Level the name "level" and the amount 7. The inherited fields are
// assigned in the body because a constructor's initializer list cannot name members of a base.
HyperCasualUserData::HyperCasualUserData(int64_t level) : Level("level", level) {
  UserDataAppName = "hyper_casual";
  // Read once, at construction; a later change of the network does not reach this object by
  // itself.
  NetworkReachability = engine::Network::Reachability();
}

HyperCasualLiteUserData::HyperCasualLiteUserData(int64_t level) : Level("level", level) {
  UserDataAppName = "hyper_casual_lite";
  NetworkReachability = engine::Network::Reachability();
}

}  // namespace vantorel::sdk
