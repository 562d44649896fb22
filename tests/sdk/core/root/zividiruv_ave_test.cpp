/*
 * Runs the whole SDK on dummy platforms and checks what its root does from creation to quitting:
 * start-up, refusal of a second root, values that carry over to the next launch, and the
 * translation of manager events into analytics calls. The dummies write their calls to the log, so
 * a test drives the static ZividiruvAVE interface and then compares the matching log lines.
 * Listeners and remote values set in one run are gone after a relaunch, while saved data and
 * preferences remain. Settings and preferences therefore have to be changed before the start that
 * should read them.
 */
#include "engine/io/files.h"
#include "sdk/core/ads/ad_manager.h"
#include "sdk/core/app_tracking/app_tracking_manager.h"
#include "sdk/core/app_tracking/app_tracking_manager_save.h"
#include "sdk/core/consent/data_collection_manager.h"
#include "sdk/core/native/native_controller.h"
#include "sdk/core/panels/admin_panel.h"
#include "sdk/core/remote_config/zividiruv_ave_remote_configs.h"
#include "sdk/core/root/dummy_calls.h"
#include "sdk/core/save/save_manager.h"
#include "sdk/core/time/time_manager.h"
#include "sdk/core/user/user_utils.h"
#include "support/ui/ui_test.h"

namespace vantorel::sdk {
namespace {

using namespace engine;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using ZividiruvAVETest = test::WithUi<DummyCallsTest>;

TEST_F(ZividiruvAVETest, AWholeRunOnDummiesLogsNoErrorAndLeavesNothingBehind) {
  int created = 0;
  ZividiruvAVE::OnManagersCreated.Add([&] {
    // Checked inside the listener because the managers must already exist when the event fires,
    // not merely once the start is over.
    EXPECT_TRUE(ZividiruvAVE::Ads() && ZividiruvAVE::HelpDesk() && ZividiruvAVE::Native());
    ++created;
  });
  StartSdk();
  FinishLoading();
  EXPECT_FALSE(ZividiruvAVE::GetAdminPanel()->Object().IsActive());
  EXPECT_EQ(ZividiruvAVE::GetSettings()->SelectedVantorelBackendServerName, "prod");
  EXPECT_TRUE(TimeManager::IsActivated());
  // Moved off its default so that the second run can show it is back at 30.
  ZividiruvAVERemoteConfigs::InterstitialCooldown = 1;

  Relaunch();
  EXPECT_FALSE(ZividiruvAVE::Instance() || ZividiruvAVE::Ads() || ZividiruvAVE::GetSettings());
  StartSdk();
  // Still 1 after a second start, so the listener on the static event did not outlive the
  // relaunch.
  EXPECT_EQ(created, 1);
  EXPECT_EQ(ZividiruvAVERemoteConfigs::InterstitialCooldown, 30);
  EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(ZividiruvAVETest, WithoutSettingsItSaysSoAndStaysInert) {
  setup.settings.reset();
  StartSdk();
  // There is no instance behind this call or the next ones. They have to return quietly, and the
  // exact list of log lines below proves that they add no message.
  runtime->SetInBackground(true);
  ZividiruvAVE::ShowInfoDialogPanel("nobody listens");
  EXPECT_FALSE(ZividiruvAVE::Instance() || ZividiruvAVE::Analytics() ||
               ZividiruvAVE::IsConnectedToInternet());
  EXPECT_THAT(log.Lines(), ElementsAre(HasSubstr("Could not find Marketing Settings file")));
}

TEST_F(ZividiruvAVETest, ASecondRootDestroysItselfAndLeavesTheFirstRunning) {
  const ZividiruvAVE& first = CreateSdk();
  // Held by a handle and not a reference, because this object destroys itself within the next
  // steps and the handle then tests false.
  const Handle<ZividiruvAVE> second = CreateSdk();
  Step(10);
  EXPECT_FALSE(second);
  EXPECT_EQ(ZividiruvAVE::Instance(), &first);
  EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("Can only have one Marketing SDK component")));
  // The count is exact, so one more start message from the second root would fail the test.
  EXPECT_EQ(log.Count("Started Marketing SDK initialization."), 14);
}

TEST_F(ZividiruvAVETest, ASecondLaunchFindsTheFirstOnesUserSessionAndCounters) {
  clock.SetUtcNow({2031, 2, 3, 4, 5, 6});
  // Has to precede the start, which records the version as the build number of the installation.
  GetSettings()._appVersion = 7;
  StartSdk();
  const std::string userId = UserUtils::UserId();
  EXPECT_THAT(DummyCalls({"SetCustomerUserId"}), ElementsAre("SetCustomerUserId(" + userId + ")"));
  EXPECT_TRUE(ZividiruvAVE::IsFirstSession());
  ZividiruvAVE::Ads()->SetRewardedCount(41);

  clock.Advance(TimeSpan::FromDays(3));
  // A newer version on the second launch shows that the installed build number stays at 7 and does
  // not follow the update.
  GetSettings()._appVersion = 8;
  RestartSdk();
  EXPECT_FALSE(ZividiruvAVE::IsFirstSession());
  EXPECT_EQ(UserUtils::UserId(), userId);
  // The time is packed as two digits each for year, month, day, hour and minute: 2031-02-03 04:05
  // becomes 31 02 03 04 05. The seconds are dropped here but kept by FirstSessionDateTime. The
  // value is above the largest signed 32-bit number, so it needs a wider type.
  EXPECT_EQ(ZividiruvAVE::FirstSessionTime(), 3102030405);
  EXPECT_EQ(ZividiruvAVE::FirstSessionDateTime(), DateTime(2031, 2, 3, 4, 5, 6));
  EXPECT_EQ(ZividiruvAVE::InstalledBuildNumber(), 7);
  EXPECT_EQ(ZividiruvAVE::Ads()->RewardedCount(), 41);

  // The files are searched after quitting, so that anything written on the way out is covered too.
  Quit();
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dataFolder.Path())) {
    if (!entry.is_regular_file()) continue;
    const std::string bytes = ReadFile(entry.path()).value();
    // Neither a stored value nor a field name may be readable in the files, so both the user id
    // and a counter's name are looked for.
    EXPECT_EQ(bytes.find(userId), std::string::npos) << entry;
    EXPECT_EQ(bytes.find("RewardedCount"), std::string::npos) << entry;
  }
}

