// A crash-reporting service. It must accept every call before it is ready. Main thread only.
#pragma once

#include <exception>
#include <string>

#include "sdk/core/common/platform_base.h"

namespace vantorel::sdk {

enum class CrashesPlatform { Firebase };
VANTOREL_ENUM_NAMES(CrashesPlatform, Firebase)

class CrashMonitoringPlatformBase : public PlatformBase {
 public:
  virtual CrashesPlatform PlatformID() const = 0;
  virtual std::string UserId() const = 0;

  virtual void Initialize(UnifiedConsentStatus consentStatus) = 0;
  virtual void DataSharableChanged(UnifiedConsentStatus consentStatus) = 0;
  virtual void SetUserId(const std::string& userId) = 0;
  // An exception that was handled.
  virtual void LogCustomException(const std::exception& exception) = 0;
  // Keys and log lines go along with the next report.
  virtual void SetCustomKey(const std::string& key, const std::string& value) = 0;
  virtual void SetCustomLog(const std::string& message) = 0;

 protected:
  using PlatformBase::PlatformBase;
};

}  // namespace vantorel::sdk
