#include <gmock/gmock.h>

#include "desktop/appsflyer/desktop_appsflyer.h"
#include "desktop/google_cmp/desktop_ump.h"
#include "engine/io/preferences.h"
#include "sdk/core/app_tracking/app_tracking_manager.h"
#include "sdk/core/consent/data_collection_manager.h"
#include "sdk/core/user/user_utils.h"
#include "sdk/modules/appsflyer/appsflyer_app_tracking_platform.h"
#include "sdk/modules/google_cmp/google_cmp_platform.h"
#include "support/sdk/sdk_test.h"
#include "support/ui/ui_test.h"

namespace vantorel::sdk {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

// At every level: what the platform logs on the way must not change what it does.
class AppsflyerTest : public test::WithUi<test::SdkTest>, public testing::WithParamInterface<LogLevel> {
 protected:
  // The log level is set before the platform is installed, so it already applies when the first
  // launch begins.
  AppsflyerTest() {
    GetSettings().LogLevel = GetParam();
    Install<AppTrackingPlatformBase, AppsflyerAppTrackingPlatform>(ModuleType::AppTracking, "Appsflyer",
                                                                   *service, adRevenue);
  }

  // A new launch, with a stand-in that has these knobs.
  void Launch(const std::string& knobs = "{}") {
    Relaunch();
    const JsonReader section = JsonReader::FromText(R"({"Appsflyer": )" + knobs + "}", "settings.json");
    service.emplace(journal, desktop::AppsflyerKnobs::FromSettings({section}));
    links.clear();
    calls.Clear();
    CreateSdk();
    // The handler is added after the manager exists but before any step runs. Added after Step, it
    // would miss links delivered during startup.
    Tracking().OnDeepLinkReceived.Add([this](const Json& link) { links.push_back(link.dump()); });
    Step(10);
  }

  void TearDown() override {
    // Looks at the log while the fixture is still intact. An exception that was caught and merely
    // logged fails the test here.
    EXPECT_EQ(log.Count("Exception"), 0);
    WithUi::TearDown();
  }

  static AppTrackingManager& Tracking() { return *ZividiruvAVE::AppTracking(); }
  std::vector<std::string> Sent(const char* call = "sendEvent", const char* to = "appsflyer") const {
    std::vector<std::string> texts;
    for (const Json& args : calls.Args(to, call)) texts.push_back(args.dump());
    return texts;
  }

