// The module's side of the core's in-house analytics platform: it creates the client's component when the
// settings switch the service on, and passes every operation to it.
#pragma once

#include "sdk/core/threnvia/threnvia_platform_base.h"

namespace vantorel::sdk::threnvia {

class ThrenviaPlatform final : public sdk::ThrenviaPlatformBase {
 public:
  static constexpr const char* FullName = "Vantorel.ZividiruvAVE.Production.ThrenviaRelease.ThrenviaPlatform";

  explicit ThrenviaPlatform(sdk::SdkContext& context);

  // Does not report itself ready: the client starts on its own.
  void Initialize(sdk::UnifiedConsentStatus status) override;
  void DataSharableChanged(sdk::UnifiedConsentStatus) override {}

#define VANTOREL_THRENVIA_FORWARD(result, name, parameters, arguments) result name parameters override;
  VANTOREL_THRENVIA_OPERATIONS(VANTOREL_THRENVIA_FORWARD)
#undef VANTOREL_THRENVIA_FORWARD
};

}  // namespace vantorel::sdk::threnvia
