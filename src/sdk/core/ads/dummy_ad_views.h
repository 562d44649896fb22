// What the dummy ad platform needs of the views that it makes from the settings' templates. Each starts
// hidden. Main thread only.
#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace vantorel::sdk {

class DummyBannerAd : public engine::Component {
 public:
  // `height` is in pixels; 0 keeps the view's own.
  virtual void ShowAd(float height = 0) = 0;
  virtual void HideAd() = 0;
};

// Also the app-open ad.
class DummyInterstitialAd : public engine::Component {
 public:
  virtual void ShowAd(std::function<void()> closeCallback = {}) = 0;
};

class DummyRewardedAd : public engine::Component {
 public:
  // The callback learns whether the player claimed the reward.
  virtual void ShowAd(std::function<void(bool)> closeCallback) = 0;
};

}  // namespace vantorel::sdk
