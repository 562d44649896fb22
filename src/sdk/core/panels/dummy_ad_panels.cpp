/*
 * Shows and hides the dummy ads. A full-screen view keeps the callback of its current show; a
 * click on one of its buttons hides the view, sets time running again and then hands the callback
 * its result. The banner has no callback and leaves time alone.
 */
#include "sdk/core/panels/dummy_ad_panels.h"

#include <utility>

#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace vantorel::sdk {

using namespace engine;

namespace {

void SetCovering(SceneObject& view, bool covering) {
  view.SetActive(covering);
  Time::SetScale(covering ? 0 : 1);
}

// An empty callback is skipped. The exchange leaves the member empty, so a second click on the
// same ad reports nothing.
template <class... Result>
void Close(SceneObject& view, std::function<void(Result...)>& callback, Result... result) {
  SetCovering(view, false);
  // Taken first, as it may show the next ad.
  if (const auto taken = std::exchange(callback, nullptr)) taken(result...);
}

}  // namespace

void DummyBannerPanel::ShowAd(float height) {
  Object().SetActive(true);
  RectTransform& rect = backgroundImage->GetRect();
  // A height of 0 keeps the present size. Otherwise the canvas scale is divided out: 150 at a
  // scale of 1.5 gives 100.
  if (height != 0) rect.SetSizeDelta({rect.SizeDelta().x, height / Canvas::ScaleFactor()});
}

void DummyBannerPanel::HideAd() { Object().SetActive(false); }

void DummyInterstitialPanel::Awake() {
  closeButton->OnClick.Add(this, [this] { Close(Object(), _closeCallback); });
  Object().SetActive(false);
}

void DummyInterstitialPanel::ShowAd(std::function<void()> closeCallback) {
  _closeCallback = std::move(closeCallback);
  SetCovering(Object(), true);
}

void DummyRewardedPanel::Awake() {
  // Both buttons end the show in the same way and differ in the result: false for closing, true
  // for claiming.
  closeButton->OnClick.Add(this, [this] { Close(Object(), _closeCallback, false); });
  claimButton->OnClick.Add(this, [this] { Close(Object(), _closeCallback, true); });
  Object().SetActive(false);
}

void DummyRewardedPanel::ShowAd(std::function<void(bool)> closeCallback) {
  _closeCallback = std::move(closeCallback);
  SetCovering(Object(), true);
}

}  // namespace vantorel::sdk
