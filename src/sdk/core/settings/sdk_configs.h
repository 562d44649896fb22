#pragma once

#include <string>

namespace vantorel::sdk {

// The ids and keys that the outside services gave this game. Each module reads those of its own service;
// Adjust, AppLovin, Anzu, AdMob and Helpshift have no module, and their entries are only carried.
struct SDKConfigs {
  std::string GameID;
  std::string PublisherName;
  std::string IOSAppId;

  std::string AdjustAppToken;
  std::string AdjustInterstitialClickEvent;
  std::string AdjustInterstitialImpressionEvent;
  std::string AdjustInterstitialMissedOpportunityEvent;
  std::string AdjustRewardedImpressionEvent;
  std::string AdjustRewardedMissedOpportunityEvent;
  std::string AdjustBannerImpressionEvent;

  std::string AppsflyerDevKey;
  std::string AppsflyerAndroidAppID;
  std::string AppsflyerIOSAppID;

  std::string ApplovinMaxSdkKey;
  std::string AppLovinAndroidBannerAdUnitId;
  std::string AppLovinAndroidInterstitialAdUnitId;
  std::string AppLovinAndroidRewardedVideoAdUnitId;
  std::string AppLovinAndroidAppOpenAdUnitId;
  std::string AppLovinIOSBannerAdUnitId;
  std::string AppLovinIOSInterstitialAdUnitId;
  std::string AppLovinIOSRewardedVideoAdUnitId;
  std::string AppLovinIOSAppOpenAdUnitId;

  std::string IronSourceAndroidAppId;
  std::string IronSourceIOSAppId;

  std::string AmazonIOSAppId;
  std::string AmazonIOSBannerSlotId;
  std::string AmazonIOSInterstitialSlotId;
  std::string AmazonIOSRewardedSlotId;
  std::string AmazonAndroidAppId;
  std::string AmazonAndroidBannerSlotId;
  std::string AmazonAndroidInterstitialSlotId;
  std::string AmazonAndroidRewardedSlotId;

  std::string AnzuAndroidAppKey;
  std::string AnzuIOSAppKey;
  std::string AudioMobApiKey;
  std::string AdMobAndroidAppId;
  std::string AdMobIOSAppId;

  std::string OdeeoAndroidAppId;
  std::string OdeeoIOSAppId;
  std::string OdeeoIOSIconSkippablePlacementId;
  std::string OdeeoIOSIconRewardedPlacementId;
  std::string OdeeoIOSBannerSkippablePlacementId;
  std::string OdeeoIOSBannerRewardedPlacementId;
  std::string OdeeoAndroidIconSkippablePlacementId;
  std::string OdeeoAndroidIconRewardedPlacementId;
  std::string OdeeoAndroidBannerSkippablePlacementId;
  std::string OdeeoAndroidBannerRewardedPlacementId;

  std::string FacebookAppId;
  std::string FacebookClientToken;

  std::string GameAnalyticsAndroidGameKey;
  std::string GameAnalyticsAndroidSecretKey;
  std::string GameAnalyticsIOSGameKey;
  std::string GameAnalyticsIOSSecretKey;

  std::string VantorelBackendProdUrl;
  std::string VantorelBackendProdApiKey;
  std::string PrivacyPolicyURL;
  std::string TermsOfUseURL;

  // Overwritten at the start with the player's saved cohort.
  std::string ABTestCohort;

  std::string HelpshiftDomainName;
  std::string HelpshiftAndroidAppId;
  std::string HelpshiftIOSAppId;

  // The save system's cloud sync application. While it is empty there is no synced copy.
  std::string SyncAppId;
};

}  // namespace vantorel::sdk
