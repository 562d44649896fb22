#include <gmock/gmock.h>

#include "desktop/google_cmp/desktop_ump.h"
#include "engine/core/startup_error.h"
#include "sdk/core/analytics/analytics_manager.h"
#include "sdk/core/consent/data_collection_manager.h"
#include "sdk/modules/google_cmp/google_cmp_platform.h"
#include "sdk/modules/mobile_att/mobile_att_platform.h"
#include "sdk/modules/vantorel_gdpr/vantorel_gdpr_platform.h"
#include "support/http/loopback_server.h"
#include "support/sdk/sdk_test.h"
#include "support/ui/ui_test.h"

namespace vantorel::sdk {
namespace {

using namespace engine;
using testing::ElementsAre;

class ConsentModulesTest : public test::WithUi<test::SdkTest> {
 protected:
  // The body runs after ump has been constructed in place, so dereferencing the optional is valid
  // here.
  ConsentModulesTest() {
    setup.modules.Bundle("consent")
        .Add<GDPRPlatformBase, VantorelGDPRPlatform>("Lookup")
        .Add<ATTPlatformBase, MobileATTPlatform>("Tracking")
        .Add<CMPPlatformBase, GoogleCMPPlatform>("Form", *ump);
  }

  // A new launch, with a stand-in that has these knobs.
  void Launch(const std::string& knobs = "{}") {
    Relaunch();
    const JsonReader section = JsonReader::FromText(R"({"ConsentForm": )" + knobs + "}", "settings.json");
    ump.emplace(journal, desktop::UmpKnobs::FromSettings({section}));
    StartSdk();
    Wait(0.5);
  }

  static DataCollectionManager& Consent() { return *ZividiruvAVE::GetDataCollectionManager(); }
  // Reads the result from analytics rather than from the consent manager, so a check also proves
  // that the answer was passed on.
  static CMPConsentResult Announced() { return ZividiruvAVE::Analytics()->ConsentStatus().cmpConsentResult; }

