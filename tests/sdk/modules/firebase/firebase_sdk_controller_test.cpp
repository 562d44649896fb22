/*
 * Checks how the shared Firebase start is joined, blocked and reset, and how the crash platform
 * depends on it. The first fixture calls the static controller directly and records which callers
 * continue, while the second goes through the SDK's crash manager. Start only begins the
 * asynchronous work, so tests step before expecting a callback. Status, ids and log level live in
 * the static controller, which is why a relaunch has to clear them.
 */
#include "sdk/modules/firebase_core/firebase_sdk_controller.h"

#include <gmock/gmock.h>

#include "desktop/firebase/desktop_crashlytics.h"
#include "desktop/firebase/desktop_firebase.h"
#include "sdk/core/crash/crash_monitoring_manager.h"
#include "sdk/core/log/sdk_log.h"
#include "sdk/modules/firebase_crashlytics/firebase_crash_monitoring_platform.h"
#include "support/sdk/sdk_test.h"

namespace vantorel::sdk {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class FirebaseSDKControllerTest : public test::SdkTest {
 protected:
  struct Root : Component {};

  // Lets informational messages through, because the installations id is looked for in the log.
  FirebaseSDKControllerTest() { SDKLog::SetLogLevel(LogLevel::Info, true); }

  // Takes whatever settings holds at the time of the call. The number is recorded only when the
  // controller lets that caller continue.
  void Start(bool dataSharable, int number) {
    FirebaseSDKController::Initialize(firebase, *root, dataSharable, settings,
                                      [this, number] { called.push_back(number); });
  }

  desktop::DesktopFirebase firebase{journal};
  Settings settings;
  Root* root = &Spawn<Root>();
  std::vector<int> called;
};

TEST_F(FirebaseSDKControllerTest, CallersShareOneStartAndOnlyTheFirstConsentCounts) {
  Start(false, 1);
  // The second caller joins the running start with the opposite consent. The single [false]
  // expected below shows that its true is not applied.
  Start(true, 2);
  EXPECT_EQ(FirebaseSDKController::Status(), InitializeStatus::InitializeWorking);
  EXPECT_THAT(called, IsEmpty());
  Step(3);
  EXPECT_TRUE(FirebaseSDKController::IsInitialized());
  EXPECT_THAT(called, ElementsAre(1, 2));
  EXPECT_THAT(calls.Calls("firebase"),
              ElementsAre("SetLogLevel", "CheckAndFixDependenciesAsync", "GetIdAsync", "GetTokenAsync"));
  EXPECT_THAT(calls.Args("firebase_analytics", "SetAnalyticsCollectionEnabled"),
              ElementsAre(Json::parse("[false]")));

  // A later caller goes on at once.
  Start(true, 3);
  // No step lies between the call and this check, so the callback must have run inside Start.
  EXPECT_THAT(called, ElementsAre(1, 2, 3));
  ASSERT_TRUE(FirebaseSDKController::InstallationsId());
  ASSERT_TRUE(FirebaseSDKController::InstallationsToken());
  EXPECT_TRUE(log.Contains("Firebase Installations Id : " + *FirebaseSDKController::InstallationsId()));
  // The id may be logged but the token must not appear in any line.
  EXPECT_THAT(log.Lines(), Not(testing::Contains(HasSubstr(*FirebaseSDKController::InstallationsToken()))));
}

TEST_F(FirebaseSDKControllerTest, MissingDependenciesKeepEveryCallerWaiting) {
  firebase.knobs.FailDependencies = true;
  Start(true, 1);
  Step(3);
  // A new caller neither triggers another dependency check nor gets a failure. The status stays
  // InitializeWorking and both callers remain unanswered.
  Start(true, 2);
  Step(3);
  EXPECT_THAT(called, IsEmpty());
  EXPECT_EQ(FirebaseSDKController::Status(), InitializeStatus::InitializeWorking);
  EXPECT_TRUE(log.Contains("Could not resolve all Firebase dependencies: UnavailableMissing"));
  EXPECT_THAT(calls.Calls("firebase"), ElementsAre("SetLogLevel", "CheckAndFixDependenciesAsync"));
}

TEST_F(FirebaseSDKControllerTest, TheNextLaunchStartsAfresh) {
  Start(true, 1);
  // Interrupts the first start before a single step has run, leaving a caller pending at the
  // moment the state is reset.
  Relaunch();
  EXPECT_EQ(FirebaseSDKController::Status(), InitializeStatus::None);
  // The new launch needs a root component of its own, since Start dereferences this pointer.
  root = &Spawn<Root>();
  Start(true, 2);
  Step(3);
  // The first launch's start never finished, and its caller has gone with it.
  EXPECT_THAT(called, ElementsAre(2));
  // Two checks, one for each launch, show that the second start did not attach itself to the
  // abandoned one.
  EXPECT_THAT(calls.Args("firebase", "CheckAndFixDependenciesAsync"), testing::SizeIs(2));
}

TEST_F(FirebaseSDKControllerTest, TakesFirebasesLevelFromTheLatestSettings) {
  // None has no counterpart and maps to Error, as does the value cast from 3, so an unmatched
  // level falls back to Error.
  const std::pair<LogLevel, FirebaseLogLevel> cases[] = {
      {LogLevel::None, FirebaseLogLevel::Error},      {LogLevel::Error, FirebaseLogLevel::Error},
      {LogLevel::Warning, FirebaseLogLevel::Warning}, {LogLevel::Info, FirebaseLogLevel::Info},
      {LogLevel::Debug, FirebaseLogLevel::Debug},     {static_cast<LogLevel>(3), FirebaseLogLevel::Error},
  };
  for (const auto& [level, expected] : cases) {
    settings.LogLevel = level;
    // No step runs between the cases, so the level is taken over on each call even while the first
    // start is still working.
    Start(true, 0);
    EXPECT_EQ(FirebaseSDKController::GetFirebaseLogLevel(), expected) << NameOf(level);
  }
}

class FirebaseCrashTest : public test::SdkTest {
 protected:
  FirebaseCrashTest() {
    Install<CrashMonitoringPlatformBase, FirebaseCrashMonitoringPlatform>(
        ModuleType::CrashMonitoring, "Crashlytics", firebase, crashlytics);
  }

