// Receives the AppsFlyer SDK's callbacks, each with the SDK's payload, and raises the event of that name.
// Main thread only.
#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace vantorel::sdk {

class AppsflyerEventHandler final : public engine::Component {
 public:
  static constexpr const char* ObjectName = "AppsflyerEventHandler";

  void onConversionDataSuccess(const std::string& payload) const;
  void onConversionDataFail(const std::string& payload) const;
  void onAppOpenAttribution(const std::string& payload) const;
  void onAppOpenAttributionFailure(const std::string& payload) const;
  void onInviteLinkGenerated(const std::string& payload) const;
  void onInviteLinkGeneratedFailure(const std::string& payload) const;
  void onOpenStoreLinkGenerated(const std::string& payload) const;

  engine::Event<const std::string&> OnConversionDataSuccess, OnConversionDataFail;
  engine::Event<const std::string&> OnAppOpenAttribution, OnAppOpenAttributionFailure;
  engine::Event<const std::string&> OnInviteLinkGenerated, OnInviteLinkGeneratedFailure;
  engine::Event<const std::string&> OnOpenStoreLinkGenerated;
};

}  // namespace vantorel::sdk