  std::optional<desktop::DesktopUmp> ump{std::in_place, journal};
};

TEST_F(ConsentModulesTest, WhereNoFormIsRequiredNoneIsLoadedAndConsentIsGiven) {
  Launch();
  // The exact match shows that no form was loaded: the update and the status query are enough.
  EXPECT_THAT(calls.Calls("google_ump"), ElementsAre("Update", "ConsentStatus"));
  EXPECT_EQ(Announced(), (CMPConsentResult{false, true}));
  EXPECT_FALSE(Consent().IsPrivacyOptionsRequired());

  // Debug level on iOS makes the update request carry a forced geography and the phone's
  // advertising id as test device.
  GetSettings().LogLevel = LogLevel::Debug;
  phone.facts.Platform = RuntimePlatform::IOS;
  Launch();
  EXPECT_EQ(calls.Args("google_ump", "Update").back()[0],
            (Json{{"DebugGeography", "EEA"}, {"TestDeviceIds", {phone.facts.AdvertisingId}}}));
  EXPECT_TRUE(Consent().IsConsentCheckFinished());
  EXPECT_EQ(Consent().ATTConsentStatus(), ATTStatus::NotAvailable);

  Consent().ShowPrivacyOptions("Menu");
  Step(2);
  EXPECT_TRUE(
      log.Contains("UMPController -> Error showing privacy options form with error: No privacy options"));
  // The failed request to show options must not disturb the consent already announced.
  EXPECT_EQ(Announced(), (CMPConsentResult{false, true}));
}

TEST_F(ConsentModulesTest, TheFormIsShownOnceAndThePrivacyOptionsChangeItsAnswer) {
  Launch(R"({"Required": true})");
  // The open form pauses the game and keeps the check unfinished until a button is tapped.
  EXPECT_TRUE(runtime->IsGamePaused());
  EXPECT_FALSE(Consent().IsConsentCheckFinished());
  Tap("ConsentForm/doNotConsentButton");
  Step(3);
  EXPECT_EQ(Announced(), (CMPConsentResult{true, false}));

  // Neither launch taps anything, yet the check finishes with the earlier refusal. The stored
  // answer holds both when the update fails and when it succeeds.
  for (const char* knobs : {R"({"FailUpdate": true})", R"({"Required": true})"}) {
    Launch(knobs);
    EXPECT_TRUE(Consent().IsConsentCheckFinished());
    EXPECT_EQ(Announced(), (CMPConsentResult{true, false})) << knobs;
  }

  ASSERT_TRUE(Consent().IsPrivacyOptionsRequired());
  std::vector<std::string> screens;
  Consent().OnCMPConsentResultChanged.Add(
      [&](CMPConsentResult, const std::string& screen) { screens.push_back(screen); });
  Consent().ShowPrivacyOptions("Menu");
  Step(2);
  EXPECT_EQ(TextOf("ConsentForm/noteText"), "At present you do not consent.");
  Tap("ConsentForm/consentButton");
  Step(2);
  EXPECT_EQ(Announced(), (CMPConsentResult{true, true}));
  // The screen name given to ShowPrivacyOptions comes back with the changed result, once.
  EXPECT_THAT(screens, ElementsAre("Menu"));
  EXPECT_FALSE(runtime->IsGamePaused());
}

TEST_F(ConsentModulesTest, AnErrorIsLoggedAndStillEndsTheCheck) {
  // Both failures end without consent, but only the second, where the update worked and the form
  // failed, reports that a form was required.
  const std::pair<const char*, CMPConsentResult> cases[] = {
      {R"({"Required": true, "FailUpdate": true})", {false, false}},
      {R"({"Required": true, "FailForm": true})", {true, false}},
  };
  for (const auto& [knobs, result] : cases) {
    // Each case must log its own error, so messages from the previous one are removed first.
    log.Clear();
    Launch(knobs);
    EXPECT_TRUE(Consent().IsConsentCheckFinished()) << knobs;
    EXPECT_EQ(Announced(), result) << knobs;
    EXPECT_TRUE(log.Contains("| OnConsent")) << knobs;
  }
  // An unknown knob name stops the launch, so a misspelling cannot quietly leave a test on default
  // behaviour.
  EXPECT_THROW(Launch(R"({"Requierd": true})"), StartupError);
}

TEST_F(ConsentModulesTest, OnlyALookupThatNamesACountryDecides) {
  test::LoopbackServer server;
  GetSettings().Endpoints.GdprLookup = server.Url("/gdpr");
  // Three unusable replies: an empty country despite gdpr_applies, a server error with a valid
  // body, and text that is not JSON. Each leaves the result Unknown and still ends the check.
  for (const test::LoopbackServer::Reply& reply :
       std::vector<test::LoopbackServer::Reply>{{200, R"({"gdpr_applies": true, "country_code": ""})"},
                                                {500, R"({"gdpr_applies": true, "country_code": "DE"})"},
                                                {200, "<html>"}}) {
    server.SetReply(reply);
    Launch();
    // The reply crosses a real socket, so simulated steps alone would not wait for it.
    ASSERT_TRUE(StepInRealTimeUntil([] { return Consent().IsConsentCheckFinished(); }));
    EXPECT_EQ(Consent().GetGDPRComplianceResult(), GDPRComplianceResult::Unknown) << reply.body;
  }

  server.SetReply({200, R"({"gdpr_applies": true, "country_code": "DE"})"});
  Launch();
  ASSERT_TRUE(StepInRealTimeUntil([] { return Consent().GDPRApplies(); }));
  // The lookup result is in at this point; one more step lets the panel appear before it is
  // probed.
  Step();
  EXPECT_TRUE(CanTap("PrivacyPolicyPanel/gdprPanelAcceptButton"));

  server.SetReply({200, R"({"gdpr_applies": false, "country_code": "US"})"});
  Launch();
  ASSERT_TRUE(StepInRealTimeUntil([] { return Consent().IsConsentCheckFinished(); }));
  EXPECT_EQ(Consent().GetGDPRConsentStatus(), GDPRConsentStatus::NotRequired);
  // Three unusable replies and two valid ones make five requests, so a failed lookup is not
  // repeated within a launch.
  EXPECT_EQ(server.Requests().size(), 5u);
}

}  // namespace
}  // namespace vantorel::sdk