  std::optional<desktop::DesktopAppsflyer> service{std::in_place, journal};
  desktop::DesktopAppsflyerAdRevenue adRevenue{journal};
  desktop::DesktopUmp ump{journal};
  std::vector<std::string> links;
};

TEST_P(AppsflyerTest, StartsInOrderAndKeepsItsKeyOutOfTheJournal) {
  GetSettings().InviteLinkCustomDomains = {"go.example.com"};
  Launch();
  std::vector<std::string> order = calls.Calls("appsflyer");
  // Only the first six calls matter for the order. If there were fewer, resize would pad with
  // empty strings and the match would fail without reading out of range.
  order.resize(6);
  EXPECT_THAT(order, ElementsAre("setCustomerUserId", "initSDK", "setIsDebug", "setOneLinkCustomDomain",
                                 "startSDK", "setConsentData"));
  EXPECT_THAT(calls.Calls("appsflyer_ad_revenue"), ElementsAre("start", "setIsDebug"));
  EXPECT_THAT(Sent("setConsentData"), ElementsAre(R"([{"isUserSubjectToGDPR":false}])"));
  // The arguments of initSDK are journaled, so the developer key must be left out of them.
  EXPECT_THAT(Sent("initSDK")[0], testing::Not(testing::HasSubstr(GetSettings().SDKConfigs.AppsflyerDevKey)));
}

TEST_P(AppsflyerTest, WithoutAKeyItSendsNothing) {
  // Raises the quieter levels to Warning, as the expected message would otherwise be suppressed;
  // Info and Debug stay as they are.
  GetSettings().LogLevel = std::max(GetParam(), LogLevel::Warning);
  for (const auto& [key, name] :
       {std::pair(&SDKConfigs::AppsflyerAndroidAppID, "App Id"), {&SDKConfigs::AppsflyerDevKey, "Dev Key"}}) {
    (GetSettings().SDKConfigs.*key).clear();
    Launch();
    Tracking().TrackRewardedImpressionEvent();
    Tracking().TrackAdRevenueEvent("IronSource", 1, "", "", "", "");
    Tracking().TrackAudioAdRevenueEvent(AudioAdPlatform::Odeeo, 1, AudioAdFormat::Rewarded);
    EXPECT_TRUE(log.Contains(fmt::format("Appsflyer, Appsflyer {} not set canceling initialization.", name)));
    // The user id is set before the keys are checked, so it is the one call left. The three
    // reports made after the cancelled start leave no trace in either channel.
    EXPECT_THAT(calls.Calls("appsflyer"), ElementsAre("setCustomerUserId"));
    EXPECT_THAT(calls.Calls("appsflyer_ad_revenue"), IsEmpty());
  }
}

TEST_P(AppsflyerTest, IsToldOfThePanelsAnswerAndOfTheForms) {
  // Reads the latest consent message, since one is sent again after each answer. At least one must
  // exist, because back is taken unchecked.
  const auto told = [this] {
    const Json consent = calls.Args("appsflyer", "setConsentData").back()[0];
    return std::pair<bool, bool>(consent.at("hasConsentForDataUsage"),
                                 consent.at("hasConsentForAdsPersonalization"));
  };
  // The consent form is added before Launch, so that the SDK created there includes it.
  setup.modules.Bundle("consent").Add<CMPPlatformBase, GoogleCMPPlatform>("Form", ump);
  ump.knobs.Required = true;
  Preferences::SetInt("GDPRConsentStatus", 1);
  Launch();
  Tap("ConsentForm/doNotConsentButton");
  Step(5);
  EXPECT_EQ(told(), std::pair(false, false));

  ZividiruvAVE::GetDataCollectionManager()->ShowGDPRConsentPanel();
  Tap("PrivacyPolicyPanel/gdprPanelAcceptButton");
  Step(5);
  // Accepting in the panel flips only the data usage flag. Ads personalization keeps the refusal
  // given in the form, so the two answers are passed on separately.
  EXPECT_EQ(told(), std::pair(true, false));
}

// Eighteen reports yield sixteen events: the banner impression and the purchase send none through
// sendEvent. Counts become part of the name, so 5 interstitials give interstitial_count_5.
TEST_P(AppsflyerTest, SendsEachMilestoneUnderItsToken) {
  Launch();
  AppTrackingManager& t = Tracking();
  t.TrackInterstitialClickEvent();
  t.TrackInterstitialImpressionEvent();
  t.TrackInterstitialCountEvent(5);
  t.TrackInterstitialMissedOpportunityEvent();
  t.TrackRewardedImpressionEvent();
  t.TrackRewardedCountEvent(10);
  t.TrackRewardedMissedOpportunityEvent();
  t.TrackBannerImpressionEvent();
  t.TrackBannerCountEvent(15);
  t.TrackAppOpenImpressionEvent();
  t.TrackAppOpenCountEvent(1);
  t.TrackAppOpenMissedOpportunityEvent();
  t.TrackAppOpenClickEvent();
  t.TrackAudioRewardedImpressionEvent();
  t.TrackAudioSkippableImpressionEvent();
  t.TrackAudioMissedOpportunityEvent(AudioAdFormat::Rewarded);
  t.TrackAudioMissedOpportunityEvent(AudioAdFormat::Skippable);
  t.TrackPurchaseRevenueEvent("coins", "consumable", 1, "USD", "1");

  std::vector<std::string> names;
  for (const Json& args : calls.Args("appsflyer", "sendEvent")) {
    names.push_back(args[0]);
    EXPECT_EQ(args[1].dump(), R"({"af_quantity":"1"})");
  }
  EXPECT_THAT(names,
              ElementsAre("vt_inter_click", "vt_inter_imp", "interstitial_count_5", "vt_inter_miss_opp",
                          "vt_rew_imp", "rewarded_count_10", "vt_rew_miss_opp", "banner_count_15",
                          "vt_appopen_imp", "appopen_count_1", "vt_appopen_miss_opp", "vt_appopen_click",
                          "audio_rew_imp", "audio_skp_imp", "audio_rew_miss_opp", "audio_skp_miss_opp"));
}

TEST_P(AppsflyerTest, ReportsRevenueThroughBothChannelsOrNeither) {
  Launch();
  // An unknown mediation name throws before either channel is used. The exact matches below would
  // show any half-reported revenue.
  EXPECT_THROW(Tracking().TrackAdRevenueEvent("Other", 1, "", "", "", ""), std::invalid_argument);
  // The two channels format the same report differently. The event rounds 0.000124 to the text
  // "0.00012" and turns the network into bigad_net, dropping the tab and replacing the space; the
  // revenue call keeps the number in full and only lower-cases the name, tab included.
  Tracking().TrackAdRevenueEvent("IronSource", 0.000124, "Big\tAd Net", "unit-1", "Menu", "Rewarded");
  Tracking().TrackAudioAdRevenueEvent(AudioAdPlatform::AudioMob, 0.5, AudioAdFormat::Skippable);

  EXPECT_THAT(
      Sent(),
      ElementsAre(
          R"(["ad_revenue",{"af_currency":"USD","af_revenue":"0.00012","af_adrev_placement_id":"Menu",)"
          R"("ad_unit_id":"unit-1","af_adrev_network_name":"bigad_net",)"
          R"("af_adrev_mediated_network_name":"ironsource_sdk","af_adrev_ad_type":"rewarded"}])",
          R"(["audio_ad_revenue",{"af_currency":"USD","af_revenue":"0.50000",)"
          R"("audio_ad_rev_network_name":"AudioMob","audio_ad_rev_ad_type":"skippable"}])"));
  // Only the mediated ad appears here. Audio revenue goes out as an event alone.
  EXPECT_THAT(Sent("logAdRevenue", "appsflyer_ad_revenue"),
              ElementsAre(R"(["big\tad net","IronSource",0.000124,"USD",)"
                          R"({"ad_type":"Rewarded","ad_unit":"unit-1","placement":"menu"}])"));
}

TEST_P(AppsflyerTest, ConversionDataBecomeTheRecordAndAreDeliveredAgainOnRequest) {
  Launch(R"({"FailConversionData": true, "ConversionData": {"af_status": "ORGANIC", "campaign": null,
             "adset": "Spring", "adgroup_id": 42, "deep_link_value": "x"}})");
  service->knobs.FailConversionData = false;
  EXPECT_EQ(Tracking().GetAppTrackingConversionData(), std::nullopt);
  Step(2);
  // A null campaign stays absent, the number 42 becomes the text "42", and ORGANIC in capitals
  // still marks the install as organic.
  EXPECT_EQ(Tracking().GetAppTrackingConversionData(),
            (AppTrackingConversionData{Tracking().AppTrackingUserId(), "appsflyer", "", std::nullopt,
                                       "Spring", "42", true}));
  // The data contain a deep_link_value, but an organic install announces no link from it.
  EXPECT_THAT(links, IsEmpty());
}

