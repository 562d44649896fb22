/*
 * Sets out what a help desk platform must offer to the manager. The operations are listed once, in
 * a macro that applies another macro, X, to the return type, name, parameters and arguments of
 * each. The base, the dummy and the manager all expand that list, so a new entry reaches all
 * three. Calls go down through the virtual methods, and news comes back through two events, which
 * a platform raises with the protected helpers.
 */
#pragma once

#include <map>
#include <string>

#include "sdk/core/common/platform_base.h"
#include "sdk/core/common/platform_operations.h"

namespace vantorel::sdk {

using HelpDeskData = std::map<std::string, std::string>;

// clang-format off
#define VANTOREL_HELP_DESK_OPERATIONS(X)                                                                     \
  X(void, SetUserId, (const std::string& userId), (userId))                                                  \
  X(void, ShowConversation, (const HelpDeskData& config), (config))                                          \
  X(void, ShowFAQs, (const HelpDeskData& config), (config))                                                  \
  X(void, ShowFAQSection, (const std::string& sectionId, const HelpDeskData& config), (sectionId, config))   \
  X(void, ShowSingleFAQ, (const std::string& faqId, const HelpDeskData& config), (faqId, config))            \
  X(void, ClearAnonymousUserOnLogin, (), ())                                                                 \
  X(void, RequestUnreadCount, (), ())                                                                        \
  X(void, Login, (const HelpDeskData& user), (user))                                                         \
  X(void, Logout, (), ())                                                                                    \
  X(void, SetLanguage, (const std::string& language), (language))                                            \
  X(void, OnMessageReceived, (const HelpDeskData& message), (message))                                       \
  X(void, AddCustomIssueField, (const std::string& key, const std::string& type, const std::string& value),  \
    (key, type, value))
// clang-format on

// A service through which players read answers and write to support.
class HelpDeskPlatformBase : public ServicePlatform {
 public:
  // Empty until the platform sets it; the dummy does so in its constructor.
  const std::string& PlatformID() const { return _platformId; }
  void SetPlatformID(std::string id) { _platformId = std::move(id); }

  virtual void Initialize(UnifiedConsentStatus status) = 0;
  // The manager calls this when the consent status changes, with the new status.
  virtual void DataSharableChanged(UnifiedConsentStatus status) = 0;
  // Parameters and arguments stand in parentheses in the list so that their commas do not split
  // them: for ShowFAQSection, "(sectionId, config)" reaches X as one macro argument.
  VANTOREL_HELP_DESK_OPERATIONS(VANTOREL_ABSTRACT_OPERATION)
  // The push token, which must not be logged.
  virtual void OnTokenReceived(const std::string& token) = 0;

  // With the event's name and its data.
  engine::Event<const std::string&, const HelpDeskData&> OnHandleHelpshiftEvent;
  // Carries the reason given to AuthenticationFailed.
  engine::Event<const std::string&> OnAuthenticationFailed;

 protected:
  using ServicePlatform::ServicePlatform;

  // The manager relays this event to its own subscribers, so a platform need not know who listens.
  void HandleHelpshiftEvent(const std::string& name, const HelpDeskData& data) {
    OnHandleHelpshiftEvent.Raise(name, data);
  }
  void AuthenticationFailed(const std::string& reason) { OnAuthenticationFailed.Raise(reason); }

 private:
  std::string _platformId;
};

}  // namespace vantorel::sdk
