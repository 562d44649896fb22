/*
 * Turns each callback of the AppsFlyer SDK into an event for the adapter: the payload is logged at
 * debug level and then raised as it came, unparsed.
 */
#include "sdk/modules/appsflyer/appsflyer_event_handler.h"

#include "sdk/core/log/sdk_log.h"

namespace vantorel::sdk {

// Callback and event differ only in the first letter: onConversionDataSuccess is called from
// outside, OnConversionDataSuccess is what listeners add themselves to.
void AppsflyerEventHandler::onConversionDataSuccess(const std::string& payload) const {
  SDKLog::Debug("OnConversionDataSuccess called : {}", payload);
  // The event carries a reference, so a handler that wants to keep the text must copy it.
  OnConversionDataSuccess.Raise(payload);
}

// The payload is the error text, which AppsflyerAppTrackingPlatform writes to the log as a
// warning.
void AppsflyerEventHandler::onConversionDataFail(const std::string& payload) const {
  SDKLog::Debug("onConversionDataFail called : {}", payload);
  OnConversionDataFail.Raise(payload);
}

void AppsflyerEventHandler::onAppOpenAttribution(const std::string& payload) const {
  SDKLog::Debug("onAppOpenAttribution called : {}", payload);
  OnAppOpenAttribution.Raise(payload);
}

void AppsflyerEventHandler::onAppOpenAttributionFailure(const std::string& payload) const {
  SDKLog::Debug("onAppOpenAttributionFailure called : {}", payload);
  OnAppOpenAttributionFailure.Raise(payload);
}

void AppsflyerEventHandler::onInviteLinkGenerated(const std::string& payload) const {
  SDKLog::Debug("onInviteLinkGenerated called : {}", payload);
  OnInviteLinkGenerated.Raise(payload);
}

void AppsflyerEventHandler::onInviteLinkGeneratedFailure(const std::string& payload) const {
  SDKLog::Debug("onInviteLinkGeneratedFailure called : {}", payload);
  OnInviteLinkGeneratedFailure.Raise(payload);
}

void AppsflyerEventHandler::onOpenStoreLinkGenerated(const std::string& payload) const {
  SDKLog::Debug("onOpenStoreLinkGenerated called : {}", payload);
  OnOpenStoreLinkGenerated.Raise(payload);
}

}  // namespace vantorel::sdk
