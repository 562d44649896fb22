/*
 * Checks how analytics and rewarded ads work together with the player's progress while the SDK is
 * running. The fixture installs a recording analytics platform and an ad platform whose ads wait
 * for Close, starts the SDK and then builds a small skin catalogue. Unlocking a rewarded skin
 * opens an ad, and its result passes back through the SDK to the catalogue, which on success
 * unlocks, selects and reports the skin.
 */
#include <gmock/gmock.h>

#include "game/progress/analytics_helper.h"
#include "game/progress/player_data.h"
#include "game/progress/remote_configs.h"
#include "game/progress/skin_manager.h"
#include "game/progress/xp_manager.h"
#include "sdk/core/ads/ad_manager.h"
#include "sdk/core/ads/dummy_ad_platform.h"
#include "sdk/core/analytics/analytics_manager.h"
#include "sdk/core/analytics/dummy_analytics_platform.h"
#include "support/sdk/sdk_test.h"

namespace voravelle {
namespace {

using namespace sdk;
using testing::Contains;
using testing::ElementsAre;
using testing::Pair;

using Reports = std::vector<std::pair<std::string, AnalyticsParams>>;

class RecordedAnalytics final : public DummyAnalyticsPlatform {
 public:
  RecordedAnalytics(SdkContext& context, Reports& reports)
      : DummyAnalyticsPlatform(context, AnalyticPlatform::Firebase), _reports(reports) {}

  void Initialize(UnifiedConsentStatus) override { InitializeFinished(); }
  void LogGenericEvent(const std::string& key) override { _reports.push_back({key, {}}); }
  void LogGenericEventWithParams(const std::string& key, const AnalyticsParams& parameters) override {
    // Keeps the parameters as typed values rather than text, so that a changed type shows in a
    // comparison.
    _reports.push_back({key, parameters});
  }

 private:
  Reports& _reports;
};

// Its rewarded ad stays open until the test closes it.
class HeldAds final : public DummyAdPlatform {
 public:
  HeldAds(SdkContext& context, HeldAds*& self) : DummyAdPlatform(context) { self = this; }

  void ShowRewarded() override {}
  void Close(bool watched) {
    // Serves both event types, since a success and a failure alike have to be marked as belonging
    // to a rewarded ad.
    const auto rewarded = [](auto event) {
      event.AdType = AdType::Rewarded;
      return event;
    };
    watched ? ShowFinishedSuccess(rewarded(AdSuccessEvent())) : ShowFinishedFail(rewarded(AdErrorEvent()));
  }
};

class ProgressWithSdkTest : public vantorel::test::SdkTest {
 protected:
  ProgressWithSdkTest() {
    // The remote values and both platforms are registered before StartSdk, so that they are in
    // place when it runs.
    setup.remoteConfigClasses.push_back(&RemoteConfigs::Keys);
    Install<AnalyticsPlatformBase, RecordedAnalytics>(ModuleType::Analytic, "Recorded", reports);
    Install<AdPlatformBase, HeldAds>(ModuleType::Ad, "Held", ads);
    StartSdk();
    skins.emplace(SkinSettings{{{0}, {2}}, {}},
                  [](int) { ADD_FAILURE() << "A rewarded skin costs no coins."; });
    skins->Initialize();
  }

  Reports reports;
  HeldAds* ads = nullptr;
  // Optional so that a test can destroy the catalogue while an ad is open.
  std::optional<SkinManager> skins;
};

TEST_F(ProgressWithSdkTest, EventsKeepTheOrderAndTypesOfTheirParameters) {
  reports.clear();
  AnalyticsHelper::LogGenericEvent("GhostBoosterBuy");
  AnalyticsHelper::LogGenericEventWithParams("Level", "level", 3);
  AnalyticsHelper::LogGenericEventWithParams("GameTime", "time", 2.0f, "GameMode", "TimedGameMode");
  EXPECT_EQ(reports, (Reports{{"GhostBoosterBuy", {}},
                              {"Level", {{"level", 3}}},
                              {"GameTime", {{"time", 2.0f}, {"GameMode", "TimedGameMode"}}}}));
}

TEST_F(ProgressWithSdkTest, SeveralLevelsAtOnceAreReportedAsOne) {
  std::vector<int> levels;
  ZividiruvAVE::Analytics()->OnLevelUpdated.Add([&](int level) { levels.push_back(level); });
  XpManager xp;
  xp.Initialize();
  // Enough to rise from level 1 to 3 in one call, which must give one report of 3 and none of 2.
  // The single point after it changes no level and reports nothing.
  xp.EarnXp(xp.GetRequiredXpForLevel(1) + xp.GetRequiredXpForLevel(2));
  xp.EarnXp(1);
  EXPECT_THAT(levels, ElementsAre(3));
}

TEST_F(ProgressWithSdkTest, ARewardedSkinIsUnlockedOnlyByAnAdThatPaysOut) {
  std::string origin;
  ZividiruvAVE::Ads()->RewardedEvents.OnClosedSuccess.Add(
      [&](const auto& event) { origin = event.AdName + " on " + event.ScreenName; });
  PlayerSnakeSkin& skin = *skins->GetSkinFromID(2);
  // The failed ad comes first, so the skin is still locked when the second one opens. The unlock
  // event must appear once for both rounds.
  for (const bool watched : {false, true}) {
    skins->UnlockSkinForMainPlayer(skin);
    ads->Close(watched);
    Step();
    EXPECT_EQ(skin.IsUnlocked(), watched);
  }

  EXPECT_EQ(origin, "unlock_skin_2 on skin_manager");
  EXPECT_EQ(PlayerData::SelectedSkinID(), 2);
  EXPECT_THAT(
      reports,
      Contains(Pair("UnlockedSkinID", AnalyticsParams{{"skinID", 2}, {"unlockType", "Rewarded"}})).Times(1));
}

TEST_F(ProgressWithSdkTest, AnAdMayOutlastTheCatalogue) {
  skins->UnlockSkinForMainPlayer(*skins->GetSkinFromID(2));
  // Destroyed while its ad is open: the late success must not reach the dead catalogue, and no
  // skin is unlocked.
  skins.reset();
  ads->Close(true);
  Step();
  EXPECT_EQ(PlayerData::UnlockedSkinIDs(), "");
}

}  // namespace
}  // namespace voravelle
