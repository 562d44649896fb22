// The mediation vendor's ad-quality SDK, as far as the adapter uses it. Main thread only.
#pragma once

#include <string>

#include "sdk/core/text/enum_names.h"

namespace vantorel::sdk {

// The adapter maps its own LogLevel to these by name, not by number; a level that its switch does
// not list becomes INFO.
enum class ISAdQualityLogLevel { NONE, ERROR, WARNING, INFO, DEBUG };
VANTOREL_ENUM_NAMES(ISAdQualityLogLevel, NONE, ERROR, WARNING, INFO, DEBUG)

enum class ISAdQualityInitError { NoNetwork, Refused };
VANTOREL_ENUM_NAMES(ISAdQualityInitError, NoNetwork, Refused)

enum class ISAdQualityAdType { BANNER, INTERSTITIAL, REWARDED };
VANTOREL_ENUM_NAMES(ISAdQualityAdType, BANNER, INTERSTITIAL, REWARDED)

enum class ISAdQualityMediationNetwork { SELF_MEDIATED };
VANTOREL_ENUM_NAMES(ISAdQualityMediationNetwork, SELF_MEDIATED)

class ISAdQualityInitCallback {
 public:
  virtual ~ISAdQualityInitCallback() = default;

  // The adapter implements this interface itself and keeps the outcome of these two calls in one
  // flag.
  virtual void adQualitySdkInitSuccess() = 0;
  virtual void adQualitySdkInitFailed(ISAdQualityInitError error, const std::string& errorMessage) = 0;
};

// The adapter fills this by position, so the order of the fields is part of the contract.
struct ISAdQualityConfig {
  // Must exist for as long as frames run.
  ISAdQualityInitCallback* initCallback = nullptr;
  bool testMode = false;
  ISAdQualityLogLevel logLevel = ISAdQualityLogLevel::INFO;
  // Holds the id known when the adapter initializes; SetUserId must come before that for its id to
  // be included.
  std::string userId;
};

struct ISAdQualityCustomMediationRevenue {
  ISAdQualityMediationNetwork mediationNetwork{};
  // Left unset, this reads as BANNER, the zero value, so other formats must be set explicitly.
  ISAdQualityAdType adType{};
  double revenue = 0;
  std::string placement;
};

class AdQualityPort {
 public:
  virtual ~AdQualityPort() = default;

  virtual void Initialize(const std::string& appKey, const ISAdQualityConfig& config) = 0;
  virtual void SendCustomMediationRevenue(const ISAdQualityCustomMediationRevenue& revenue) = 0;
};

}  // namespace vantorel::sdk