  desktop::DesktopFirebase firebase{journal};
  desktop::DesktopCrashlytics crashlytics{journal};
};

TEST_F(FirebaseCrashTest, PassesEachCallStraightOnAndIsReadyOnceFirebaseIs) {
  CreateSdk();
  CrashMonitoringManager& crashes = *ZividiruvAVE::CrashMonitoring();
  EXPECT_FALSE(crashes.GetPlatformInitializeStatus(0));
  // Sent while the platform is not ready. It is expected in the journal exactly once, so the
  // message is neither lost nor repeated when Firebase finishes starting.
  crashes.SetCustomLog("before the start");
  Step(10);
  EXPECT_TRUE(crashes.GetPlatformInitializeStatus(0));
  crashes.LogCustomException(std::runtime_error("lost the save"));
  crashes.SetCustomKey("Level", "3");
  EXPECT_THAT(calls.Args("firebase_crashlytics", "Log"), ElementsAre(Json::parse(R"(["before the start"])")));
  EXPECT_THAT(calls.Args("firebase_crashlytics", "LogException").at(0)[1], "lost the save");
  // Startup sets keys of its own, StoreName among them, so this looks for one entry; the test's
  // own key is read from the end of the list.
  EXPECT_THAT(calls.Args("firebase_crashlytics", "SetCustomKey"),
              testing::Contains(Json::parse(R"(["StoreName", "Unknown"])")));
  EXPECT_THAT(calls.Args("firebase_crashlytics", "SetCustomKey").back(), Json::parse(R"(["Level", "3"])"));
}

}  // namespace
}  // namespace vantorel::sdk
