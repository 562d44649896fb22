// The views of the dummy ad platform. Each starts hidden, and the full-screen ones stop the game's time while
// they show. Main thread only.
#pragma once

#include "sdk/core/ads/dummy_ad_views.h"

namespace vantorel::engine {
class Button;
class Image;
}  // namespace vantorel::engine

namespace vantorel::sdk {

class DummyBannerPanel final : public DummyBannerAd {
 public:
  void ShowAd(float height) override;
  void HideAd() override;

  engine::Image* backgroundImage = nullptr;

 protected:
  void Awake() override { HideAd(); }
};

class DummyInterstitialPanel final : public DummyInterstitialAd {
 public:
  void ShowAd(std::function<void()> closeCallback) override;

  engine::Button* closeButton = nullptr;

 protected:
  void Awake() override;

 private:
  std::function<void()> _closeCallback;
};

class DummyRewardedPanel final : public DummyRewardedAd {
 public:
  void ShowAd(std::function<void(bool)> closeCallback) override;

  engine::Button* closeButton = nullptr;
  engine::Button* claimButton = nullptr;

 protected:
  void Awake() override;

 private:
  std::function<void(bool)> _closeCallback;
};

}  // namespace vantorel::sdk
