// What the remote-configuration adapter uses of Firebase Remote Config. A value is what the service holds
// for a key: the activated one, else the default, else none. Main thread only; each callback comes once, on
// a later frame.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>

#include "engine/core/date_time.h"
#include "sdk/core/remote_config/remote_config_platform_base.h"
#include "sdk/modules/firebase_core/firebase_port.h"

namespace vantorel::sdk {

// A value as Firebase reads it. The readings throw std::invalid_argument for text of another form.
struct ConfigValue {
  bool BooleanValue() const;
  int64_t LongValue() const;
  double DoubleValue() const;

  std::string StringValue;
};

enum class LastFetchStatus { Success, Failure, Pending };
VANTOREL_ENUM_NAMES(LastFetchStatus, Success, Failure, Pending)

enum class FetchFailureReason { Invalid, Throttled, Error };
VANTOREL_ENUM_NAMES(FetchFailureReason, Invalid, Throttled, Error)

struct ConfigInfo {
  sdk::LastFetchStatus LastFetchStatus = sdk::LastFetchStatus::Failure;
  sdk::FetchFailureReason LastFetchFailureReason = sdk::FetchFailureReason::Invalid;
  // UTC.
  engine::DateTime FetchTime;
  engine::DateTime ThrottledEndTime;
};

class RemoteConfigPort {
 public:
  virtual ~RemoteConfigPort() = default;

  virtual void SetDefaultsAsync(const RemoteConfigPlatformBase::DefaultValues& defaults,
                                std::function<void(const TaskOutcome&)> onDone) = 0;
  virtual ConfigValue GetValue(const std::string& key) = 0;
  // Asks the server unless what was fetched last is younger than `cacheExpirationSeconds`.
  virtual void FetchAsync(double cacheExpirationSeconds, std::function<void(const TaskOutcome&)> onDone) = 0;
  // Makes what was fetched last the values. Throws std::runtime_error when it cannot start.
  virtual void ActivateAsync(std::function<void(const TaskOutcome&)> onDone) = 0;
  virtual ConfigInfo Info() = 0;
};

}  // namespace vantorel::sdk
