#pragma once

#include "sdk/core/consent/consent_platforms.h"

namespace vantorel::sdk {

// Whether the GDPR applies, from the maker's location lookup. A lookup that fails, or names no country,
// gives Unknown. Main thread only.
class VantorelGDPRPlatform final : public GDPRPlatformBase {
 public:
  explicit VantorelGDPRPlatform(SdkContext& context) : GDPRPlatformBase(context) {}

  std::string_view TypeName() const override { return "VantorelGDPRPlatform"; }
  void Initialize() override { _isInitialized = true; }
  // Does nothing before Initialize.
  void Fetch() override;

 private:
  void Report(bool gdprApplies, const std::string& countryCode);

  bool _isInitialized = false;
};

}  // namespace vantorel::sdk
