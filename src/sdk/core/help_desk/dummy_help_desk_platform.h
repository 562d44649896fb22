/*
 * Takes the place of a help desk service and logs the calls it gets instead of acting on them.
 */
#pragma once

#include "sdk/core/help_desk/help_desk_platform_base.h"

namespace vantorel::sdk {

class DummyHelpDeskPlatform : public HelpDeskPlatformBase {
 public:
  explicit DummyHelpDeskPlatform(SdkContext& context) : HelpDeskPlatformBase(context) {
    SetPlatformID("Dummy");
  }

  void Initialize(UnifiedConsentStatus status) override { SDKLog::DummyCall(__func__, status); }
  void DataSharableChanged(UnifiedConsentStatus status) override { SDKLog::DummyCall(__func__, status); }
  // Expands the shared list, so an operation added there is covered here too. The token's method
  // is not in the list and is written by hand to hide its argument.
  VANTOREL_HELP_DESK_OPERATIONS(VANTOREL_DUMMY_OPERATION)
  void OnTokenReceived(const std::string&) override { SDKLog::DummyCall(__func__, "(hidden)"); }
};

}  // namespace vantorel::sdk
