/*
 * Tests how a player is put into an A/B test cohort, from the asset file through the draw to the
 * saved result. The fixture writes an asset with different cohorts for Android and iOS and loads
 * it into the setup from which the SDK is started. Most tests then change one fact of the phone or
 * the setup, launch again and compare the cohort. The saved cohort outlives a launch, so the order
 * of launches within a test matters.
 */
#include "sdk/core/ab_test/ab_test_controller.h"

#include <gmock/gmock.h>

#include "engine/core/random.h"
#include "engine/core/startup_error.h"
#include "engine/io/resources.h"
#include "sdk/core/save/save_manager.h"
#include "support/sdk/sdk_test.h"

namespace vantorel::sdk {
namespace {

// The order matters: shares are dealt out in it, although the asset lists Slow before Fast. "Gone"
// is active in the asset but has no enumerator, so it gets no share.
enum class Cohort { Control, Fast, Slow };
VANTOREL_ENUM_NAMES(Cohort, Control, Fast, Slow)

class ABTestControllerTest : public test::SdkTest {
 protected:
  ABTestControllerTest() {
    engine::Resources::SetFolder(assets.Path());
    assets.Write("ABTestSettings.json", R"({
      "testName": "speed", "selectedDebugCohortIndex": 3,
      "abCohorts": [{"cohortName": "Slow", "isActiveOnAndroid": true}, {"cohortName": "Gone", "isActiveOnAndroid": true},
                    {"cohortName": "Fast", "isActiveOnAndroid": true}, {"cohortName": "Control", "isActiveOnIOS": true}],
      "androidSettings": {"userPercentForTest": 1, "activeCountryCodes": ["DE", "US"]},
      "iosSettings": {"userPercentForTest": 1, "activeCountryCodes": ["US"]}})");
    setup.abTestSettings = ABTestSettings::Load();
    setup.abTestEnums = {ABTestEnum::Of(Cohort::Control)};
    engine::Resources::SetFolder({});
  }

  // Restarts the SDK and returns the cohort, checking on the way that the settings hold the same
  // one as the controller.
  std::string CohortAfterLaunch() {
    RestartSdk();
    EXPECT_EQ(ZividiruvAVE::GetSettings()->SDKConfigs.ABTestCohort,
              ZividiruvAVE::AbTestController()->CurrentCohort());
    return ZividiruvAVE::AbTestController()->CurrentCohort();
  }

  test::TempFolder assets;
};

TEST_F(ABTestControllerTest, TheShareIsSplitEvenlyAmongTheActiveCohortsInTheEnumerationsOrder) {
  // Half the players split over two active Android cohorts makes a quarter each: a draw of 0.1
  // gives Fast, 0.3 gives Slow and 0.7 none.
  setup.abTestSettings->androidSettings.userPercentForTest = 0.5f;
  StartSdk();
  std::set<std::string> seen;
  for (int seed = 0; seed < 20; ++seed) {
    engine::Random::Seed(seed);
    const float draw = engine::Random::Value();
    const std::string expected = draw < 0.25f ? "Fast" : draw < 0.5f ? "Slow" : "";

    // Seeding again lets the controller draw the very number that was looked at above. The save is
    // emptied too, or the cohort of the previous seed would still hold.
    engine::Random::Seed(seed);
    Saved<ABTestControllerSave>() = {};
    ABTestController controller(setup.abTestSettings, setup.abTestEnums, "1.2");
    std::string reported;
    controller.OnCohortReported.Add(
        [&](const std::string& test, const std::string& cohort) { reported = test + ":" + cohort; });
    controller.Initialize();
    EXPECT_EQ(controller.CurrentCohort(), expected);
    EXPECT_EQ(reported, expected.empty() ? "" : "speed:" + expected);
    seen.insert(expected);
  }
  EXPECT_EQ(seen.size(), 3u);
}

TEST_F(ABTestControllerTest, ACohortLastsUntilTheVersionChangesAndIsNotDrawnAgain) {
  const std::string cohort = CohortAfterLaunch();
  EXPECT_THAT(cohort, testing::AnyOf("Fast", "Slow"));
  EXPECT_EQ(CohortAfterLaunch(), cohort);
  // The old cohort ends with the new version, and no new one is drawn although the asset admits
  // the full share of players.
  phone.facts.AppVersion = "99.0";
  EXPECT_EQ(CohortAfterLaunch(), "");
}

TEST_F(ABTestControllerTest, NoTestRunsOutsideItsCountriesOrWithTwoEnumerations) {
  for (const char* country : {"FR", ""}) {
    phone.facts.LocaleCountry = country;
    EXPECT_EQ(CohortAfterLaunch(), "");
  }
  phone.facts.LocaleCountry = "DE";
  // With a second enumeration the test is off even in an admitted country, and setting a cohort by
  // hand has no effect either.
  setup.abTestEnums.push_back(ABTestEnum::Of(GameType::Casual));
  EXPECT_EQ(CohortAfterLaunch(), "");
  ZividiruvAVE::AbTestController()->SetPlayerCohort(Cohort::Fast);
  EXPECT_EQ(ZividiruvAVE::AbTestController()->CurrentCohort(), "");
}

TEST_F(ABTestControllerTest, IOSHasItsOwnCohortsAndTheEditorForcesTheDebugOne) {
  phone.facts.Platform = RuntimePlatform::IOS;
  EXPECT_EQ(CohortAfterLaunch(), "Control");
  phone.facts.Platform = RuntimePlatform::Editor;
  // The debug index 3 picks the third name of the enumeration, Slow. The third cohort in the
  // asset's list would be Fast.
  EXPECT_EQ(CohortAfterLaunch(), "Slow");
}

TEST_F(ABTestControllerTest, AnUnknownCountryInTheAssetStopsTheStart) {
  // The fixture's constructor has reset the folder, so it must be set again before loading. The
  // country standard uses GB, not UK, and the error names the exact place in the asset.
  engine::Resources::SetFolder(assets.Path());
  assets.Write("ABTestSettings.json", R"({"iosSettings": {"activeCountryCodes": ["UK"]}})");
  EXPECT_THAT(ABTestSettings::Load, testing::ThrowsMessage<engine::StartupError>(
                                        testing::HasSubstr("iosSettings.activeCountryCodes[0]")));
}

}  // namespace
}  // namespace vantorel::sdk
