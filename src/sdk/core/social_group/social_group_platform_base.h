/*
 * Defines the team records, the reply callbacks and the operations of a social group service. The
 * operation list is a macro that applies another macro, X, to rows of return type, name, parameter
 * list and argument list. The abstract class, the dummy platform and the manager all expand that
 * list, so one row serves all three. Every row returns void, so a result can come back only
 * through the callback that the caller passes in.
 */
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "sdk/core/common/platform_base.h"
#include "sdk/core/common/platform_operations.h"

namespace vantorel::sdk {

// TeamReply passes this as an optional, which keeps "no team" apart from a default record: one
// with empty texts, open to all and with a required level of 0.
struct Team {
  std::string id;
  // From here to requiredLevel, the fields are the values that CreateTeam and EditTeam take, in
  // the same order. Two neighbouring strings, or an int and a bool, swap without a compile error,
  // so check the order when passing them on.
  std::string name;
  std::string description;
  int badge = 0;
  bool isOpen = true;
  int requiredLevel = 0;
  // Ids only. No operation in the list looks up a user, so a caller that wants to show names has
  // to get them elsewhere.
  std::vector<std::string> memberIds;
};

struct TeamMessage {
  // SendTeamHealth and SendTeamHealthCollect take a message id without a team id, so the id has to
  // identify the message by itself.
  std::string id;
  std::string senderId;
  // Free text rather than an enumeration, so a reader must be ready for a type it does not know.
  std::string type;
  std::string text;
};

// Each is called once, except by a subscription. A request that has failed gives false or nothing.
using TeamDone = std::function<void(bool)>;
using TeamReply = std::function<void(const std::optional<Team>&)>;
using TeamsReply = std::function<void(const std::vector<Team>&)>;
using TeamMessagesReply = std::function<void(const std::vector<TeamMessage>&)>;

// clang-format off
#define VANTOREL_SOCIAL_GROUP_OPERATIONS(X)                                                                  \
  X(void, GetMyTeam, (const TeamReply& reply), (reply))                                                      \
  X(void, GetSuggestedTeams, (int count, const TeamsReply& reply), (count, reply))                           \
  X(void, GetTeamSearch, (const std::string& text, const TeamsReply& reply), (text, reply))                  \
  X(void, CreateTeam, (const std::string& name, const std::string& description, int badge, bool isOpen,      \
                       int requiredLevel, const TeamReply& reply),                                           \
    (name, description, badge, isOpen, requiredLevel, reply))                                                \
  X(void, EditTeam, (const std::string& name, const std::string& description, int badge, bool isOpen,        \
                     int requiredLevel, const TeamReply& reply),                                             \
    (name, description, badge, isOpen, requiredLevel, reply))                                                \
  X(void, JoinTeam, (const std::string& teamId, const TeamDone& done), (teamId, done))                       \
  X(void, LeaveTeam, (const std::string& teamId, const TeamDone& done), (teamId, done))                      \
  X(void, KickUser, (const std::string& userId, const TeamDone& done), (userId, done))                       \
  X(void, ApplyUser, (const std::string& userId, const TeamDone& done), (userId, done))                      \
  X(void, UpgradeUser, (const std::string& userId, const TeamDone& done), (userId, done))                    \
  X(void, DowngradeUser, (const std::string& userId, const TeamDone& done), (userId, done))                  \
  X(void, SendTeamMessage, (const std::string& teamId, const std::string& type, const std::string& text,     \
                            const std::string& data, const TeamDone& done),                                  \
    (teamId, type, text, data, done))                                                                        \
  X(void, SendTeamHealthRequest, (const TeamDone& done), (done))                                             \
  X(void, SendTeamHealthCollect, (const std::string& messageId, int count, const TeamDone& done),            \
    (messageId, count, done))                                                                                \
  X(void, SendTeamHealth, (const std::string& messageId, const TeamDone& done), (messageId, done))           \
  X(void, GetTeam, (const std::string& teamId, const TeamReply& reply), (teamId, reply))                     \
  X(void, GetTeamMessages, (const std::string& teamId, const std::string& afterMessageId, int count,         \
                            const TeamMessagesReply& reply),                                                 \
    (teamId, afterMessageId, count, reply))                                                                  \
  X(void, SubscribeTeamMessages, (const std::string& teamId, const TeamMessagesReply& onMessages),           \
    (teamId, onMessages))                                                                                    \
  X(void, UnsubscribeTeamMessages, (), ())                                                                   \
  X(void, PauseTeamMessageSubscription, (), ())
// clang-format on

// A service that keeps teams of players and their messages.
class SocialGroupPlatformBase : public PlatformBase {
 public:
  virtual void Initialize(UnifiedConsentStatus status) = 0;
  // SocialGroupManager passes a change on without asking IsInitialized, so an override must not
  // assume that initialization has finished.
  virtual void DataSharableChanged(UnifiedConsentStatus status) = 0;
  virtual void OnApplicationFocus(bool hasFocus) = 0;
  // Called from the manager's own OnDestroy, while the manager still owns the platform. The object
  // itself is freed later, with the manager.
  virtual void OnDestroy() = 0;
  // The parentheses around a row's parameters and arguments keep their commas inside one macro
  // argument. Both lists must name the same things in the same order, because forwarding uses the
  // second list to fill the first.
  VANTOREL_SOCIAL_GROUP_OPERATIONS(VANTOREL_ABSTRACT_OPERATION)

 protected:
  using PlatformBase::PlatformBase;
};

}  // namespace vantorel::sdk
