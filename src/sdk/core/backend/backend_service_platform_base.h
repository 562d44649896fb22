/*
 * Sets the contract between the backend manager and a platform that talks to the game's server.
 * One macro list describes most of the operations, and it is expanded here into pure virtual
 * functions and in the manager into functions that forward to them. Requests answer through a
 * reply callback, while changed user data and a new connection are announced by events, which a
 * platform raises with the protected helpers. The layout and the data are public fields that the
 * manager exposes to the game.
 */
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "sdk/core/common/platform_base.h"
#include "sdk/core/common/platform_operations.h"

namespace vantorel::sdk {

using BackendKeys = std::vector<std::string>;
// Values are JSON text.
using BackendData = std::map<std::string, std::string>;
// Called once: with the reply's JSON text, or with nothing when the request has failed.
using BackendReply = std::function<void(const std::optional<std::string>&)>;

// clang-format off
#define VANTOREL_BACKEND_SERVICE_OPERATIONS(X)                                                               \
  X(bool, IsAdmin, (), ())                                                                                   \
  X(std::string, AuthorizationToken, (), ())                                                                 \
  X(void, CancelAllQueries, (), ())                                                                          \
  X(std::string, GetCacheEventsLog, (), ())                                                                  \
  X(std::string, GetAllCacheEventsLog, (), ())                                                               \
  X(void, SyncCachedData, (const BackendReply& reply), (reply))                                              \
  X(void, SetUsername, (const std::string& username, const BackendReply& reply), (username, reply))          \
  X(void, GetUserDataRequestWithAllKeys, (const BackendReply& reply), (reply))                               \
  X(void, GetUserDataRequestWithSpecificKeys, (const BackendKeys& keys, const BackendReply& reply),          \
    (keys, reply))                                                                                           \
  X(void, GetEventData, (const std::string& eventId, const BackendReply& reply), (eventId, reply))           \
  X(void, GetBundleData, (const std::string& bundleId, const BackendReply& reply), (bundleId, reply))        \
  X(void, SendQuery, (const std::string& query, const BackendData& variables, int timeoutSeconds,            \
                      const BackendReply& reply),                                                            \
    (query, variables, timeoutSeconds, reply))                                                               \
  X(void, SendQueryForJson, (const std::string& query, const std::string& operationName,                     \
                             const BackendData& variables, int timeoutSeconds, int retries,                  \
                             const BackendReply& reply),                                                     \
    (query, operationName, variables, timeoutSeconds, retries, reply))                                       \
  X(void, SendAction, (const std::string& action, const BackendData& arguments, bool cacheWhenOffline,       \
                       int timeoutSeconds, int retries, const BackendReply& reply),                          \
    (action, arguments, cacheWhenOffline, timeoutSeconds, retries, reply))                                   \
  X(void, ConnectFacebook, (const std::string& facebookId, bool overwriteProgress,                           \
                            const BackendReply& reply),                                                      \
    (facebookId, overwriteProgress, reply))                                                                  \
  X(void, FeedFacebookFriends, (const BackendKeys& friendIds, bool replaceKnown, const BackendReply& reply), \
    (friendIds, replaceKnown, reply))                                                                        \
  X(void, GetFriendsLeaderboardData, (const BackendReply& reply), (reply))
// clang-format on

// How the game lays out the player's data on the server.
struct UserDataLayout {
  // The fields start empty; the game reaches them through the manager's Layout().
  std::string UserDataType;
  BackendKeys UserDataKeys;
  // Those to which a change is added, and those that are kept in step with the server.
  BackendKeys AddableUserDataKeys;
  BackendKeys SynchronizedUserDataKeys;
};

// The game's own server.
class BackendServicePlatformBase : public PlatformBase {
 public:
  virtual void Initialize(UnifiedConsentStatus status) = 0;
  // The manager calls this directly, without calling Initialize first, so an implementation cannot
  // count on Initialize having run.
  virtual void ForceInitialize(UnifiedConsentStatus status) = 0;
  virtual void DataSharableChanged(UnifiedConsentStatus status) = 0;
  // Comes ahead of the destructor: the manager passes on its own OnDestroy here, and the object
  // itself is freed later, together with the manager.
  virtual void OnDestroy() = 0;
  virtual void OnApplicationFocus(bool hasFocus) = 0;
  // Both states are given so that a return to the network can be told from a move between two
  // reachable states.
  virtual void OnNetworkReachabilityChanged(engine::NetworkReachability before,
                                            engine::NetworkReachability now) = 0;
  // Sets some of the player's values and adds to others.
  virtual void SyncData(const BackendData& setValues, const BackendData& addValues, const std::string& reason,
                        const std::string& reasonId, bool immediately, const BackendReply& reply) = 0;
  // A row holds the return type, the name, the parameters and the argument names. The parentheses
  // let a list with commas pass as one macro argument: (const BackendKeys& keys, const
  // BackendReply& reply) goes with (keys, reply), in the same order. A new row becomes a function
  // that each concrete platform, the dummy included, must implement, and a forwarder in the
  // manager. The last row has no trailing backslash, so it needs one before another row can follow
  // it.
  VANTOREL_BACKEND_SERVICE_OPERATIONS(VANTOREL_ABSTRACT_OPERATION)

  UserDataLayout Layout;
  // The manager hands out this and the next field as const, so the game reads them and the
  // platform fills them. As the values are JSON text, a string keeps its quotes: the name Ann is
  // held as "Ann", five characters long.
  BackendData UserDataDictionary;
  BackendData BackendDataDictionary;
  std::map<std::string, std::string> SyncDataKeyToUserDataKeyMap;
  // The game's say on whether the changes that were cached offline may still be sent.
  std::function<bool()> IsValidCachedEvents;

  // Carries the keys and no values. A listener that wants the values reads them from
  // UserDataDictionary, so a platform has to update that before it raises the event.
  engine::Event<const BackendKeys&> OnUserDataUpdated;
  // With the server's URL, whether the user is new there, and whether progress was restored.
  engine::Event<const std::string&, bool, bool> OnConnected;

 protected:
  using PlatformBase::PlatformBase;

  void UserDataUpdated(const BackendKeys& keys) { OnUserDataUpdated.Raise(keys); }
  // The two flags have the same type, so the compiler does not notice if they are swapped. A known
  // player whose progress was restored is reported as (serverUrl, false, true).
  void Connected(const std::string& serverUrl, bool isNewUser, bool isRestored) {
    OnConnected.Raise(serverUrl, isNewUser, isRestored);
  }
};

}  // namespace vantorel::sdk
