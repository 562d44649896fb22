#pragma once

#include <string>
#include <vector>

#include "sdk/core/remote_config/remote_key.h"

namespace vantorel::sdk {

// The SDK's own remote keys.
struct ZividiruvAVERemoteConfigs {
  // Seconds. The first is also the cooldown of skippable audio ads.
  static inline int InterstitialCooldown = 30;
  static inline float AppOpenCooldown = 15;
  static inline bool AmazonAdNetworkEnabled = true;
  static inline std::string ExperimentID;

  // What the first, second, third... ad of a format adds to the conversion value.
  static inline std::vector<float> BannerConversionValueFactors{
      0.2f,  0.15f, 0.1f,  0.09f, 0.08f, 0.07f, 0.07f, 0.06f, 0.05f, 0.05f, 0.04f,
      0.04f, 0.03f, 0.03f, 0.03f, 0.03f, 0.02f, 0.02f, 0.02f, 0.02f, 0.02f, 0.01f};
  static inline std::vector<float> InterstitialConversionValueFactors{
      3.0f,  2.85f, 2.71f, 2.57f, 2.44f, 2.32f, 2.21f, 2.1f,  1.99f, 1.89f, 1.8f,
      1.71f, 1.62f, 1.54f, 1.46f, 1.39f, 1.32f, 1.25f, 1.19f, 1.13f, 1.08f, 1.02f};
  static inline std::vector<float> RewardedConversionValueFactors{
      3.5f, 3.33f, 3.16f, 3.0f,  2.85f, 2.71f, 2.57f, 2.44f, 2.32f, 2.21f, 2.1f,  1.99f, 1.89f,
      1.8f, 1.71f, 1.62f, 1.54f, 1.46f, 1.39f, 1.32f, 1.25f, 1.19f, 1.13f, 1.08f, 1.02f};

  static const RemoteConfigClass Keys;
};

}  // namespace vantorel::sdk
