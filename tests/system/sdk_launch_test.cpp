// The SDK inside the whole game, over several launches on one data folder.
#include <sstream>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "game/progress/player_data.h"
#include "playtest/playtest.h"
#include "sdk/core/ads/ad_manager.h"
#include "sdk/core/consent/data_collection_manager.h"
#include "sdk/core/user/user_utils.h"
#include "sdk/core/zividiruv_ave.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace voravelle {
namespace {

using namespace sdk;
namespace test = vantorel::test;
using testing::HasSubstr;

// Each launch is a new `Playtest` on the same `folder`, so what one launch saves the next one
// finds. The playtest is declared last and so is destroyed first, while its folder, stream and log
// still exist.
class SdkLaunchTest : public testing::Test {
 protected:
  // `before` runs ahead of the first frame.
  Playtest& Launch(std::string_view settings, std::string_view before = "") {
    // Ends the previous launch before its settings file is replaced and before another game opens
    // the same data folder.
    playtest.reset();
    // `remoteConfig` is read here, so a test has to set it before it launches.
    const Options options{.seed = 1,
                          .dataDir = folder.Path() / "data",
                          .settings = folder.Write("settings.json", settings),
                          .remoteConfig = remoteConfig};
    playtest.emplace(options, out);
    if (!before.empty()) playtest->Execute(before);
    playtest->Execute("wait 3");
    return *playtest;
  }

  nlohmann::json Dump() {
    // Drops earlier output, so that the stream holds this one dump and parses as a single JSON
    // value.
    out.str("");
    playtest->Execute("dump");
    return nlohmann::json::parse(out.str());
  }

  // The names that a tap would reach now.
  std::vector<std::string> Buttons() { return Dump()["buttons"].get<std::vector<std::string>>(); }

  // Taps the offer, lets the placeholder ad count down and closes it.
  void WatchRewardedAd(const std::string& offer) {
    // Each step needs the one before: the close button is tapped only after 4 seconds of
    // countdown, and the last wait leaves time for the reward to arrive.
    for (const std::string& command : {"tap " + offer, std::string("wait 4"),
                                       std::string("tap PlaceholderAd/closeButton"), std::string("wait 2")}) {
      playtest->Execute(command);
    }
  }

