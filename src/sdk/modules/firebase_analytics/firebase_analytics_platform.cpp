/*
 * Passes the shared analytics vocabulary on to Firebase Analytics. Initialize joins the common
 * Firebase start, and its callback sets the cohort property and then reports the adapter ready.
 * Events go straight to the analytics port, with their parameters first turned into the three
 * value types it accepts.
 */
#include "sdk/modules/firebase_analytics/firebase_analytics_platform.h"

#include "sdk/modules/firebase_core/firebase_sdk_controller.h"

namespace vantorel::sdk {

// Keeps the order and the number of the parameters; names are not checked for duplicates.
std::vector<FirebaseParameter> FirebaseAnalyticsPlatform::ToFirebaseParameters(
    const AnalyticsParams& parameters) {
  std::vector<FirebaseParameter> converted;
  for (const AnalyticsParam& pair : parameters) {
    // The visitor names its return type because its branches yield different types, which must all
    // become the same variant. An int 3 becomes int64_t 3, a float 0.5 becomes double 0.5, and the
    // remaining types go through ToText.
    converted.push_back({pair.name, std::visit(
                                        [](const auto& value) -> decltype(FirebaseParameter::value) {
                                          using T = std::decay_t<decltype(value)>;
                                          if constexpr (std::is_same_v<T, int> ||
                                                        std::is_same_v<T, int64_t>) {
                                            return int64_t{value};
                                          } else if constexpr (std::is_floating_point_v<T>) {
                                            return double{value};
                                          } else {
                                            return ToText(value);
                                          }
                                        },
                                        pair.value)});
  }
  return converted;
}

std::string FirebaseAnalyticsPlatform::UserId() const {
  // Empty until the installation id has been fetched, which happens some time after the start, so
  // an empty result does not mean that Firebase failed.
  return FirebaseSDKController::InstallationsId().value_or("");
}

void FirebaseAnalyticsPlatform::Initialize(UnifiedConsentStatus consentStatus) {
  SDKLog::Info("Firebase, analytics starting SDK initialize.");
  // The consent given here takes effect if this is the call that starts Firebase; otherwise the
  // first caller's was used.
  FirebaseSDKController::Initialize(
      _firebase, MonoHandler(), consentStatus.dataSharable, GetSettings(), [self = engine::Handle(this)] {
        if (!self) return;
        // Set before InitializeFinished, so the cohort is in place ahead of the reports held back
        // until this adapter is ready.
        self->SetUserProperty("ABTestCohort", self->GetSettings().SDKConfigs.ABTestCohort);
        self->InitializeFinished();
        SDKLog::Info({"Firebase, analytics initialized.", "PostInitialize"});
      });
}

void FirebaseAnalyticsPlatform::DataSharableChanged(UnifiedConsentStatus consentStatus) {
  // Kept even when Firebase has not started and the switch below is left alone.
  ConsentStatus = consentStatus;
  if (FirebaseSDKController::IsInitialized())
    _firebase.SetAnalyticsCollectionEnabled(consentStatus.dataSharable);
}

void FirebaseAnalyticsPlatform::LogGenericEvent(const std::string& key) {
  _analytics.LogEvent(key);
  SDKLog::Info("Firebase, log event with key '{}' sent.", key);
}

void FirebaseAnalyticsPlatform::LogGenericEventWithValue(const std::string& key, float value,
                                                         const AnalyticsParams& parameters) {
  std::vector<FirebaseParameter> converted = ToFirebaseParameters(parameters);
  // The value follows the caller's own parameters, so an event with two of them goes out with
  // three. An empty list is fine here, unlike in LogGenericEventWithParams.
  converted.push_back({AnalyticsVocabulary::ValueParamName, double{value}});
  _analytics.LogEvent(key, converted);
  SDKLog::Info("Firebase, valued log event with key '{0}' : value '{1}' sent.", key, value);
}

void FirebaseAnalyticsPlatform::LogGenericEventWithParams(const std::string& key,
                                                          const AnalyticsParams& parameters) {
  // An empty list is refused and logged as an error; the event is not sent in its plain form
  // instead.
  if (parameters.empty())
    return SDKLog::Error("Firebase, no parameters found to send with event, use LogGenericEvent instead.");
  _analytics.LogEvent(key, ToFirebaseParameters(parameters));
  SDKLog::Info("Firebase, parametered log event with key '{}' sent.", key);
}

}  // namespace vantorel::sdk
