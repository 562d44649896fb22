#include <gmock/gmock.h>

#include "desktop/firebase/desktop_firebase.h"
#include "desktop/firebase/desktop_remote_config.h"
#include "engine/io/data_folder.h"
#include "engine/io/files.h"
#include "engine/io/network.h"
#include "sdk/core/remote_config/remote_config_manager.h"
#include "sdk/modules/firebase_remote_config/ab_remote_configs.h"
#include "sdk/modules/firebase_remote_config/firebase_remote_config_platform.h"
#include "support/sdk/sdk_test.h"

namespace vantorel::sdk {
namespace {

using namespace engine;
using testing::ElementsAre;

struct TestKeys {
  static inline bool Flag = false;
  static inline int Count = 3;
  static inline int64_t Big = 1;
  static inline float Seconds = 15;
  static inline double Ratio = 0.25;
  static inline std::string Name = "voro";
  static inline LogLevel Level = LogLevel::Error;
  static inline std::vector<int> Counts{1, 2};
  static const RemoteConfigClass Keys;
};

const RemoteConfigClass TestKeys::Keys{
    {"Flag", Flag},   {"Count", Count, [](int count) { return count >= 0; }},
    {"Big", Big},     {"Seconds", Seconds},
    {"Ratio", Ratio}, {"Name", Name},
    {"Level", Level}, {"Counts", Counts},
};

class FirebaseRemoteConfigTest : public test::SdkTest {
 protected:
  FirebaseRemoteConfigTest() {
    setup.remoteConfigClasses = {&TestKeys::Keys, &ABRemoteConfigs::Keys};
    Install<RemoteConfigPlatformBase, FirebaseRemoteConfigPlatform>(ModuleType::RemoteConfig, "RemoteConfig",
                                                                    firebase, remoteConfig);
  }

  void Serve(std::string_view keys) { remoteConfig.Serve(Json::parse(keys)); }
  static RemoteConfigManager& Manager() { return *ZividiruvAVE::RemoteConfig(); }

