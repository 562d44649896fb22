/*
 * Checks the SDK's stateless text and crypto helpers against fixed answers, then the device and
 * time code against a simulated phone, clock and preferences. The fixture tests set the phone's
 * facts or the clock first and launch afterwards, because answers found in one launch may be kept
 * for later ones. They then read the result back through the static functions, the log and the
 * list of calls the phone received.
 */
#include "data_test.h"
#include "engine/core/screen.h"
#include "engine/core/startup_error.h"
#include "sdk/core/device/device_utils.h"
#include "sdk/core/device/device_utils_save.h"
#include "sdk/core/security/security_utils.h"
#include "sdk/core/time/time_manager.h"
#include "sdk/core/time/time_manager_save.h"
#include "sdk/core/utilities/utils.h"

namespace vantorel::test {
namespace {

using namespace engine;
using namespace sdk;
using namespace testing;

// Made with: openssl enc -des-ede -a -K $(printf 'pass phrase' | openssl md5 -r | cut -c1-32)
TEST(SecurityUtilsTest, AgreesWithTheOpensslCommand) {
  // Padding adds a whole block when the text already fills its last one: the 16 bytes of the third
  // row become 24, written as 32 base64 characters. The 15 UTF-8 bytes of the second row need just
  // one more and give 16.
  for (const auto& [plain, cipher] : {std::pair("", "WJC+JJw4jcM="),
                                      {"Grüße, snake!", "Z7YIicoAM8pKqkoAVT5iXQ=="},
                                      {"0123456701234567", "P+2xg4n9RPo/7bGDif1E+liQviScOI3D"}}) {
    EXPECT_EQ(SecurityUtils::Encrypt(plain, "pass phrase"), cipher);
    EXPECT_EQ(SecurityUtils::Decrypt(cipher, "pass phrase"), plain);
    // The command's output carries no checksum, so a wrong key shows only through bad padding
    // after decryption. A new row could end in valid padding by chance and then not throw.
    EXPECT_THROW(SecurityUtils::Decrypt(cipher, "another"), CryptographyError);
  }
  EXPECT_EQ(SecurityUtils::GenerateToken("a=1&b=2", "KEY"), "9ad60b0bca71e9c80a8902ee89472abd9c5e11f9");
}

TEST(UtilsTest, Base64) {
  EXPECT_EQ(Utils::EncodeBase64Url("a?>a??b"), "YT8-YT8_Yg");
  EXPECT_EQ(Utils::DecodeBase64Url("YT8-YT8_Yg"), "a?>a??b");
  // Text outside ASCII does not survive the round trip: "é" is two bytes in UTF-8 and each comes
  // back as a question mark.
  EXPECT_EQ(Utils::DecodeBase64Url(Utils::EncodeBase64Url("é")), "??");
  EXPECT_EQ(Utils::Base64Decode(""), "");
  // The plain decoder is strict where the URL one is not. It refuses absent padding, a lone symbol
  // that holds six bits, data after the padding, a foreign symbol and padding alone.
  for (const char* text : {"YQ", "Y===", "YQ==YQ==", "Y!==", "===="}) {
    EXPECT_THROW(Utils::Base64Decode(text), std::invalid_argument) << text;
  }
}

TEST(UtilsTest, SnakeCase) {
  // A capital starts a new word even straight after another capital, so "ABTest" gives three
  // words. Runs of blanks count as one separator, and separators at either end vanish.
  for (const auto& [input, expected] : {std::pair("ad impression", "ad_impression"),
                                        {"levelUp", "level_up"},
                                        {"ABTest", "a_b_test"},
                                        {" Main  Menu\t", "main_menu"},
                                        {"_x", "x"},
                                        {" ", ""}}) {
    EXPECT_EQ(Utils::ToSnakeCase(input), expected);
  }
  EXPECT_EQ(Utils::ToSnakeCase(""), std::nullopt);
}

using DeviceUtilsTest = DataTest;

TEST_F(DeviceUtilsTest, TheInstallerGivesTheStore) {
  for (const auto& [installer, store] : {std::pair("com.android.vending", "GooglePlay"),
                                         {"com.amazon.venezia", "AmazonAppStore"},
                                         {"com.sec.android.app.samsungapps", "SamsungGalaxyAppsStore"},
                                         {"com.huawei.appmarket", "HuaweiAppGallery"},
                                         {"org.example", "Unknown"},
                                         {"", "Unknown"}}) {
    phone.facts.Installer = installer;
    Relaunch();
    EXPECT_EQ(DeviceUtils::StoreName(), store);
    EXPECT_EQ(DeviceUtils::IsAppLive(), store != std::string("Unknown"));
  }
  // The phone still reports the installer of the last row, which gave Unknown, so TestFlight can
  // come only from this preference. It is a known store, yet the app does not count as live.
  Preferences::SetString("THRENVIA_STORENAME", "TestFlight");
  Relaunch();
  EXPECT_EQ(DeviceUtils::Market(), MarketName::TestFlight);
  EXPECT_FALSE(DeviceUtils::IsAppLive());
}

// From API level 30 on the phone is asked for the install's source, below it for the installer's name, and
// the info lines say which of the two came back empty.
TEST_F(DeviceUtilsTest, FindingTheInstallerSaysWhatItAskedAndWhatCameBack) {
  const struct {
    int apiLevel;
    const char* installer;
    const char* call;
    const char* missing;
  } cases[] = {{29, "", "InstallerPackageName", "InstallerPackageName couldn't found"},
               {29, "com.android.vending", "InstallerPackageName", nullptr},
               {30, "", "InstallSource", "InstallingPackageName couldn't found"},
               {30, "com.amazon.venezia", "InstallSource", nullptr}};
  for (const auto& c : cases) {
    phone.facts.ApiLevel = c.apiLevel;
    phone.facts.Installer = c.installer;
    Relaunch();
    // An app from a known store may have its log cut down to errors, which would hide the lines
    // expected below. The level is therefore set after the relaunch and before the lookup.
    SDKLog::SetLogLevel(LogLevel::Info, true);
    log.Clear();
    calls.Clear();
    DeviceUtils::StoreName();

    const auto line = [](const std::string& text) { return EndsWith("] " + text + " | DeviceUtils"); };
    std::vector<Matcher<std::string>> lines = {line("PackageName - " + phone.facts.PackageName),
                                               line(fmt::format("API_LEVEL - {}", c.apiLevel))};
    if (c.missing) lines.push_back(line(c.missing));
    lines.push_back(line(std::string("Installer Name - ") + c.installer));
    EXPECT_THAT(log.Lines(), ElementsAreArray(lines)) << c.apiLevel << " " << c.installer;
    EXPECT_THAT(calls.Calls("phone"), ElementsAre(c.call)) << c.apiLevel;
  }
}

TEST_F(DeviceUtilsTest, TheStoreIsAskedForUntilThePhoneHasAnsweredAndALiveAppLogsErrorsOnly) {
  phone.facts = {
      .ApiLevel = 29, .Installer = "com.android.vending", .FailingCalls = {"InstallerPackageName"}};
  Launch();
  EXPECT_THAT(log.Errors(),
              ElementsAre(HasSubstr("AndroidJavaException - [PlatformInfo.GetInstalledStoreName]")));
  EXPECT_EQ(SDKLog::GetLogLevel(), LogLevel::Info);
  // The failed call left no answer behind, so the second launch asks again. The third uses the
  // remembered store, which makes two calls for three launches.
  phone.facts.FailingCalls = {};
  Launch();
  Launch();
  EXPECT_EQ(SDKLog::GetLogLevel(), LogLevel::Error);
  EXPECT_THAT(calls.Calls("phone"), ElementsAre("InstallerPackageName", "InstallerPackageName"));
}

TEST_F(DeviceUtilsTest, TheScreen) {
  Screen::SetMetrics({.size = {1080, 2400}, .lowerInsets = {0, 40}});
  EXPECT_EQ(DeviceUtils::GetResolution(), "2400x1080");
  EXPECT_FALSE(DeviceUtils::HasBottomSafeArea());
  Screen::SetMetrics({.upperInsets = {0, 40}});
  EXPECT_TRUE(DeviceUtils::HasBottomSafeArea());
}

TEST_F(DeviceUtilsTest, ThePhonesKnobsAreReadStrictly) {
  const auto read = [](const char* text) {
    return desktop::PhoneFacts::FromSettings({JsonReader::FromText(text, "knobs.json")});
  };
  // An unknown key inside "Phone" is an error, as "Volumes" shows below, while a neighbour of
  // "Phone" such as "Other" is passed over.
  phone.facts = read(R"({"Phone": {"Platform": "IOS", "ApiLevel": 17}, "Other": 1})");
  EXPECT_EQ(DeviceUtils::GetRuntimePlatform(), "ios");
  EXPECT_EQ(DeviceUtils::OperatingSystemVersion(), "Android API 17");
  EXPECT_THROW(read(R"({"Phone": {"Volumes": 1}})"), StartupError);
}

using TimeManagerTest = DataTest;

TEST_F(TimeManagerTest, RemembersTheFirstOpeningAndOnceActivatedTheLeaveTime) {
  const int64_t firstOpen = clock.UtcNow().UnixSeconds();
  clock.SetUtcOffset(TimeSpan::FromHours(2));
  Launch();
  EXPECT_EQ(&TimeManager::Create(), &TimeManager::Create());
  runtime->SetInBackground(true);
  runtime->SetInBackground(false);
  EXPECT_EQ(Saved<TimeManagerSave>().GameLeaveTime, "");
  TimeManager::Activate();
  runtime->SetInBackground(true);

  // The fraction is cut off, not rounded: 90.9 seconds away count as 90. The offset moves from +2
  // to -5 hours in between, so a leave time kept as bare local time would be seven hours out.
  clock.Advance(TimeSpan::FromSeconds(90.9));
  clock.SetUtcOffset(TimeSpan::FromHours(-5));
  Launch();
  EXPECT_FALSE(TimeManager::IsActivated());
  EXPECT_EQ(TimeManager::FirstOpenUtcTimeUnixSeconds(), firstOpen);
  EXPECT_EQ(TimeManager::GetOfflinePassedSeconds(), 90);
  // An int of seconds spans about 68 years, so a date some seven thousand years ahead is held at
  // the largest value instead of wrapping round.
  EXPECT_EQ(TimeManager::GetSecondsFromCurrentTimeToGivenTime({9000, 1, 1}), INT32_MAX);
}

}  // namespace
}  // namespace vantorel::test
