#include "sdk/modules/facebook_analytics/facebook_analytics_platform.h"

#include <algorithm>

#include "sdk/modules/facebook_core/facebook_sdk_controller.h"

namespace vantorel::sdk {

void FacebookAnalyticsPlatform::Initialize(UnifiedConsentStatus consentStatus) {
  if (GetSettings().SDKConfigs.FacebookAppId.empty())
    return SDKLog::Warning("Facebook, Facebook app id not set canceling initialization.");
  if (_facebook.IsInitialized()) return SDKLog::Info("Facebook, SDK already initialized.");

  SDKLog::Info("Facebook, starting SDK initialize.");
  ConsentStatus = consentStatus;
  FacebookSDKController::Initialize(_facebook, MonoHandler(), consentStatus.dataSharable, GetSettings(),
                                    [self = engine::Handle(this)](bool) {
                                      if (self) self->OnInitialized();
                                    });
}

void FacebookAnalyticsPlatform::OnInitialized() {
  // The SDK's own state decides, whatever the controller says.
  if (!_facebook.IsInitialized()) return SDKLog::Error("Facebook, failed to initialize SDK.");
  ApplyTrackingSettings();
  _facebook.ActivateApp();
  SDKLog::Info("Facebook, SDK initialized.");
  InitializeFinished();
}

void FacebookAnalyticsPlatform::ApplyTrackingSettings() {
  const ATTStatus tracking = ConsentStatus.attConsentStatus;
  _facebook.SetAutoLogAppEventsEnabled(ConsentStatus.dataSharable);
  _facebook.SetAdvertiserIDCollectionEnabled(ConsentStatus.dataSharable);
  _facebook.SetAdvertiserTrackingEnabled(tracking == ATTStatus::Authorized ||
                                         tracking == ATTStatus::NotAvailable);
}

void FacebookAnalyticsPlatform::DataSharableChanged(UnifiedConsentStatus consentStatus) {
  ConsentStatus = consentStatus;
  if (_facebook.IsInitialized()) ApplyTrackingSettings();
}

void FacebookAnalyticsPlatform::OnApplicationPause(bool pause) {
  if (pause || !_facebook.IsInitialized()) return;
  SDKLog::Info("Facebook, SDK already initialized, calling Activate App.");
  _facebook.ActivateApp();
}

void FacebookAnalyticsPlatform::LogGenericEvent(const std::string& key) {
  _facebook.LogAppEvent(key, std::nullopt, {});
  SDKLog::Info("Facebook, log event with key '{}' sent.", key);
}

void FacebookAnalyticsPlatform::LogGenericEventWithValue(const std::string& key, float value,
                                                         const AnalyticsParams& parameters) {
  if (Send(key, value, parameters))
    SDKLog::Info("Facebook, parametered log event with key '{0}' : value '{1}' sent.", key, value);
}

void FacebookAnalyticsPlatform::LogGenericEventWithParams(const std::string& key,
                                                          const AnalyticsParams& parameters) {
  if (Send(key, std::nullopt, parameters))
    SDKLog::Info("Facebook, parametered log event with key '{}' sent.", key);
}

bool FacebookAnalyticsPlatform::Send(const std::string& key, std::optional<float> value,
                                     const AnalyticsParams& parameters) {
  if (parameters.empty()) {
    SDKLog::Error({"Facebook, no parameters found to send with event, use LogGenericEvent instead.", "Send"});
    return false;
  }
  AnalyticsParams distinct;
  for (const AnalyticsParam& pair : parameters) {
    const auto found = std::ranges::find(distinct, pair.name, &AnalyticsParam::name);
    if (found == distinct.end()) {
      distinct.push_back(pair);
    } else {
      found->value = pair.value;
    }
  }
  _facebook.LogAppEvent(key, value, distinct);
  return true;
}

}  // namespace vantorel::sdk
