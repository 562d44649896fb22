// The ad manager's state and rules for one full-screen format: the latest request, the retries of failed
// loads, and passing the platform's events on with the request's origin and screen. Main thread only.
#pragma once

#include <functional>
#include <string>

#include "sdk/core/ads/ad_platform_base.h"
#include "sdk/core/ads/load_back_off.h"

namespace vantorel::sdk {

class FullScreenAd {
 public:
  // What the manager does at the turning points, before the caller or any subscriber hears of them.
  struct Hooks {
    std::function<void()> beforeShow;
    std::function<void()> missed;
    std::function<void(bool succeeded)> closed;
  };

  FullScreenAd(AdPlatformBase& platform, AdType format, Hooks hooks);

  // Does nothing while the format is switched off.
  void Load();
  // Keeps `onComplete` until the next request, and calls it when the ad has ended or none was loaded.
  void Show(std::function<void(bool succeeded)> onComplete, const std::string& origin,
            const std::string& gameScreen);

  bool isEnabled = true;
  FullScreenAdEvents events;

  // A copy that names the latest request, even when it is about an ad that was loaded before it.
  template <class Record>
  Record UpdateEventData(Record event) const {
    event.AdName = _origin.empty() ? "default" : _origin;
    event.ScreenName = _gameScreen;
    return event;
  }

 private:
  void OnLoadedFail(const AdErrorEvent& event);
  template <class Record>
  void Complete(const engine::Event<const Record&>& outcome, const Record& event, bool succeeded);

  AdPlatformBase& _platform;
  AdType _format;
  LoadBackOff _backOff;
  std::string _origin;
  std::string _gameScreen;
  std::function<void(bool)> _onComplete;
};

}  // namespace vantorel::sdk
