#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "sdk/core/common/platform_base.h"
#include "sdk/core/remote_config/remote_key.h"

namespace vantorel::sdk {

// One A/B test that the user takes part in.
struct UserABConfigData {
  std::string remoteConfigSource;
  bool isForNewUser = false;
  int64_t testId = 0;
  std::string testName;
  std::string testVariant;
  std::string abConfigVersion;
  bool isAbExclusive = false;

  bool operator==(const UserABConfigData&) const = default;
};

// A remote-configuration service. It registers the keys' defaults, writes what it fetches into the keys
// until loading is completed and never after, and reports that it has fetched whatever the outcome.
class RemoteConfigPlatformBase : public PlatformBase {
 public:
  using Fields = std::vector<const RemoteKey*>;
  // The forms in which a service holds a default.
  using DefaultValue = std::variant<int64_t, double, std::string>;
  using DefaultValues = std::vector<std::pair<std::string, DefaultValue>>;

  static constexpr char ArraySeparatorChar = '_';

  virtual std::string PlatformID() const = 0;
  virtual void SetUserProperties(bool /*isFirstSession*/, int64_t /*firstSessionTime*/,
                                 const std::string& /*lastExperimentId*/) {}
  virtual void Initialize(UnifiedConsentStatus status) = 0;
  virtual void DataSharableChanged(UnifiedConsentStatus status) = 0;
  virtual void OnNetworkReachabilityChanged(engine::NetworkReachability before,
                                            engine::NetworkReachability now) = 0;
  virtual void OnDestroy() {}

  bool IsRemoteFetched() const { return _isRemoteFetched; }
  bool IsLoadingCompleted() const { return _isLoadingCompleted; }
  void SetLoadingCompleted() { _isLoadingCompleted = true; }

  // The keys' current values. A boolean is 0 or 1, a float or an array is text. Of two keys with one name
  // the first counts, and an error is logged.
  static DefaultValues GetDefaultValuesDictionary(const Fields& fields);
  // The elements joined by the separator; empty for a key that is not an array.
  static std::string GetArrayDefaultData(const RemoteKey& field);
  // The reverse. Throws std::invalid_argument when a part does not parse, or the key is not an array.
  static RemoteValue ParseArrayData(std::string_view text, const RemoteKey& field);

  std::vector<UserABConfigData> UserAbConfigDataList;

  // Whether the game was still loading, and the seconds since the platform was created.
  engine::Event<bool, float> OnRemoteFetched;
  engine::Event<> OnUserABDataUpdated;

 protected:
  explicit RemoteConfigPlatformBase(SdkContext& context);

  // The keys of every remote-configuration class.
  const Fields& PublicStaticFieldInfos() const { return _fields; }

  void RemoteFetched();
  void UserABDataUpdated() { OnUserABDataUpdated.Raise(); }

 private:
  Fields _fields;
  double _appOpenTime;
  bool _isRemoteFetched = false;
  bool _isLoadingCompleted = false;
};

}  // namespace vantorel::sdk
