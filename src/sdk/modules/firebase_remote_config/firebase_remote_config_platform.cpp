/*
 * Fills the game's remote keys from Firebase and keeps the list of A/B tests in step with them.
 * Control runs through callbacks: Firebase starts, the defaults are registered, held values are
 * written, a fetch begins, and its result may be activated and written again. Each callback holds
 * a handle to the platform and does nothing once that is gone. Text is converted by the type a key
 * already holds, and a bad value costs only its own key. Completed loading stops further writes to
 * the keys, but not the activation of a fetch.
 */
#include "sdk/modules/firebase_remote_config/firebase_remote_config_platform.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/strings.h"
#include "sdk/core/log/sdk_log.h"
#include "sdk/core/panels/admin_panel.h"
#include "sdk/core/zividiruv_ave.h"
#include "sdk/modules/firebase_core/firebase_sdk_controller.h"
#include "sdk/modules/firebase_remote_config/ab_remote_configs.h"

namespace vantorel::sdk {

using namespace engine;

namespace {

// Must match the numbered names in ABRemoteConfigs::Keys, because UpdateUserAbConfigs looks up
// each number from 1 to this one.
constexpr int ABTestConfigCount = 10;

template <class T>
constexpr bool IsArray = false;
// Matches a vector of any element type, so Convert needs a single branch for all array keys.
template <class Element>
constexpr bool IsArray<std::vector<Element>> = true;

template <class Number>
Number Parsed(const std::string& text, std::optional<Number> number) {
  if (!number) throw std::invalid_argument(fmt::format("\"{}\" is not a number.", text));
  return *number;
}

// Throws instead of wrapping: 2147483647 passes, while 3000000000 ends in std::out_of_range and
// the key is reported as invalid.
int ToInt32(int64_t value) {
  if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
    throw std::out_of_range(fmt::format("{} does not fit in 32 bits.", value));
  return static_cast<int>(value);
}

// By the key's type. Throws when the value has another form.
RemoteValue Convert(const RemoteKey& key, const ConfigValue& value) {
  const std::string& text = value.StringValue;
  // The key's present value only selects the type to parse into; apart from the names of an
  // enumeration, its content is not used.
  return std::visit(
      [&]<class T>(const T& current) -> RemoteValue {
        if constexpr (IsArray<T>) {
          return RemoteConfigPlatformBase::ParseArrayData(text, key);
        } else if constexpr (std::is_same_v<T, bool>) {
          return value.BooleanValue();
        } else if constexpr (std::is_same_v<T, int>) {
          return ToInt32(value.LongValue());
        } else if constexpr (std::is_same_v<T, int64_t>) {
          return value.LongValue();
        } else if constexpr (std::is_same_v<T, float>) {
          return Parsed(text, ParseFloat(text));
        } else if constexpr (std::is_same_v<T, double>) {
          return value.DoubleValue();
        } else if constexpr (std::is_same_v<T, std::string>) {
          return text;
        } else {
          // A type newly added to the key's variant stops the build here until it gets a branch of
          // its own.
          static_assert(std::is_same_v<T, RemoteEnumValue>);
          // A number is tried first and is not looked up among the names; text that is no number
          // must be the name of a member.
          if (const auto number = ParseInt64(text)) return RemoteEnumValue{ToInt32(*number), current.names};
          if (const auto member = current.names->ValueOf(Trim(text)))
            return RemoteEnumValue{*member, current.names};
          throw std::invalid_argument(fmt::format("\"{}\" is no member of the enumeration.", text));
        }
      },
      key.Value());
}

void AddAdminLine(const std::string& title, const std::string& text) {
  if (AdminPanel* panel = ZividiruvAVE::GetAdminPanel()) panel->AddAdminPanelItemWithLineItem(title, text);
}

// Returns nothing for the JSON literal null, which the caller skips without an error. Text that is
// not JSON, a missing field or a field of the wrong type throws, so a test is either complete or
// rejected.
std::optional<UserABConfigData> ParseABTest(const std::string& text) {
  const std::optional<Json> test = ParseJson(text);
  if (!test) throw std::invalid_argument("not JSON");
  if (test->is_null()) return std::nullopt;
  return UserABConfigData{
      .remoteConfigSource = "Firebase",
      .isForNewUser = test->at("is_for_new_user").get<bool>(),
      .testId = test->at("test_id").get<int64_t>(),
      .testName = test->at("test_name").get<std::string>(),
      .testVariant = test->at("test_variant").get<std::string>(),
  };
}

}  // namespace

void FirebaseRemoteConfigPlatform::Initialize(UnifiedConsentStatus consentStatus) {
  FirebaseSDKController::Initialize(_firebase, MonoHandler(), consentStatus.dataSharable, GetSettings(),
                                    [self = Handle(this)] {
                                      if (self) self->FirebaseSDKPostInitialize();
                                    });
}

void FirebaseRemoteConfigPlatform::DataSharableChanged(UnifiedConsentStatus consentStatus) {
  _firebase.SetAnalyticsCollectionEnabled(consentStatus.dataSharable);
}

// Without any registered key there is nothing to configure, so this returns before
// InitializeFinished and before any fetch.
void FirebaseRemoteConfigPlatform::FirebaseSDKPostInitialize() {
  if (PublicStaticFieldInfos().empty()) {
    return SDKLog::Warning(
        "Could not find any class with RemoteConfigDefinitionClass attribute, stopping Firebase remote "
        "config "
        "initialization.");
  }
  _remoteConfig.SetDefaultsAsync(
      GetDefaultValuesDictionary(PublicStaticFieldInfos()), [self = Handle(this)](const TaskOutcome&) {
        if (!self) return;
        SDKLog::Info({"Firebase, remote config configured and ready.", "SetDefaults"});
        // Writes what Firebase already holds before asking the server, so the keys have usable
        // values while the fetch is under way.
        self->SetValues();
        self->FetchDataAsync();
        self->InitializeFinished();
        SDKLog::Info({"Firebase, remote config initialized.", "SetDefaults"});
      });
}

void FirebaseRemoteConfigPlatform::SetValues() {
  SDKLog::Info("Firebase, set values triggered.");
  // Keys are left as they are once loading has completed, so a late answer does not change values
  // under a running game.
  if (IsLoadingCompleted())
    return SDKLog::Info("Canceling set values due to already completed loading screen.");

  for (const RemoteKey* field : PublicStaticFieldInfos()) {
    const ConfigValue value = _remoteConfig.GetValue(field->Name());
    // The try block is inside the loop so that one unreadable or refused value is logged and the
    // remaining keys are still written.
    try {
      // Set returns false when it refuses a converted value; throwing here sends that case through
      // the same log line as a failed conversion.
      if (!field->Set(Convert(*field, value)))
        throw std::invalid_argument("the game cannot work with this value");
    } catch (const std::exception& failure) {
      SDKLog::Error("\"{} value is not valid which coming from Firebase. Value : {}, Exception : {}",
                    field->Name(), value.StringValue, failure.what());
    }
  }
  // Runs after the loop because it reads the tests from the keys themselves, not from Firebase.
  UpdateUserAbConfigs();
}

void FirebaseRemoteConfigPlatform::UpdateUserAbConfigs() {
  // The list is rebuilt from scratch, since SetValues can run twice: after the defaults and again
  // after activation.
  UserAbConfigDataList.clear();
  for (int i = 1; i <= ABTestConfigCount; ++i) {
    const std::string name = fmt::format("ABTestConfig{0}", i);
    const RemoteKey* field = ABRemoteConfigs::Keys.Find(name);
    const std::string text = std::get<std::string>(field->Value());
    if (text.empty()) continue;
    try {
      const std::optional<UserABConfigData> test = ParseABTest(text);
      if (!test) continue;
      UserAbConfigDataList.push_back(*test);
      AddAdminLine("AB Test Name: " + test->testName,
                   fmt::format("Test Id: {0} - Variant: {1}", test->testId, test->testVariant));
    } catch (const std::exception&) {
      SDKLog::Error("Given ABTestConfig json is not valid. Please check your configuration! -> {}-{}", name,
                    text);
    }
  }
  // Called after the whole list is built, even when it ended up empty.
  UserABDataUpdated();
}

void FirebaseRemoteConfigPlatform::DisplayData() {
  if (!IsLoadingCompleted()) SetValues();
}

void FirebaseRemoteConfigPlatform::FetchDataAsync() {
  SDKLog::Info("Firebase, fetching data...");
  // An expiration of 0 seconds makes whatever was fetched earlier count as too old, so the server
  // is asked every time.
  _remoteConfig.FetchAsync(0, [self = Handle(this)](const TaskOutcome& task) {
    if (self) self->FetchComplete(task);
  });
}

// The task's outcome is only logged. What happens next depends on the fetch status that Info
// reports, and each status leads to RemoteFetched.
void FirebaseRemoteConfigPlatform::FetchComplete(const TaskOutcome& task) {
  SDKLog::Info("Firebase, fetch completed.");
  if (IsLoadingCompleted()) {
    SDKLog::Warning("Canceling fetch result due to already completed loading screen.");
  } else if (task.isCanceled) {
    SDKLog::Warning("Firebase, fetch canceled.");
  } else if (task.IsFaulted()) {
    SDKLog::Error("Firebase, fetch encountered an error.");
    for (const TaskOutcome::Error& error : task.errors) SDKLog::Error("{}", error.message);
  } else {
    SDKLog::Info("Firebase, fetch completed successfully.");
  }

  const ConfigInfo info = _remoteConfig.Info();
  switch (info.LastFetchStatus) {
    case LastFetchStatus::Success:
      try {
        // The info is captured by value because the callback runs on a later frame, after this
        // method has returned.
        _remoteConfig.ActivateAsync([self = Handle(this), info](const TaskOutcome&) {
          if (!self) return;
          SDKLog::Info({"Firebase, remote data loaded and ready (last fetch time {}).", "FetchComplete"},
                       info.FetchTime);
          // The values are written before RemoteFetched, so whoever is told of the fetch finds the
          // keys updated if loading was still going on.
          self->DisplayData();
          self->RemoteFetched();
        });
      } catch (const std::exception& failure) {
        // Reached only when the activation cannot start. The callback will not come then, so the
        // fetch has to be reported here.
        SDKLog::Error("Firebase, fetch succeed but activation failed! Exception : {}", failure.what());
        RemoteFetched();
      }
      return;
    case LastFetchStatus::Failure:
      if (info.LastFetchFailureReason == FetchFailureReason::Throttled) {
        SDKLog::Error("Firebase, fetch throttled until {}", info.ThrottledEndTime);
      } else if (info.LastFetchFailureReason == FetchFailureReason::Error) {
        SDKLog::Error("Firebase, fetch failed for unknown reason!");
      }
      return RemoteFetched();
    case LastFetchStatus::Pending:
      SDKLog::Warning("Firebase, latest fetch call still pending.");
      return RemoteFetched();
  }
}

}  // namespace vantorel::sdk