TEST_F(ZividiruvAVETest, AnInstallFromAnOlderVersionKeepsItsFirstSession) {
  const DateTime then(2020, 1, 2, 3, 4, 5);
  // Plain preference keys are the form in which the earlier data is found. They must be in place
  // before the start, which takes them over.
  Preferences::SetInt("ZividiruvAVE_AnalyticsFirstSessionFlag", 1);
  Preferences::SetString("ZividiruvAVE_FirstSessionDateTime", std::to_string(then.Ticks()));
  Preferences::SetString("ZividiruvAVE_FirstSessionTime", "2001020304");
  StartSdk();
  EXPECT_FALSE(ZividiruvAVE::IsFirstSession());
  EXPECT_EQ(ZividiruvAVE::FirstSessionDateTime(), then);
  EXPECT_EQ(ZividiruvAVE::FirstSessionTime(), 2001020304);
  // No build number was stored with the old data, and -1 says that it is unknown; the present
  // version is not used in its place.
  EXPECT_EQ(ZividiruvAVE::InstalledBuildNumber(), -1);
}

TEST_F(ZividiruvAVETest, TheExperimentIsReportedInTheFirstSessionAndWhenItChanges) {
  // Each entry pairs an experiment with whether that launch reports it. The first launch reports,
  // its repeat is silent, the change to blue reports, and the repeat of blue is silent again.
  const std::pair<std::string, bool> launches[] = {{"", true}, {"", false}, {"blue", true}, {"blue", false}};
  for (const auto& [experiment, reported] : launches) {
    RestartSdk();
    // Drops the calls made while starting, so that the comparison covers the end of loading alone.
    log.Clear();
    // Set before loading finishes, because that is the moment at which the experiment is read and
    // reported.
    ZividiruvAVERemoteConfigs::ExperimentID = experiment;
    FinishLoading();
    std::vector<std::string> expected{
        "LogGenericEventWithValue(RemoteConfig_Fetched, 0, [(IsInLoading, True)])"};
    if (reported) {
      expected.push_back("LogGenericEvent(Experiment_" + experiment + ")");
      expected.push_back("SetUserProperty(ExperimentID, " + experiment + ")");
    }
    EXPECT_EQ(DummyCalls({"LogGeneric", "SetUserProperty"}), expected);
  }
}

TEST_F(ZividiruvAVETest, ConsentEventsBecomeAnalyticsEvents) {
  StartSdk();
  log.Clear();
  DataCollectionManager& consent = *ZividiruvAVE::GetDataCollectionManager();
  consent.OnGDPRConsentPanelShown.Raise(GDPRConsentRequirmentReason::UserInGameRequest);
  // Closing with a refusal produces no analytics event; the acceptance on the next line is what
  // gives UserAcceptedConsent.
  consent.OnConsentPanelClosed.Raise(false);
  consent.OnConsentPanelClosed.Raise(true);
  consent.OnATTDialogResult.Raise(ATTStatus::Denied);
  // A form that does not apply leaves the data sharable even though no consent was given. Without
  // a screen name the GameScreen parameter is left out; the next call covers both opposites.
  consent.OnCMPConsentResultChanged.Raise({false, false}, "");
  consent.OnCMPConsentResultChanged.Raise({true, false}, "Menu");
  EXPECT_THAT(
      DummyCalls({"Log"}),
      ElementsAre(
          "LogGenericEventWithParams(ConsentPanelShown, [(ConsentRequirmentReason, UserInGameRequest)])",
          "LogGenericEvent(UserAcceptedConsent)",
          "LogGenericEventWithParams(ATTDialogResult, [(Status, Denied)])",
          "LogGenericEventWithParams(CMPConsentResult, [(Applicable, False), (ConsentGiven, False), "
          "(DataSharable, True)])",
          "LogGenericEventWithParams(CMPConsentResult, [(Applicable, True), (ConsentGiven, False), "
          "(DataSharable, False), (GameScreen, Menu)])"));
}

