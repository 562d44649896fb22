/*
 * Builds the set of outside ids from the attribution and mediation reports, and defines the keys
 * it is written under. The constructor of Identifications turns each report into a list of one
 * through ToIdentification. An absent report leaves its member empty, and its key is then left out
 * of the JSON.
 */
#include "sdk/core/events/identifications.h"

#include "engine/core/strings.h"
#include "sdk/core/events/record_schema.h"

namespace vantorel::sdk {

using namespace engine;

// clang-format off
const RecordSchema Identification::Keys{{
    Key("name", &Identification::Name),
    Key("id", &Identification::Id),
}};

// The name and id come from the base schema, so they are written last, after "is_organic". The
// base is kept as a pointer and has to live as long as this schema.
const RecordSchema TrackingIdentification::Keys{{
    Key("network_name", &TrackingIdentification::NetworkName),
    Key("campaign_name", &TrackingIdentification::CampaignName),
    Key("ad_set_name", &TrackingIdentification::AdSetName),
    Key("ad_name", &TrackingIdentification::AdName),
    Key("is_organic", &TrackingIdentification::IsOrganic),
}, &Identification::Keys};

// The length limits apply only to an id that is present: 256 UTF-16 units pass and 257 fail.
const RecordSchema Identifications::Keys{{
    Key("attribution_id", &Identifications::AttributionId),
    Key("facebook_id", &Identifications::FacebookId, Length(0, 256)),
    Key("firebase_installation_uuid", &Identifications::FirebaseInstallationUuid, Length(0, 256)),
    Key("game_analyst_id", &Identifications::GameAnalyticsId, Length(0, 256)),
    Key("mediation_id", &Identifications::MediationId),
    Key("store_login_id", &Identifications::StoreLoginId, Length(0, 256)),
}};
// clang-format on

Identification::Identification(std::string name, std::string id) : Name(std::move(name)), Id(std::move(id)) {}

TrackingIdentification::TrackingIdentification(std::string name, std::string id, std::string networkName,
                                               std::string campaignName, std::string adSetName,
                                               std::string adName, bool isOrganic)
    : NetworkName(std::move(networkName)),
      CampaignName(std::move(campaignName)),
      AdSetName(std::move(adSetName)),
      AdName(std::move(adName)),
      IsOrganic(isOrganic) {
  // Name and Id belong to the base, so they cannot stand in the initializer list.
  Name = std::move(name);
  Id = std::move(id);
}

// The first value comes from the enumerator's name, so renaming an enumerator changes what is
// written. Unknown becomes "unknown".
TrackingIdentification AttributionInfo::ToIdentification() const {
  return {ToLower(NameOf(Platform)), Id, NetworkName, CampaignName, AdSetName, AdName, IsOrganic};
}

Identification MediationInfo::ToIdentification() const { return {ToLower(NameOf(Platform)), Id}; }

Identifications::Identifications(const std::optional<AttributionInfo>& attributionInfo,
                                 std::optional<std::string> facebookId,
                                 std::optional<std::string> gameAnalyticsId,
                                 const std::optional<MediationInfo>& mediationInfo,
                                 std::optional<std::string> firebaseInstallationUuid,
                                 std::optional<std::string> storeLoginId)
    : FacebookId(std::move(facebookId)),
      FirebaseInstallationUuid(std::move(firebaseInstallationUuid)),
      GameAnalyticsId(std::move(gameAnalyticsId)),
      StoreLoginId(std::move(storeLoginId)) {
  // Without a report the member stays nullopt and not an empty list, which would be written as [].
  if (attributionInfo) AttributionId = std::vector{attributionInfo->ToIdentification()};
  if (mediationInfo) MediationId = std::vector{mediationInfo->ToIdentification()};
}

}  // namespace vantorel::sdk
