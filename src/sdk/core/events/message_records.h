// What a log event can carry as its message.
#pragma once

#include <optional>

#include "sdk/core/ad_records/ad_records.h"
#include "sdk/core/ad_records/audio_ad_records.h"
#include "sdk/core/events/analytic_data.h"

namespace vantorel::sdk {

// The common base of the messages. It has no keys, so on its own it is written as {}.
struct MessageData : Record<MessageData> {
  static const RecordSchema Keys;
};

// The error and success messages extend this one and write its keys after their own.
struct AdMessageData : Record<AdMessageData, MessageData> {
  static const RecordSchema Keys;

  std::optional<std::string> Network;
  // The member hides the type of the same name in this struct and in those derived from it, hence
  // sdk::AdType in their constructors.
  sdk::AdType AdType{};
  std::string AdName;
  std::optional<std::string> ScreenName;
  std::optional<std::string> InstanceId;
  std::optional<std::string> InstanceName;
};

struct AdErrorMessageData : Record<AdErrorMessageData, AdMessageData> {
  static const RecordSchema Keys;

  // Gives a blank record for Read to fill key by key.
  AdErrorMessageData() = default;
  AdErrorMessageData(std::string adErrorName, int64_t adErrorCode, sdk::AdType adType, std::string adName,
                     std::optional<std::string> network, std::optional<std::string> instanceId,
                     std::optional<std::string> instanceName);

  std::string AdErrorName;
  // Negative codes pass too, as the key sets no minimum.
  int64_t AdErrorCode = 0;
};

struct AdSuccessMessageData : Record<AdSuccessMessageData, AdMessageData> {
  static const RecordSchema Keys;

  AdSuccessMessageData() = default;
  AdSuccessMessageData(std::string adSuccessName, sdk::AdType adType, std::string adName,
                       std::optional<std::string> screenName, double cpm, std::string cpmCurrency,
                       std::optional<std::string> network, std::optional<std::string> instanceId,
                       std::optional<std::string> instanceName);

  std::string AdSuccessName;
  // A JSON number without a fraction is accepted on reading, so 5 gives 5.0.
  double Cpm = 0;
  std::string CpmCurrency;
};

// Extends MessageData and not AdMessageData, though some keys are the same: here the ad's name and
// network may be null and are still written, which the keys of AdMessageData do not allow.
struct AudioAdMissedOpportunityMessageData : Record<AudioAdMissedOpportunityMessageData, MessageData> {
  static const RecordSchema Keys;

  AudioAdMissedOpportunityMessageData() = default;
  AudioAdMissedOpportunityMessageData(std::optional<std::string> adName, AudioAdFormat adFormat,
                                      std::optional<std::string> network,
                                      std::optional<std::string> placementId,
                                      std::optional<std::string> screenName,
                                      std::optional<std::string> reason);

  std::optional<std::string> AdName;
  // Written through the five texts of AdType, so a number outside 0 to 4 fails with "Cannot
  // marshal type AdType".
  AudioAdFormat AdFormat{};
  std::optional<std::string> Network;
  std::optional<std::string> PlacementId;
  std::optional<std::string> ScreenName;
  std::optional<std::string> Reason;
};

struct ErrorMessageData : Record<ErrorMessageData, MessageData> {
  static const RecordSchema Keys;

  ErrorMessageData() = default;
  ErrorMessageData(std::string errorType, std::optional<std::string> errorSubtype, int64_t errorCode,
                   std::optional<std::string> errorDetail, std::string screenName);

  std::string ErrorType;
  // With nullopt the key is left out, while an empty string is still written.
  std::optional<std::string> ErrorSubtype;
  int64_t ErrorCode = 0;
  std::optional<std::string> ErrorDetail;
  std::string ScreenName;
};

struct ReinstallMessageData : Record<ReinstallMessageData, MessageData> {
  static const RecordSchema Keys;

  ReinstallMessageData() = default;
  ReinstallMessageData(bool playBeforeReclaim, std::optional<std::string> redundantUserId);

  bool PlayBeforeReclaim = false;
  // Stays nullopt when the JSON has no such key or holds null there.
  std::optional<std::string> RedundantUserId;
};

}  // namespace vantorel::sdk
