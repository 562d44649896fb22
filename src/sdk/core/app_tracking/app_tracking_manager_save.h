/*
 * Describes saved ad counters and a conversion value twice over: as fields that load themselves
 * from the engine preferences, and as a definition that gives save code a name and a member
 * pointer for each.
 */
#pragma once

#include "engine/io/preferences.h"
#include "sdk/core/save/save_definition.h"

namespace vantorel::sdk {

struct AppTrackingManagerSave {
  // The initialisers run for each new instance, so constructing one reads the preferences at that
  // moment.
  float ConversionValue = engine::Preferences::GetFloat("ZividiruvAVE_ConversionValue");
  int ShownBannerCount = engine::Preferences::GetInt("ZividiruvAVE_ShownBannerCount");
  int ShownInterstitialCount = engine::Preferences::GetInt("ZividiruvAVE_ShownInterstitialCount");
  int ShownRewardedCount = engine::Preferences::GetInt("ZividiruvAVE_ShownRewardedCount");
  int ShownAppOpenCount = engine::Preferences::GetInt("ZividiruvAVE_ShownAppOpenCount");

  static SaveDefinition Definition() {
    // A new field needs an entry here as well as its initialiser above.
    return {"Vantorel.ZividiruvAVE.Core.AppTracking.AppTrackingManagerSave",
            SaveFieldType::Synced,
            {{"ConversionValue", &AppTrackingManagerSave::ConversionValue},
             {"ShownBannerCount", &AppTrackingManagerSave::ShownBannerCount},
             {"ShownInterstitialCount", &AppTrackingManagerSave::ShownInterstitialCount},
             {"ShownRewardedCount", &AppTrackingManagerSave::ShownRewardedCount},
             {"ShownAppOpenCount", &AppTrackingManagerSave::ShownAppOpenCount}}};
  }
};

}  // namespace vantorel::sdk
