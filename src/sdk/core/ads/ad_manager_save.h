/*
 * Holds the ad manager's impression counts and describes them to the save system.
 */
#pragma once

#include "engine/io/preferences.h"
#include "sdk/core/save/save_definition.h"

namespace vantorel::sdk {

// Impressions since the install.
struct AdManagerSave {
  // A newly made record takes its counts from the engine's preferences, not from zero.
  int InterstitialCount = engine::Preferences::GetInt("InterstitialCount");
  int RewardedCount = engine::Preferences::GetInt("RewardedCount");
  int BannerCount = engine::Preferences::GetInt("BannerCount");
  int AppOpenCount = engine::Preferences::GetInt("AppOpenCount");

  static SaveDefinition Definition() {
    // The name and the keys are texts of their own, so renaming the struct or a member does not
    // change them.
    return {"Vantorel.ZividiruvAVE.Core.Ads.AdManagerSave",
            SaveFieldType::Synced,
            {{"InterstitialCount", &AdManagerSave::InterstitialCount},
             {"RewardedCount", &AdManagerSave::RewardedCount},
             {"BannerCount", &AdManagerSave::BannerCount},
             {"AppOpenCount", &AdManagerSave::AppOpenCount}}};
  }
};

}  // namespace vantorel::sdk