TEST_P(AppsflyerTest, OnlyTheFirstLaunchOfAPaidInstallTakesItsLinkFromTheConversionData) {
  const char* knobs =
      R"({"ConversionData": {"campaign": "C", "deep_link_value": 7, "deep_link_sub10": "friend"}})";
  Launch(knobs);
  // Only the deep link fields are carried over, with their JSON types kept: 7 stays a number and
  // the campaign is left out.
  EXPECT_THAT(links, ElementsAre(R"({"is_deferred":false,"deep_link_value":7,"deep_link_sub10":"friend"})"));
  EXPECT_EQ(Tracking().ReferrerId(), "friend");
  EXPECT_FALSE(Tracking().IsDeferredDeepLink());
  // Identical data on the second launch announce nothing. Launch has emptied links, so the earlier
  // entry cannot hide a repeat.
  Launch(knobs);
  EXPECT_THAT(links, IsEmpty());
}

TEST_P(AppsflyerTest, ADeferredLinkOutranksTheConversionDataAndLaterLinksReplaceIt) {
  Launch(R"({"DeepLink": {"deep_link_sub10": "friend"}, "DeepLinkIsDeferred": true,
             "ConversionData": {"deep_link_sub10": "other"}})");
  EXPECT_EQ(Tracking().ReferrerId(), "friend");

  // Each case replaces the stored parameters, failures included. FOUND without parameters counts
  // as an error, and the page link keeps is_deferred true from the launch although it is opened
  // with false.
  const std::tuple<Json, DeepLinkStatus, const char*> later[] = {
      {{{"page", "store"}}, DeepLinkStatus::FOUND, R"({"page":"store","is_deferred":true})"},
      {nullptr, DeepLinkStatus::NOT_FOUND, R"({"deep_link_not_found":true})"},
      {nullptr, DeepLinkStatus::ERROR, R"({"deep_link_error":true})"},
      {nullptr, DeepLinkStatus::FOUND, R"({"deep_link_error":true})"},
  };
  for (const auto& [parameters, status, expected] : later) {
    service->OpenDeepLink(parameters, false, status);
    Step(2);
    EXPECT_EQ(Tracking().DeepLinkParams().dump(), expected);
  }
  // The launch's link and the page link are announced; the three failures change the stored
  // parameters silently.
  EXPECT_EQ(links.size(), 2u);
  // The referrer follows the latest parameters and is now empty, while the two flags below
  // remember that a deferred referrer link was found earlier.
  EXPECT_EQ(Tracking().ReferrerId(), "");
  EXPECT_TRUE(Tracking().IsFoundDeepLinkReferrer() && Tracking().IsDeferredDeepLink());
}