TEST_F(ZividiruvAVETest, TheConversionValueBecomesUserProperties) {
  StartSdk();
  // The listener takes its numbers from the saved record and not from the event, which carries no
  // arguments, so the record must be filled before the event is raised. The value 6.7 is reported
  // rounded, as 7.
  Saved<AppTrackingManagerSave>() = {
      .ConversionValue = 6.7f, .ShownBannerCount = 1, .ShownInterstitialCount = 2, .ShownRewardedCount = 3};
  log.Clear();
  ZividiruvAVE::AppTracking()->OnConversionValueUpdated.Raise();
  EXPECT_THAT(
      DummyCalls({"SetUserProperty"}),
      ElementsAre("SetUserProperty(ConversionValue, 7)", "SetUserProperty(ConversionBannerCount, 1)",
                  "SetUserProperty(ConversionInterCount, 2)", "SetUserProperty(ConversionRewardedCount, 3)"));
}

TEST_F(ZividiruvAVETest, ListenersHearOfTheBackgroundBeforeTheManagersAndOfTheNetworkAfterThem) {
  StartSdk();
  ZividiruvAVE::OnApplicationPreFocus.Add([](bool hasFocus) { SDKLog::DummyCall("OnPreFocus", hasFocus); });
  ZividiruvAVE::OnApplicationPrePause.Add([](bool pause) { SDKLog::DummyCall("OnPrePause", pause); });
  ZividiruvAVE::OnNetworkReachabilityChanged.Add(
      [](auto, auto now) { SDKLog::DummyCall("OnNetworkTold", now); });
  log.Clear();
  runtime->SetInBackground(true);
  std::vector<std::string> heard = DummyCalls({"OnPre", "OnApplication"});
  // Several dummies may log the same call one after another. Collapsing equal neighbours leaves
  // the order of the four stages, which is what is under test.
  heard.erase(std::unique(heard.begin(), heard.end()), heard.end());
  EXPECT_THAT(heard, ElementsAre("OnPreFocus(False)", "OnApplicationFocus(False)", "OnPrePause(True)",
                                 "OnApplicationPause(True)"));

  // Back to the foreground first, so that the network change is met by a running game.
  runtime->SetInBackground(false);
  Network::SetReachability(NetworkReachability::NotReachable);
  // A change of network reaches the SDK only as game time passes, hence the wait before looking at
  // the log.
  Wait(1.1);
  const std::vector<std::string> told = DummyCalls({"OnNetwork"});
  // More than one line means that a manager was told besides the test's listener, so the listener
  // being last shows the order. It also keeps back() from being called on an empty vector.
  ASSERT_GT(told.size(), 1u);
  EXPECT_EQ(told.back(), "OnNetworkTold(NotReachable)");
  EXPECT_FALSE(ZividiruvAVE::IsConnectedToInternet());
}

TEST_F(ZividiruvAVETest, AManagersMessageShowsAsAToast) {
  StartSdk();
  ZividiruvAVE::Ads()->ShowUserMessage("No ad just now");
  // The toast needs some frames to appear before its text can be found.
  Wait(0.5);
  EXPECT_THAT(ShownTexts(), Contains("No ad just now"));
}

// Showing the dialog takes two steps, a request and then a launch. A failed request must prevent
// the launch, while a failed launch has by then been attempted once; in both cases one error is
// logged.
TEST_F(ZividiruvAVETest, TheRatingDialogAnnouncesItsPauseAndStopsAtTheStepThatFails) {
  struct Case {
    std::string requestError, launchError, loggedError;
    size_t launches;
  };
  StartSdk();
  for (const Case& each :
       {Case{"", "", "", 1}, Case{"NoStore", "", "request review flow with error : NoStore", 0},
        Case{"", "Internal", "launch review flow with error : Internal", 1}}) {
    phone.facts.ReviewRequestError = each.requestError;
    phone.facts.ReviewLaunchError = each.launchError;
    log.Clear();
    // The recorded calls would otherwise add up over the cases and spoil the launch counts.
    calls.Clear();
    ZividiruvAVE::Native()->ShowRateUsPopup();
    Wait(1);
    // Expected in all three cases, so the pause is announced even when the request for the dialog
    // fails.
    EXPECT_TRUE(log.Contains("Pause reason provided by NativeController"));
    EXPECT_EQ(calls.Args("review", "LaunchReviewFlow").size(), each.launches);
    // Pins the number of errors to none or one, since the text search below can tell only that a
    // message is present.
    EXPECT_EQ(log.Errors().size(), each.loggedError.empty() ? 0u : 1u);
    EXPECT_TRUE(log.Contains(each.loggedError));
  }
}

}  // namespace
}  // namespace vantorel::sdk
