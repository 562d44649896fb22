/*
 * Defines the keys and constructors of the messages. Write asks a message for its schema and walks
 * it, so the kind of message decides the keys, and the two ad results put theirs in front of those
 * of AdMessageData. Empty optionals are left out, except in the audio message, which writes null
 * for them. The constructors just store their arguments; limits are checked when the record is
 * written.
 */
#include "sdk/core/events/message_records.h"

#include "sdk/core/events/record_schema.h"

namespace vantorel::sdk {

// clang-format off
const RecordSchema MessageData::Keys{};

// No base is given, which loses nothing while MessageData::Keys is empty. A key added there would
// have to be linked here and in the other messages that extend it directly.
const RecordSchema AdMessageData::Keys{{
    Key("network", &AdMessageData::Network),
    Key("ad_type", &AdMessageData::AdType),
    Key("ad_name", &AdMessageData::AdName),
    Key("screen_name", &AdMessageData::ScreenName),
    Key("instance_id", &AdMessageData::InstanceId),
    Key("instance_name", &AdMessageData::InstanceName),
}};

// The order in the JSON is "ad_error_name", "ad_error_code", then "network" and the rest of the
// ad's keys.
const RecordSchema AdErrorMessageData::Keys{{
    Key("ad_error_name", &AdErrorMessageData::AdErrorName),
    Key("ad_error_code", &AdErrorMessageData::AdErrorCode),
}, &AdMessageData::Keys};

// "cpm" has no minimum, so zero and negative values pass, but NaN and infinity fail the write.
const RecordSchema AdSuccessMessageData::Keys{{
    Key("ad_success_name", &AdSuccessMessageData::AdSuccessName),
    Key("cpm", &AdSuccessMessageData::Cpm),
    Key("cpm_currency", &AdSuccessMessageData::CpmCurrency),
}, &AdMessageData::Keys};

// NullWrittenAsNull keeps the keys in the JSON, so a message without a network holds "network":
// null. On reading, missing and null alike leave the member unchanged. The format is an
// enumeration and cannot be empty; its number picks a text of AdType, so 0 is written as "banner".
const RecordSchema AudioAdMissedOpportunityMessageData::Keys{{
    Key("ad_name", &AudioAdMissedOpportunityMessageData::AdName, {}, Presence::NullWrittenAsNull),
    Key("ad_type", &AudioAdMissedOpportunityMessageData::AdFormat, {}, Presence::NullWrittenAsNull),
    Key("network", &AudioAdMissedOpportunityMessageData::Network, {}, Presence::NullWrittenAsNull),
    Key("placement_id", &AudioAdMissedOpportunityMessageData::PlacementId, {}, Presence::NullWrittenAsNull),
    Key("screen_name", &AudioAdMissedOpportunityMessageData::ScreenName, {}, Presence::NullWrittenAsNull),
    Key("reason", &AudioAdMissedOpportunityMessageData::Reason, {}, Presence::NullWrittenAsNull),
}};

// Only the subtype and the detail may be missing. Reading JSON without "error_code" fails with
// "Required property not found".
const RecordSchema ErrorMessageData::Keys{{
    Key("error_type", &ErrorMessageData::ErrorType),
    Key("error_subtype", &ErrorMessageData::ErrorSubtype),
    Key("error_code", &ErrorMessageData::ErrorCode),
    Key("error_detail", &ErrorMessageData::ErrorDetail),
    Key("screen_name", &ErrorMessageData::ScreenName),
}};

const RecordSchema ReinstallMessageData::Keys{{
    Key("play_before_reclaim", &ReinstallMessageData::PlayBeforeReclaim),
    Key("redundant_user_id", &ReinstallMessageData::RedundantUserId),
}};
// clang-format on

AdErrorMessageData::AdErrorMessageData(std::string adErrorName, int64_t adErrorCode, sdk::AdType adType,
                                       std::string adName, std::optional<std::string> network,
                                       std::optional<std::string> instanceId,
                                       std::optional<std::string> instanceName)
    : AdErrorName(std::move(adErrorName)), AdErrorCode(adErrorCode) {
  // These members belong to AdMessageData, so they are set in the body. ScreenName is not among
  // the arguments and stays empty, which leaves its key out unless the caller sets it afterwards.
  AdType = adType;
  AdName = std::move(adName);
  Network = std::move(network);
  InstanceId = std::move(instanceId);
  InstanceName = std::move(instanceName);
}

AdSuccessMessageData::AdSuccessMessageData(std::string adSuccessName, sdk::AdType adType, std::string adName,
                                           std::optional<std::string> screenName, double cpm,
                                           std::string cpmCurrency, std::optional<std::string> network,
                                           std::optional<std::string> instanceId,
                                           std::optional<std::string> instanceName)
    : AdSuccessName(std::move(adSuccessName)), Cpm(cpm), CpmCurrency(std::move(cpmCurrency)) {
  // Inherited members again, this time with the screen name.
  AdType = adType;
  AdName = std::move(adName);
  ScreenName = std::move(screenName);
  Network = std::move(network);
  InstanceId = std::move(instanceId);
  InstanceName = std::move(instanceName);
}

// A caller passes nullopt for a value it does not have; the format offers no such choice.
AudioAdMissedOpportunityMessageData::AudioAdMissedOpportunityMessageData(
    std::optional<std::string> adName, AudioAdFormat adFormat, std::optional<std::string> network,
    std::optional<std::string> placementId, std::optional<std::string> screenName,
    std::optional<std::string> reason)
    : AdName(std::move(adName)),
      AdFormat(adFormat),
      Network(std::move(network)),
      PlacementId(std::move(placementId)),
      ScreenName(std::move(screenName)),
      Reason(std::move(reason)) {}

ErrorMessageData::ErrorMessageData(std::string errorType, std::optional<std::string> errorSubtype,
                                   int64_t errorCode, std::optional<std::string> errorDetail,
                                   std::string screenName)
    : ErrorType(std::move(errorType)),
      ErrorSubtype(std::move(errorSubtype)),
      ErrorCode(errorCode),
      ErrorDetail(std::move(errorDetail)),
      ScreenName(std::move(screenName)) {}

// Without an id "redundant_user_id" is left out, but a false flag is still written, as a bool is
// never null.
ReinstallMessageData::ReinstallMessageData(bool playBeforeReclaim, std::optional<std::string> redundantUserId)
    : PlayBeforeReclaim(playBeforeReclaim), RedundantUserId(std::move(redundantUserId)) {}

}  // namespace vantorel::sdk
