/*
 * Shows the store's review prompt on Android and does nothing on other platforms. The controller
 * picks one of two platform objects when it is constructed, and later requests go to that object.
 * On Android a request becomes a routine with two waits, one for a ticket and one for the launch
 * that uses it, and errors go to the log, not to the caller.
 */
#include "sdk/core/native/native_controller.h"

#include "engine/scene/waits.h"
#include "sdk/core/device/phone.h"
#include "sdk/core/log/sdk_log.h"

namespace vantorel::sdk {

using namespace engine;

namespace {

class AndroidNativePlatform final : public NativePlatformBase {
 public:
  explicit AndroidNativePlatform(Component& monoHandler) : _monoHandler(monoHandler) {}

  void ShowRateUsPopup() override { _monoHandler.StartRoutine(RequestReviewFlow()); }

 private:
  Routine RequestReviewFlow() {
    const auto requesting = _reviewManager.RequestReviewFlow();
    const ReviewResult request = co_await requesting;
    // An empty error means success. Otherwise the flow stops here, because the launch needs the
    // ticket of a request that worked.
    if (!request.error.empty()) {
      SDKLog::Error("Error at android rate us popup request review flow with error : {}", request.error);
      co_return;
    }
    const auto launching = _reviewManager.LaunchReviewFlow(request.ticket);
    const ReviewResult launch = co_await launching;
    if (!launch.error.empty()) {
      SDKLog::Error("Error at android rate us popup launch review flow with error : {}", launch.error);
    }
  }

  Component& _monoHandler;
  // Fetched in this class and not in the controller, so that the review service is asked for only
  // on Android.
  ReviewPort& _reviewManager = Phone::Current().Review();
};

class DummyNativePlatform final : public NativePlatformBase {
 public:
  void ShowRateUsPopup() override {}
};

}  // namespace

NativeController::NativeController(Component& monoHandler) {
  if (Phone::Current().Device().Platform() == RuntimePlatform::Android) {
    _nativePlatform = std::make_unique<AndroidNativePlatform>(monoHandler);
  } else {
    _nativePlatform = std::make_unique<DummyNativePlatform>();
  }
}

void NativeController::ShowRateUsPopup() {
  // Raised before the request, so listeners get the pause reason before a dialog can open.
  SendPauseReason();
  _nativePlatform->ShowRateUsPopup();
}

}  // namespace vantorel::sdk
