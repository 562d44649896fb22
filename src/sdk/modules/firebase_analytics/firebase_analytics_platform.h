// Analytics through Firebase Analytics, in the shared vocabulary. Ready once Firebase has started; until
// then the analytics manager keeps the reports. Main thread only.
#pragma once

#include "sdk/core/analytics/analytics_vocabulary.h"
#include "sdk/modules/firebase_analytics/firebase_analytics_port.h"
#include "sdk/modules/firebase_core/firebase_port.h"

namespace vantorel::sdk {

class FirebaseAnalyticsPlatform final : public AnalyticsVocabularyPlatform {
 public:
  FirebaseAnalyticsPlatform(SdkContext& context, FirebasePort& firebase, FirebaseAnalyticsPort& analytics)
      : AnalyticsVocabularyPlatform(context, AnalyticPlatform::Firebase),
        _firebase(firebase),
        _analytics(analytics) {}

  // The installation's id, once it has come.
  std::string UserId() const override;

  void Initialize(UnifiedConsentStatus consentStatus) override;
  // Only once Firebase has started: before, the first caller's consent is what counts.
  void DataSharableChanged(UnifiedConsentStatus consentStatus) override;
  void SetUserId(const std::string& userId) override { _analytics.SetUserId(userId); }
  void SetUserProperty(const std::string& name, const std::string& value) override {
    _analytics.SetUserProperty(name, value);
  }

  void LogGenericEvent(const std::string& key) override;
  void LogGenericEventWithValue(const std::string& key, float value,
                                const AnalyticsParams& parameters) override;
  // Sends nothing without parameters.
  void LogGenericEventWithParams(const std::string& key, const AnalyticsParams& parameters) override;

  // By the value's type: whole numbers and reals as themselves, all else as its text.
  static std::vector<FirebaseParameter> ToFirebaseParameters(const AnalyticsParams& parameters);

 private:
  FirebasePort& _firebase;
  FirebaseAnalyticsPort& _analytics;
};

}  // namespace vantorel::sdk
