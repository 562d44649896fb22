/*
 * Takes the consent check through its stages: a lookup whether GDPR applies, the game's own panel
 * where needed, the consent form, and on iOS the tracking dialog. Three test platforms leave their
 * answers to the shared Services object, so each test decides when a stage ends. The fixture
 * records the manager's events as short texts, whose order is compared. The tests also check what
 * the root passes on to the other managers and whether those that wait for consent have started.
 */
#include <gmock/gmock.h>

#include "engine/io/preferences.h"
#include "engine/ui/system_services.h"
#include "sdk/core/analytics/analytics_manager.h"
#include "sdk/core/consent/data_collection_manager.h"
#include "sdk/core/notifications/notification_manager.h"
#include "support/sdk/sdk_test.h"
#include "support/ui/ui_test.h"

namespace vantorel::sdk {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;
using Result = GDPRComplianceResult;
using Status = GDPRConsentStatus;

// The far side of the three platforms, which answer only when the test says so.
struct Services {
  // Tells whether a launch asked for the country again or relied on what was stored.
  int fetchCount = 0;
  bool formThrows = false;
  // Leaves the form open until the test raises answerForm; otherwise it answers as soon as it is
  // shown.
  bool formWaits = false;
  Event<Result> answerLookup;
  Event<CMPConsentResult, std::string> answerForm;
  ATTStatus attStatus = ATTStatus::NotDetermined;
  // Kept from the moment the dialog is requested, so it may be called only after the check has got
  // that far.
  ATTPlatformBase::StatusCallback answerAtt;
};

// Fetch merely counts. The result comes when the test raises answerLookup, which lets things
// happen while the lookup is still out.
struct Lookup : GDPRPlatformBase {
  Lookup(SdkContext& context, Services& services) : GDPRPlatformBase(context), services(services) {
    services.answerLookup.Add(this, [this](Result result) { SendGdprComplianceResult(result, "DE"); });
  }
  std::string_view TypeName() const override { return "Lookup"; }
  void Initialize() override {}
  void Fetch() override { ++services.fetchCount; }
  Services& services;
};

struct Form : CMPPlatformBase {
  Form(SdkContext& context, Services& services) : CMPPlatformBase(context), services(services) {
    // Stores the result before sending it, because sending passes on the screen name alone.
    services.answerForm.Add(this, [this](CMPConsentResult result, std::string screen) {
      _consentResult = result;
      SendCMPConsentResult(screen);
    });
  }
  std::string_view TypeName() const override { return "Form"; }
  bool IsPrivacyOptionsRequired() const override { return true; }
  void Initialize() override {}
  // Has three outcomes: it throws, it answers at once with the result unchanged, or it stays open.
  void ShowConsentWindow() override {
    if (services.formThrows) throw std::runtime_error("no window");
    if (!services.formWaits) SendCMPConsentResult({});
  }
  void ShowPrivacyOptions(const std::string&) override {}
  Services& services;
};

struct Tracking : ATTPlatformBase {
  Tracking(SdkContext& context, Services& services) : ATTPlatformBase(context), services(services) {}
  void Initialize() override {}
  ATTStatus GetATTStatus() override { return services.attStatus; }
  void ShowATTDialogOrGetStatus(StatusCallback callback) override { services.answerAtt = callback; }
  Services& services;
};

class ConsentTest : public test::WithUi<test::SdkTest> {
 protected:
  ConsentTest() {
    setup.modules.Bundle("consent")
        .Add<GDPRPlatformBase, Lookup>("Lookup", services)
        .Add<CMPPlatformBase, Form>("Form", services)
        .Add<ATTPlatformBase, Tracking>("Tracking", services);
  }

  // Creates the SDK without running it, so that the listeners are in place before the first step;
  // after a full start the early events would be missed. A relaunch brings a new manager, so the
  // listeners are added again each time. The final steps take the check as far as it gets without
  // an answer.
  void Start() {
    CreateSdk();
    events.clear();
    Consent().OnConsentPanelClosed.Add(
        [this](bool accepted) { events.push_back("closed " + ToText(accepted)); });
    Consent().OnConsentStatusChanged.Add([this](Status status) { events.push_back(NameOf(status)); });
    Consent().OnCMPConsentResultChanged.Add(
        [this](CMPConsentResult, const std::string& screen) { events.push_back("form" + screen); });
    Consent().OnATTDialogResult.Add([this](ATTStatus status) { events.push_back(NameOf(status)); });
    Consent().OnConsentCheckFinished.Add([this] { events.push_back("finished"); });
    Step(10);
  }
  void AnswerLookup(Result result) {
    services.answerLookup.Raise(result);
    Step(2);
  }

