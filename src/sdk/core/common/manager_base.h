// One service of the SDK. The root constructs every manager at once, initialises each at the moment that it
// asked for, and passes the app's life cycle on to it. Main thread only.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "sdk/core/common/consent.h"
#include "sdk/core/common/pause_reason_provider.h"
#include "sdk/core/common/sdk_context.h"

namespace vantorel::sdk {

enum class ManagerInitializeTime { SDKInitialize, InternetConnected, ConsentResult };

class ManagerBase : public engine::Tracked, public SdkContextUser, public IPauseReasonProvider {
 public:
  ManagerInitializeTime InitializeTime() const { return _initializeTime; }
  // After that moment: seconds of real time when positive, frames when negative.
  float InitializeDelay() const { return _initializeDelay; }
  // The last status that DataSharableChanged was given.
  const UnifiedConsentStatus& ConsentStatus() const { return _consentStatus; }

  // Once. `firstSessionDateTime` is in UTC.
  virtual void Initialize(UnifiedConsentStatus consentStatus, bool isFirstSession,
                          engine::DateTime firstSessionDateTime) = 0;

  // After every consent check, which may be before Initialize.
  void DataSharableChanged(UnifiedConsentStatus status) {
    _consentStatus = status;
    OnDataSharableChanged(status);
  }
  virtual void OnDataSharableChanged(UnifiedConsentStatus status) = 0;
  // The remote keys now have the values that they keep for the rest of the run.
  virtual void OnRemoteConfigLoaded() = 0;

  // `fromSdk`: a pause reason was given within the last five seconds.
  virtual void OnApplicationPause(bool /*pause*/, bool /*fromSdk*/) {}
  virtual void OnApplicationFocus(bool /*hasFocus*/, bool /*fromSdk*/) {}
  // Once a frame, after all updates.
  virtual void OnGUI() {}
  // All other managers still exist.
  virtual void OnDestroy() {}
  virtual void OnNetworkReachabilityChanged(engine::NetworkReachability /*before*/,
                                            engine::NetworkReachability /*now*/) {}

  virtual void ShowUserMessage(const std::string& message) { OnShowUserMessage.Raise(message); }
  void SendPauseReason() override { OnPauseReasonProvided.Raise(_typeName); }

  // A text for the root to show as a toast.
  engine::Event<const std::string&> OnShowUserMessage;

 protected:
  // `typeName` is a literal, such as "AdManager".
  ManagerBase(SdkContext& context, std::string_view typeName,
              ManagerInitializeTime initializeTime = ManagerInitializeTime::SDKInitialize,
              float initializeDelay = 0)
      : SdkContextUser(context),
        _typeName(typeName),
        _initializeTime(initializeTime),
        _initializeDelay(initializeDelay) {}

 private:
  std::string_view _typeName;
  ManagerInitializeTime _initializeTime;
  float _initializeDelay;
  UnifiedConsentStatus _consentStatus;
};

}  // namespace vantorel::sdk