  // Served by the remote configuration's stand-in; none when empty.
  std::filesystem::path remoteConfig;
  test::LogCapture log;
  test::TempFolder folder;
  std::stringstream out;
  std::optional<Playtest> playtest;
};

TEST_F(SdkLaunchTest, OnDummiesASecondLaunchFindsTheUserAndTheConsent) {
  const char* settings =
      R"({"ConsentRequirement": "PrivacyPolicy", "packageImportSettings": {"modules": []}})";
  Launch(settings);
  EXPECT_TRUE(ZividiruvAVE::Ads()->IsDummy());
  // The ads wait for the consent; they start only after the tap on the accept button.
  EXPECT_FALSE(ZividiruvAVE::Ads()->IsInitialized());
  playtest->Execute("tap PrivacyPolicyPanel/privacyPanelAcceptButton");
  playtest->Execute("wait 1");
  EXPECT_TRUE(ZividiruvAVE::Ads()->IsInitialized());
  const std::string userId = UserUtils::UserId();

  // No tap this time: the stored consent alone must start the ads.
  Launch(settings);
  EXPECT_TRUE(ZividiruvAVE::Ads()->IsInitialized());
  EXPECT_EQ(ZividiruvAVE::GetDataCollectionManager()->GetGDPRConsentStatus(), GDPRConsentStatus::Accepted);
  EXPECT_EQ(UserUtils::UserId(), userId);
  EXPECT_FALSE(ZividiruvAVE::IsFirstSession());
  EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(SdkLaunchTest, PreferencesThatWereSetAsideCostNeitherTheUserNorTheConsent) {
  const char* settings =
      R"({"ConsentRequirement": "PrivacyPolicy", "packageImportSettings": {"modules": []}})";
  Launch(settings);
  playtest->Execute("tap PrivacyPolicyPanel/privacyPanelAcceptButton");
  playtest->Execute("wait 1");
  const std::string userId = UserUtils::UserId();
  const std::string password = UserUtils::UserPassword();

  // An empty file and one that is not JSON. The playtest ends before the file is written, so that
  // its shutdown cannot save good preferences over the damage.
  for (const std::string_view damage : {"", "\x93\x07{noise"}) {
    playtest.reset();
    folder.Write("data/preferences.json", damage);
    // Leaves only the coming launch's errors, so that exactly one, about the preferences, is
    // expected each time round.
    log.Clear();
    Launch(settings);
    EXPECT_EQ(UserUtils::UserId(), userId);
    EXPECT_EQ(UserUtils::UserPassword(), password);
    EXPECT_EQ(ZividiruvAVE::GetDataCollectionManager()->GetGDPRConsentStatus(), GDPRConsentStatus::Accepted);
    EXPECT_TRUE(ZividiruvAVE::Ads()->IsInitialized());
    EXPECT_THAT(Buttons(), testing::Not(testing::Contains("PrivacyPolicyPanel/privacyPanelAcceptButton")));
    EXPECT_THAT(log.Errors(), testing::ElementsAre(HasSubstr("preferences.json")));
  }
  const auto isStore = [](const auto& file) { return file.path().extension() == ".db"; };
  // Three launches, two of them with damaged preferences, and still one save store: the user was
  // found again, not created anew.
  EXPECT_EQ(
      std::ranges::count_if(std::filesystem::directory_iterator(folder.Path() / "data/SaveStores"), isStore),
      1);
}

TEST_F(SdkLaunchTest, OnTheShippedModulesASecondLaunchFindsTheAdsThatWereWatched) {
  const char* settings = R"({"DiscardInterstitialCooldown": true})";
  Launch(settings);
  ASSERT_FALSE(ZividiruvAVE::Ads()->IsDummy());
  ZividiruvAVE::Ads()->ShowInterstitial();
  for (const char* command : {"wait 1", "tap PlaceholderAd/closeButton", "wait 1"})
    playtest->Execute(command);

  Launch(settings);
  // The count has to come from the data folder, as the second launch has shown no ad.
  EXPECT_EQ(ZividiruvAVE::Ads()->InterstitialCount(), 1);
  EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(SdkLaunchTest, StartedOfflineTheRewardedOffersStayHiddenUntilTheRetriesFindAnAd) {
  using testing::Contains;
  using testing::Not;
  // The network goes before the first frame, so no ad can be loaded at the start.
  Launch("{}", "network off");
  playtest->Execute("wait 300");
  // The menu must be up, or the missing offer below would prove nothing.
  ASSERT_THAT(Buttons(), Contains("MenuPanel/playButton"));
  EXPECT_THAT(Buttons(), Not(Contains("MenuPanel/freeCoinButton")));
  EXPECT_FALSE(ZividiruvAVE::Ads()->IsRewardedAvailable());

  // The longest wait between two loads is 64 seconds.
  for (const char* command : {"network on", "wait 66"}) playtest->Execute(command);
  EXPECT_TRUE(ZividiruvAVE::Ads()->IsRewardedAvailable());
  EXPECT_THAT(Buttons(), Contains("MenuPanel/freeCoinButton"));
}

TEST_F(SdkLaunchTest, OnTheShippedAdapterEachRewardedOfferOfTheMenuPaysOnce) {
  using testing::Contains;
  using testing::Not;
  Launch("{}").Execute("wait 3");
  const int coins = PlayerData::OwnedCoin();
  WatchRewardedAd("MenuPanel/freeCoinButton");
  for (const char* command : {"tap FreeCoinNotificationPopup/noThanksButton", "wait 5"}) {
    playtest->Execute(command);
  }
  EXPECT_EQ(PlayerData::OwnedCoin(), coins + 100);

  playtest->Execute("tap MenuPanel/skinsButton");
  WatchRewardedAd("SkinStoreItem[1]/rewardedButton");
  EXPECT_EQ(PlayerData::UnlockedSkinIDs(), "1");
  EXPECT_THAT(Buttons(), Not(Contains("SkinStoreItem[1]/rewardedButton")));
  for (const char* command : {"tap SkinsPopup/closeButton", "wait 1"}) playtest->Execute(command);

  WatchRewardedAd("MenuPanel/doubleSizeButton");
  const nlohmann::json dump = Dump();
  EXPECT_EQ(dump["state"], "Gameplay");
  EXPECT_EQ(dump["timeScale"], 1);
  // The dump can list other snakes too; only the player's has to have at least twice the usual 8
  // parts, so 16.
  for (const auto& snake : dump["snakes"]) {
    if (snake["player"]) {
      // A usual start has 8 parts.
      EXPECT_GE(snake["parts"], 16);
    }
  }
  // Still only the first ad's 100 coins: the skin and the double size neither paid nor cost any.
  EXPECT_EQ(PlayerData::OwnedCoin(), coins + 100);
  EXPECT_EQ(ZividiruvAVE::Ads()->RewardedCount(), 3);
  EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(SdkLaunchTest, AfterAMatchTheInterstitialKeepsItsCooldownAndTheDoubledExperiencePaysOnce) {
  using testing::Contains;
  using testing::Not;
  // With this seed the player's snake, going straight on, is eaten within 40 seconds.
  remoteConfig = folder.Write("remote.json", R"({"InterstitialCooldown": 120})");
  // The 3 seconds in `Launch` and these 90 come before the match, so that by its end the
  // 120-second cooldown is over.
  Launch("{}").Execute("wait 90");
  for (const char* command : {"tap MenuPanel/playButton", "wait 40"}) playtest->Execute(command);
  ASSERT_THAT(Buttons(), Contains("PlaceholderAd/closeButton"));
  for (const char* command : {"tap PlaceholderAd/closeButton", "wait 1"}) playtest->Execute(command);
  nlohmann::json dump = Dump();
  EXPECT_EQ(dump["timeScale"], 1);
  const int earned = std::stoi(dump["texts"]["DoubleXpPopup/earnedXptext"].get<std::string>());
  // Read before the reward, because a level-up could change the text.
  const int firstLevelXp = std::stoi(dump["texts"]["XpProgressWidget/totalXpText"].get<std::string>());
  ASSERT_GT(earned, 0);
  WatchRewardedAd("DoubleXpPopup/doubleRewardedButton");
  playtest->Execute("wait 3");
  // Experience starts again at a new level, so the first level's total is added back. With 60
  // earned and 100 needed, doubling gives 120: level 2 with 20 left, and 20 + 100 = 2 * 60. The
  // sum allows for one level-up at most.
  const int total = PlayerData::PlayerCurrentXp() + (PlayerData::PlayerLevel() > 1 ? firstLevelXp : 0);
  EXPECT_EQ(total, 2 * earned);
  // The level popup appears only after a level-up, and has to go before the play button is tapped.
  if (PlayerData::PlayerLevel() > 1) {
    for (const char* command : {"tap NewLevelPopup/closeButton", "wait 3"}) playtest->Execute(command);
  }

  // The next match ends within the cooldown.
  for (const char* command : {"tap MenuPanel/playButton", "wait 40"}) playtest->Execute(command);
  // Even counted from the start of the first match, the waits add up to 40 + 1 + 6 + 3 + 3 + 40 =
  // 93 seconds, less than 120, so no second interstitial is due.
  dump = Dump();
  EXPECT_THAT(dump["buttons"], Not(Contains("PlaceholderAd/closeButton")));
  EXPECT_THAT(dump["buttons"], Contains("DoubleXpPopup/noThanksButton"));
  EXPECT_EQ(dump["timeScale"], 1);
  EXPECT_EQ(ZividiruvAVE::Ads()->InterstitialCount(), 1);
  EXPECT_EQ(ZividiruvAVE::Ads()->RewardedCount(), 1);
  EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(SdkLaunchTest, AKnobForNoStandInStopsTheStart) {
  // The message must give the file and the dotted path of the key, so that a typing error in the
  // settings can be found.
  EXPECT_THAT(
      [&] { Launch(R"({"Desktop": {"Fone": {}}})"); },
      testing::ThrowsMessage<std::runtime_error>(HasSubstr("settings.json: Desktop.Fone: unknown key")));
}

}  // namespace
}  // namespace voravelle
