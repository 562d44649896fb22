/*
 * Runs consent as a chain of asynchronous UMP calls, each of which goes on in a member function
 * bound by Then. ShowConsentWindow asks for an update, OnConsentUpdated either finishes or loads
 * the form, and OnConsentFormDismissed finishes; ShowPrivacyOptions has a single step. The chains
 * end in SendCMPConsentResult, which builds the result from _consentStatus and _consentGiven, so
 * both must be up to date before it is called.
 */
#include "sdk/modules/google_cmp/google_cmp_platform.h"

#include "sdk/core/log/sdk_log.h"
#include "sdk/core/user/user_utils.h"

namespace vantorel::sdk {

bool GoogleCMPPlatform::IsPrivacyOptionsRequired() const {
  return _ump.GetPrivacyOptionsRequirementStatus() == PrivacyOptionsRequirementStatus::Required;
}

UmpPort::Callback GoogleCMPPlatform::Then(void (GoogleCMPPlatform::*step)(const Error&)) {
  return [self = engine::Handle(this), step](const Error& error) {
    if (self) (self.Get()->*step)(error);
  };
}

void GoogleCMPPlatform::ShowConsentWindow() {
  ConsentRequestParameters request;
  if (GetSettings().LogLevel == LogLevel::Debug) {
    UserUtils::GetAdvertisingId([&request](const std::string& advertisingId, bool) {
      request.debugSettings = {ConsentDebugSettings::Geography::EEA, {advertisingId}};
    });
  }
  _ump.Update(request, Then(&GoogleCMPPlatform::OnConsentUpdated));
}

void GoogleCMPPlatform::OnConsentUpdated(const Error& error) {
  if (error) {
    SDKLog::Error("{}", error->message);
    return ReportWhatUmpHolds();
  }
  _consentStatus = _ump.ConsentStatus();
  // Where no consent is needed no form is loaded, and the result reads isApplicable false with
  // isConsentGiven true.
  if (_consentStatus == CMPConsentStatus::NotRequired) {
    _consentGiven = true;
    return SendCMPConsentResult(_gameScreen);
  }
  _ump.LoadAndShowConsentFormIfRequired(Then(&GoogleCMPPlatform::OnConsentFormDismissed));
}

void GoogleCMPPlatform::OnConsentFormDismissed(const Error& error) {
  if (error) SDKLog::Error("{}", error->message);
  // _consentStatus keeps the value read before the form. Required and Obtained both count as
  // applicable, so a form that turns the first into the second does not change isApplicable.
  _consentGiven = !error && _ump.CanRequestAds();
  SendCMPConsentResult(_gameScreen);
}

void GoogleCMPPlatform::ShowPrivacyOptions(const std::string& gameScreen) {
  _gameScreen = gameScreen;
  _ump.ShowPrivacyOptionsForm(Then(&GoogleCMPPlatform::OnPrivacyOptionsDismissed));
}

void GoogleCMPPlatform::OnPrivacyOptionsDismissed(const Error& error) {
  if (error)
    SDKLog::Warning("UMPController -> Error showing privacy options form with error: {}", error->message);
  ReportWhatUmpHolds();
}

// Used where no consent form has just decided: after a failed update and after the privacy
// options. Both values are read afresh, so an answer that UMP already holds still counts.
void GoogleCMPPlatform::ReportWhatUmpHolds() {
  _consentGiven = _ump.CanRequestAds();
  _consentStatus = _ump.ConsentStatus();
  SendCMPConsentResult(_gameScreen);
}

void GoogleCMPPlatform::SendCMPConsentResult(const std::string& gameScreen) {
  _consentResult = {
      .isApplicable =
          _consentStatus == CMPConsentStatus::Required || _consentStatus == CMPConsentStatus::Obtained,
      .isConsentGiven = _consentGiven,
  };
  SDKLog::Info("UMPController Consent result -> {}", _consentResult);
  CMPPlatformBase::SendCMPConsentResult(gameScreen);
}

}  // namespace vantorel::sdk