  static DataCollectionManager& Consent() { return *ZividiruvAVE::GetDataCollectionManager(); }
  // What the root has handed to the other managers.
  static UnifiedConsentStatus Announced() { return ZividiruvAVE::Analytics()->ConsentStatus(); }
  // The notification manager serves as the example of those that start only when the consent check
  // is over.
  static bool WaitingManagersRun() { return ZividiruvAVE::GetNotificationManager()->IsInitialized(); }
  bool HasPanel() const { return Game().Find("PrivacyPolicyPanel") != nullptr; }

  Services services;
  std::vector<std::string> events;
};

TEST_F(ConsentTest, ARefusalInAGdprCountryIsAskedOnceAndKept) {
  Start();
  // Nothing is asked before the lookup has said that GDPR applies.
  EXPECT_FALSE(HasPanel());
  AnswerLookup(Result::Applies);
  // The check now stands still at the open panel: no event and no start of the waiting managers
  // until the player answers.
  EXPECT_THAT(events, IsEmpty());
  EXPECT_FALSE(WaitingManagersRun());

  Tap("PrivacyPolicyPanel/gdprPanelRejectButton");
  // The check goes on to the form and the tracking status after a refusal too. This phone is not
  // on iOS, so the tracking status is NotAvailable.
  EXPECT_THAT(events, ElementsAre("closed False", "Rejected", "form", "NotAvailable", "finished"));
  EXPECT_EQ(Announced(), (UnifiedConsentStatus{false, ATTStatus::NotAvailable, {}}));
  EXPECT_TRUE(WaitingManagersRun());

  Relaunch();
  Start();
  // The stored refusal stands in for both the lookup and the panel, so those events are absent and
  // the fetch count stays at 1. The form and the tracking status are gone through at each launch.
  EXPECT_THAT(events, ElementsAre("form", "NotAvailable", "finished"));
  EXPECT_FALSE(Consent().IsDataSharable());
  EXPECT_EQ(services.fetchCount, 1);
}

TEST_F(ConsentTest, AnUnknownCountryIsLookedUpAgainAndAKnownOneIsNot) {
  // The first launch ends with an unknown country, which is not kept, so the second one fetches
  // again. Its answer, that GDPR does not apply, is kept, and the third launch finishes without a
  // fetch, leaving the count at 2.
  for (const auto& [result, status] :
       {std::pair(Result::Unknown, "None"), {Result::DoesNotApply, "NotRequired"}}) {
    Start();
    AnswerLookup(result);
    EXPECT_THAT(events, ElementsAre(status, "form", "NotAvailable", "finished"));
    EXPECT_TRUE(Announced().dataSharable);
    Relaunch();
  }
  Start();
  EXPECT_EQ(services.fetchCount, 2);
  EXPECT_TRUE(WaitingManagersRun());
}

TEST_F(ConsentTest, WithoutARequirementEvenAStoredRefusalIsIgnored) {
  // In the older preference 1 stands for a refusal and 2 for an acceptance, as the two migration
  // tests below show.
  Preferences::SetInt("GDPRConsentStatus", 1);
  GetSettings().ConsentRequirement = ConsentRequirement::None;
  Start();
  // Has no effect, since a panel makes no sense where the settings require no consent.
  Consent().ShowGDPRConsentPanel();
  EXPECT_FALSE(HasPanel());
  EXPECT_EQ(Consent().GetGDPRConsentStatus(), Status::Accepted);
  EXPECT_TRUE(Announced().dataSharable);
}

TEST_F(ConsentTest, AMigratedRefusalStaysARefusal) {
  Preferences::SetInt("GDPRConsentStatus", 1);
  Start();
  // No lookup was answered in this test, so the migrated refusal alone is enough to finish the
  // check.
  EXPECT_TRUE(WaitingManagersRun());
  EXPECT_FALSE(Announced().dataSharable);
}

TEST_F(ConsentTest, AMigratedAcceptanceLooksTheCountryUpWithoutWaiting) {
  Preferences::SetInt("GDPRConsentStatus", 2);
  Start();
  EXPECT_EQ(services.fetchCount, 1);
  AnswerLookup(Result::Applies);
  // The answer changes no status and so adds no event; it only settles whether GDPR applies.
  EXPECT_THAT(events, ElementsAre("form", "NotAvailable", "finished"));
  EXPECT_TRUE(Consent().GDPRApplies());
}

TEST_F(ConsentTest, ThePrivacyPolicyPanelOpensItsLinksAndALateLookupMakesItsRefusalCount) {
  GetSettings().ConsentRequirement = ConsentRequirement::PrivacyPolicy;
  GetSettings().SDKConfigs.TermsOfUseURL = "https://example.com/terms";
  Start();
  // This requirement shows its panel without waiting for the lookup, which is still unanswered
  // here.
  Tap("PrivacyPolicyPanel/privacyPanelPrivacyPolicyButton");
  Tap("PrivacyPolicyPanel/privacyPanelTermsOfUseButton");
  EXPECT_THAT(dynamic_cast<InMemorySystemServices&>(SystemServices::Current()).openedUrls,
              ElementsAre("https://example.com/terms"));

  Tap("PrivacyPolicyPanel/privacyPanelRejectButton");
  // A refusal on this panel does not restrict the data as long as GDPR is not known to apply. It
  // is remembered, though, and takes effect when the lookup answers.
  EXPECT_TRUE(Announced().dataSharable);
  AnswerLookup(Result::Applies);
  EXPECT_FALSE(Announced().dataSharable);
}

TEST_F(ConsentTest, LaterChangesReachTheOtherManagers) {
  Start();
  AnswerLookup(Result::Applies);
  Tap("PrivacyPolicyPanel/gdprPanelAcceptButton");

  events.clear();
  Consent().ShowGDPRConsentPanel();
  // A second request while the panel is open must not stack another one: a single tap leaves no
  // panel behind.
  Consent().ShowGDPRConsentPanel();
  Tap("PrivacyPolicyPanel/gdprPanelAcceptButton");
  EXPECT_FALSE(HasPanel());
  // There is no "Accepted" between these events because the status was the same before. The
  // remaining stages run again.
  EXPECT_THAT(events, ElementsAre("closed True", "form", "NotAvailable", "finished"));

  Consent().ShowGDPRConsentPanel();
  Tap("PrivacyPolicyPanel/gdprPanelRejectButton");
  EXPECT_FALSE(Announced().dataSharable);

  events.clear();
  // A result that arrives outside the check, as from the privacy options, is announced and passed
  // on without another round of panel and tracking dialog.
  services.answerForm.Raise({true, false}, " Settings");
  EXPECT_THAT(events, ElementsAre("form Settings", "finished"));
  EXPECT_FALSE(Announced().cmpConsentResult.DataSharable());
}

TEST_F(ConsentTest, AnAnswerGivenWhileTheLookupIsOutIsNotOverwritten) {
  services.formWaits = true;
  Start();
  // The player answers twice while the lookup is out and the form is open. The second refusal
  // closes the panel but changes no status, so "Rejected" appears once.
  for (int i = 0; i < 2; ++i) {
    Consent().ShowGDPRConsentPanel();
    Tap("PrivacyPolicyPanel/gdprPanelRejectButton");
  }
  // Ends the check although the lookup never answers, as the player's own answer has replaced it.
  services.answerForm.Raise({}, "");
  Step();
  EXPECT_THAT(events,
              ElementsAre("closed False", "Rejected", "closed False", "form", "NotAvailable", "finished"));
}

TEST_F(ConsentTest, AFormThatThrowsCountsAsAnswered) {
  services.formThrows = true;
  Start();
  // The exception must not leave the check hanging, or the waiting managers would never start.
  AnswerLookup(Result::DoesNotApply);
  EXPECT_TRUE(log.Contains("CMP consent flow failed with exception: no window"));
  EXPECT_TRUE(WaitingManagersRun());
}

TEST_F(ConsentTest, OnIosTheCheckWaitsForTheTrackingDialog) {
  phone.facts.Platform = RuntimePlatform::IOS;
  Start();
  AnswerLookup(Result::DoesNotApply);
  EXPECT_FALSE(WaitingManagersRun());
  // Sets the status that later queries return and hands the same value to the callback, so both
  // agree.
  services.answerAtt(services.attStatus = ATTStatus::Denied);
  Step();
  EXPECT_THAT(events, ElementsAre("NotRequired", "form", "Denied", "finished"));
  EXPECT_EQ(Announced().attConsentStatus, ATTStatus::Denied);
}

}  // namespace
}  // namespace vantorel::sdk
