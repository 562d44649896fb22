// The ids under which other services know the user, for the session event.
#pragma once

#include <optional>

#include "sdk/core/events/analytic_data.h"
#include "sdk/core/text/enum_names.h"

namespace vantorel::sdk {

enum class AppTrackingPlatform { Appsflyer, Adjust, Unknown };
// An enumerator added above has to be named here too, as ToIdentification writes the name that
// NameOf finds.
VANTOREL_ENUM_NAMES(AppTrackingPlatform, Appsflyer, Adjust, Unknown)

enum class AdMediationPlatform { ApplovinMax, IronSource, Unknown };
VANTOREL_ENUM_NAMES(AdMediationPlatform, ApplovinMax, IronSource, Unknown)

struct Identification : Record<Identification> {
  static const RecordSchema Keys;

  // Reading a list needs this: a blank item is added first and then filled from the JSON.
  Identification() = default;
  Identification(std::string name, std::string id);

  std::string Name;
  std::string Id;
};

// Deriving from Identification is what lets the base keys work, as they cast the record to that
// type to reach Name and Id.
struct TrackingIdentification : Record<TrackingIdentification, Identification> {
  static const RecordSchema Keys;

  TrackingIdentification() = default;
  TrackingIdentification(std::string name, std::string id, std::string networkName, std::string campaignName,
                         std::string adSetName, std::string adName, bool isOrganic);

  std::string NetworkName;
  std::string CampaignName;
  std::string AdSetName;
  std::string AdName;
  bool IsOrganic = false;
};

// Input for Identifications and not itself a record: it has no keys, and its values reach the JSON
// through ToIdentification.
struct AttributionInfo {
  TrackingIdentification ToIdentification() const;

  AppTrackingPlatform Platform = AppTrackingPlatform::Unknown;
  std::string Id;
  std::string NetworkName;
  std::string CampaignName;
  std::string AdSetName;
  std::string AdName;
  // Starts as true, whereas a blank TrackingIdentification starts as false. ToIdentification
  // copies the value, so this default is the one that gets written.
  bool IsOrganic = true;
};

struct MediationInfo {
  Identification ToIdentification() const;

  AdMediationPlatform Platform = AdMediationPlatform::Unknown;
  std::string Id;
};

// On reading, a key that is missing or null leaves its member as it was.
struct Identifications : Record<Identifications> {
  static const RecordSchema Keys;

  Identifications() = default;
  Identifications(const std::optional<AttributionInfo>& attributionInfo,
                  std::optional<std::string> facebookId, std::optional<std::string> gameAnalyticsId,
                  const std::optional<MediationInfo>& mediationInfo,
                  std::optional<std::string> firebaseInstallationUuid,
                  std::optional<std::string> storeLoginId);

  // A failure inside an item names its index: an item without its network gives the path
  // "attribution_id[0].network_name".
  std::optional<std::vector<TrackingIdentification>> AttributionId;
  std::optional<std::string> FacebookId;
  std::optional<std::string> FirebaseInstallationUuid;
  std::optional<std::string> GameAnalyticsId;
  std::optional<std::vector<Identification>> MediationId;
  std::optional<std::string> StoreLoginId;
};

}  // namespace vantorel::sdk
