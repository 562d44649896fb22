// The events that interstitial, rewarded and app-open ads have in common. A platform and the manager have
// one set for each of the three.
#pragma once

#include <string>

#include "engine/core/event.h"
#include "sdk/core/ad_records/ad_records.h"

namespace vantorel::sdk {

using AdSucceeded = engine::Event<const AdSuccessEvent&>;
using AdFailed = engine::Event<const AdErrorEvent&>;
using AdImpressed = engine::Event<const AdSuccessEvent&, const AdInfo&>;

struct FullScreenAdEvents {
  engine::Event<> OnLoadRequested;
  AdSucceeded OnLoadedSuccess;
  AdFailed OnLoadedFail;

  // With the ad unit, just before the network is asked to show the ad.
  engine::Event<const std::string&> OnShow;
  // A missed opportunity: an ad was asked for and none was loaded.
  AdFailed OnShowFailed;

  AdSucceeded OnOpened;
  AdSucceeded OnShowed;
  AdImpressed OnImpression;
  AdSucceeded OnClicked;
  // One of these two ends every ad that OnShow announced.
  AdSucceeded OnClosedSuccess;
  AdFailed OnClosedFail;
};

}  // namespace vantorel::sdk
