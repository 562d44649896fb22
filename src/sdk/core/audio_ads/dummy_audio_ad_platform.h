/*
 * Turns an ad network's whole interface into log entries. Commands end at the log, while queries
 * also hand back a fixed value through one shared helper, so a caller gets the same answer
 * whatever it called before. The class adds no state of its own, and no call has to come before
 * another.
 */
#pragma once

#include "sdk/core/audio_ads/audio_ad_platform_base.h"
#include "sdk/core/log/sdk_log.h"

namespace vantorel::sdk {

// Only logs. It never reports an ad, so the manager never chooses it; its id is the enumeration's first.
class DummyAudioAdPlatform final : public AudioAdPlatformBase {
 public:
  explicit DummyAudioAdPlatform(SdkContext& context) : AudioAdPlatformBase(context, AudioAdPlatform{}) {}

  void Initialize(UnifiedConsentStatus status) override { SDKLog::DummyCall(__func__, status); }
  void DataSharableChanged(UnifiedConsentStatus status) override { SDKLog::DummyCall(__func__, status); }
  void SetUserId(const std::string& userId) override { SDKLog::DummyCall(__func__, userId); }
  void RequestAndPlayRewardedAd(AudioAdType type) override { SDKLog::DummyCall(__func__, type); }
  void RequestAndPlaySkippableAd(AudioAdType type) override { SDKLog::DummyCall(__func__, type); }
  void PauseAd() override { SDKLog::DummyCall(__func__); }
  void ResumePausedAd() override { SDKLog::DummyCall(__func__); }
  void SkipAd() override { SDKLog::DummyCall(__func__); }
  void StopAd() override { SDKLog::DummyCall(__func__); }
  float GetTimeRemainingForCurrentAd() override { return Answer(__func__, 0.0f); }
  void RequestAndPlayAdIfDeviceVolumeIsAudible() override { SDKLog::DummyCall(__func__); }
  bool DeviceVolumeIsAudible() override { return Answer(__func__, false); }
  bool SilentModeIsEnabled() override { return Answer(__func__, false); }
  void SetMaxAdDuration(int seconds) override { SDKLog::DummyCall(__func__, seconds); }
  // A constant, so a value given to SetMaxAdDuration is logged but has no effect here: after
  // SetMaxAdDuration(10) this still returns 30.
  int GetMaxAdDuration() override { return Answer(__func__, 30); }
  // The callback is dropped without being called, so no caller may wait for it.
  void CheckAdAvailability(AvailabilityCallback) override { SDKLog::DummyCall(__func__, "callback"); }
  void SetColors(AudioAdType type, OptionalColor progressBar, OptionalColor animation,
                 OptionalColor background) override {
    SDKLog::DummyCall(__func__, type, progressBar, animation, background);
  }

 private:
  // The caller passes its own __func__, because inside this helper the same word would give
  // "Answer". T follows from the value, so 0.0f returns a float and 30 an int.
  template <class T>
  static T Answer(std::string_view operation, T value) {
    SDKLog::DummyCall(operation);
    return value;
  }
};

}  // namespace vantorel::sdk
