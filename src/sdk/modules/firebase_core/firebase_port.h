// What the Firebase adapters share of the Firebase SDK: the app's start, its log, the analytics collection
// switch and the installation. Main thread only; each callback comes once, on a later frame.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "sdk/core/text/enum_names.h"

namespace vantorel::sdk {

enum class DependencyStatus {
  Available,
  UnavailableDisabled,
  UnavailableInvalid,
  UnavailableMissing,
  UnavailablePermission,
  UnavailableUpdateRequired,
  UnavailableUpdating,
  UnavailableOther,
};
VANTOREL_ENUM_NAMES(DependencyStatus, Available, UnavailableDisabled, UnavailableInvalid, UnavailableMissing,
                    UnavailablePermission, UnavailableUpdateRequired, UnavailableUpdating, UnavailableOther)

enum class FirebaseLogLevel { Verbose, Debug, Info, Warning, Error, Assert };
VANTOREL_ENUM_NAMES(FirebaseLogLevel, Verbose, Debug, Info, Warning, Error, Assert)

// How one of Firebase's tasks ended.
struct TaskOutcome {
  struct Error {
    std::string message;
    // Firebase's own name for the error; empty for an error of another kind.
    std::string firebaseErrorName;
  };

  bool IsFaulted() const { return !errors.empty(); }
  bool IsCompletedSuccessfully() const { return !isCanceled && !IsFaulted(); }

  bool isCanceled = false;
  // Those of a faulted task, flattened.
  std::vector<Error> errors;
};

class FirebasePort {
 public:
  // Null when the task failed.
  using TextCallback = std::function<void(const std::optional<std::string>&)>;

  virtual ~FirebasePort() = default;

  virtual void SetLogLevel(FirebaseLogLevel level) = 0;
  virtual void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> onChecked) = 0;
  // Firebase Analytics' switch, which the other services also turn.
  virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;

  virtual void GetIdAsync(TextCallback onId) = 0;
  // A secret: keep it out of the log.
  virtual void GetTokenAsync(bool forceRefresh, TextCallback onToken) = 0;
};

}  // namespace vantorel::sdk