  desktop::DesktopFirebase firebase{journal};
  desktop::DesktopRemoteConfig remoteConfig{journal, firebase.knobs};
};

TEST_F(FirebaseRemoteConfigTest, AFetchWhileLoadingSetsTheKeysAndAValueOfTheWrongFormOnlyItsOwn) {
  Serve(R"({"Flag": true, "Count": "seven", "Big": 12345678901, "Seconds": "0,5", "Ratio": "0.5",
            "Name": "vela", "Level": 4, "Counts": "4_5_6"})");
  StartSdk();
  FinishLoading();
  EXPECT_TRUE(TestKeys::Flag);
  EXPECT_EQ(TestKeys::Count, 3);
  EXPECT_EQ(TestKeys::Big, 12345678901);
  EXPECT_EQ(TestKeys::Seconds, 15);
  EXPECT_EQ(TestKeys::Ratio, 0.5);
  EXPECT_EQ(TestKeys::Name, "vela");
  EXPECT_EQ(TestKeys::Level, LogLevel::Info);
  EXPECT_THAT(TestKeys::Counts, ElementsAre(4, 5, 6));
  EXPECT_TRUE(
      log.Contains("\"Count value is not valid which coming from Firebase. Value : seven, Exception : "));
  EXPECT_TRUE(log.Contains("\"Seconds value is not valid which coming from Firebase. Value : 0,5"));
  EXPECT_EQ(log.Count("value is not valid which coming from Firebase"), 2);
}

TEST_F(FirebaseRemoteConfigTest, TakesEnumerationsByNumberOrNameAndTurnsAwayWhatTheKeyCannotHold) {
  const std::pair<const char*, std::optional<LogLevel>> levels[] = {
      {"8", LogLevel::Debug}, {"\"Warning\"", LogLevel::Warning}, {"\"Loud\"", std::nullopt}};
  for (const auto& [served, expected] : levels) {
    Relaunch();
    std::filesystem::remove(DataFolder::Path() / "firebase_remote_config.json");
    log.Clear();
    Serve(fmt::format(R"({{"Level": {}, "Count": -1, "Big": "1.5"}})", served));
    StartSdk();
    FinishLoading();
    EXPECT_EQ(TestKeys::Level, expected.value_or(LogLevel::Error)) << served;
    EXPECT_EQ(TestKeys::Count, 3);
    EXPECT_EQ(TestKeys::Big, 1);
    EXPECT_EQ(log.Count("value is not valid which coming from Firebase"), expected ? 2 : 3) << served;
  }
}

TEST_F(FirebaseRemoteConfigTest, AFetchThatEndsAfterLoadingTakesEffectAtTheNextLaunch) {
  GetSettings().LogLevel = LogLevel::Warning;
  firebase.knobs.FetchSeconds = 30;
  Serve(R"({"Name": "later"})");
  StartSdk();
  ASSERT_TRUE(Manager().IsInitialized());
  Manager().SetLoadingCompleted();
  ASSERT_TRUE(StepUntil([] { return Manager().IsRemoteFetched(); }));
  EXPECT_EQ(TestKeys::Name, "voro");
  EXPECT_TRUE(log.Contains("Canceling fetch result due to already completed loading screen."));

  // Activated and kept: the next launch starts with it, before its own fetch has ended.
  Serve("{}");
  RestartSdk();
  ASSERT_TRUE(Manager().IsInitialized());
  EXPECT_FALSE(Manager().IsRemoteFetched());
  EXPECT_EQ(TestKeys::Name, "later");
  EXPECT_TRUE(ReadFile(DataFolder::Path() / "firebase_remote_config.json")->find("later") !=
              std::string::npos);
}

TEST_F(FirebaseRemoteConfigTest, AFailedFetchIsStillReportedAndLeavesTheDefaults) {
  const std::pair<std::function<void()>, const char*> failures[] = {
      {[] { Network::SetReachability(NetworkReachability::NotReachable); },
       "Firebase, fetch failed for unknown reason!"},
      {[this] { firebase.knobs.ThrottleFetch = true; }, "Firebase, fetch throttled until "},
  };
  for (const auto& [fail, line] : failures) {
    Relaunch();
    Serve(R"({"Name": "never"})");
    fail();
    std::vector<bool> reports;
    CreateSdk();
    Manager().OnRemoteFetched.Add([&](bool isInLoading, float) { reports.push_back(isInLoading); });
    Step(10);
    FinishLoading();
    EXPECT_THAT(reports, ElementsAre(true));
    EXPECT_EQ(TestKeys::Name, "voro");
    EXPECT_TRUE(log.Contains("Firebase, fetch encountered an error."));
    EXPECT_TRUE(log.Contains(line));
    log.Clear();
    Network::SetReachability(NetworkReachability::LocalAreaNetwork);
    firebase.knobs.ThrottleFetch = false;
  }
}

TEST_F(FirebaseRemoteConfigTest, WithoutFirebaseItNeverBecomesReady) {
  firebase.knobs.FailDependencies = true;
  Serve(R"({"Name": "never"})");
  StartSdk();
  Wait(30);
  EXPECT_FALSE(Manager().IsInitialized());
  EXPECT_FALSE(Manager().IsRemoteFetched());
  EXPECT_EQ(TestKeys::Name, "voro");
  log.Clear();
}

TEST_F(FirebaseRemoteConfigTest, ListsEachValidABTestAndSkipsTheOthers) {
  Serve(R"({"ABTestConfig3": {"is_for_new_user": true, "test_id": 12, "test_name": "t", "test_variant": "b"},
            "ABTestConfig5": {"test_id": 13}, "ABTestConfig7": "{not json"})");
  StartSdk();
  FinishLoading();
  EXPECT_THAT(Manager().UserAbConfigDataList(), ElementsAre(UserABConfigData{.remoteConfigSource = "Firebase",
                                                                             .isForNewUser = true,
                                                                             .testId = 12,
                                                                             .testName = "t",
                                                                             .testVariant = "b"}));
  EXPECT_TRUE(log.Contains(
      R"(Given ABTestConfig json is not valid. Please check your configuration! -> ABTestConfig5-{"test_id":13})"));
  EXPECT_TRUE(log.Contains("-> ABTestConfig7-{not json"));
  log.Clear();
}

}  // namespace
}  // namespace vantorel::sdk