TEST_P(AppsflyerTest, AnInviteLinkCarriesTheUserAndEncodedParameters) {
  Launch();
  // No template has been set by the test yet, and the result is an empty link rather than an
  // error.
  EXPECT_EQ(Tracking().GenerateInviteLink("menu"), "");

  const std::string user = UserUtils::ConstantUserId();
  std::vector<std::string> announced;
  Tracking().OnInviteLinkGenerated.Add([&](auto&&... texts) { announced = {texts...}; });
  // A reference into the live settings, so each assignment takes effect at the next
  // GenerateInviteLink.
  std::string& linkTemplate = ZividiruvAVE::GetSettings()->InviteLinkTemplate;
  linkTemplate = "Go.Example.com/AbC";
  const std::string link =
      Tracking().GenerateInviteLink("menu", {{"z", "b c"}, {"deep_link_sub10", "x"}, {"a&", "="}});
  // The template gains a scheme and is lower-cased. The caller's own deep_link_sub10 is discarded
  // in favour of the user id, and the rest keep their order with keys and values both encoded:
  // "a&" with "=" gives a%26=%3D.
  EXPECT_EQ(link, "https://go.example.com/abc?deep_link_sub10=" + user + "&z=b%20c&a%26=%3D");
  EXPECT_THAT(announced, ElementsAre(link, user, "menu"));
  EXPECT_EQ(log.Contains("Don't use deep_link_sub10 parameter!"), GetParam() >= LogLevel::Error);

  linkTemplate = "HTTP://example.com";
  // An explicit http scheme is kept and not raised to https.
  EXPECT_EQ(Tracking().GenerateInviteLink("menu"), "http://example.com?deep_link_sub10=" + user);
}

// The prefix is empty, so a test's name ends in the level alone.
INSTANTIATE_TEST_SUITE_P(, AppsflyerTest,
                         testing::Values(LogLevel::None, LogLevel::Error, LogLevel::Warning, LogLevel::Info,
                                         LogLevel::Debug),
                         [](const auto& info) { return std::string(NameOf(info.param)); });

}  // namespace
}  // namespace vantorel::sdk
