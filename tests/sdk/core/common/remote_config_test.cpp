/*
 * Checks remote config keys, which tie a name to a static variable, and the manager that fetches
 * their values. Keys accept or refuse values, turn their defaults into the service's text forms,
 * and parse arrays back from text. The last test runs the manager with its dummy platform through
 * a simulated wait.
 */
#include <gmock/gmock.h>

#include "sdk/core/log/sdk_log.h"
#include "sdk/core/remote_config/remote_config_manager.h"
#include "support/engine_test.h"

namespace vantorel::sdk {
namespace {

using testing::ElementsAre;
using Platform = RemoteConfigPlatformBase;

struct TestConfigs {
  static inline bool Flag = true;
  static inline int Count = 3;
  static inline float Seconds = 15;
  static inline GameType Type = GameType::Casual;
  static inline std::vector<bool> Flags{true, false};
  static inline std::vector<int> Counts;
  static inline std::vector<float> Factors{0.2f, 0.15f};
  static inline std::vector<std::string> Names{" a ", "b c"};
  static const RemoteConfigClass Keys;
};

// Defined after the variables it refers to, so they already hold their initial values when the
// keys are built.
const RemoteConfigClass TestConfigs::Keys{
    {"Flag", Flag},       {"Count", Count, [](int count) { return count > 0; }},
    {"Seconds", Seconds}, {"Type", Type},
    {"Flags", Flags},     {"Counts", Counts},
    {"Factors", Factors}, {"Names", Names},
};

const RemoteKey& Key(std::string_view name) { return *TestConfigs::Keys.Find(name); }

class RemoteConfigTest : public test::EngineTest {
 protected:
  struct Host : engine::Component {};

  RemoteConfigTest() { SDKLog::SetLogLevel(LogLevel::Warning, true); }

  Settings settings;
  SdkContext context{Spawn<Host>(), settings};
};

TEST_F(RemoteConfigTest, AKeyTakesOnlyValidValuesOfItsTypeAndCanBeReset) {
  // Zero has the right type but fails the count > 0 check; 2.5 fails on its type. Neither touches
  // the variable.
  EXPECT_FALSE(Key("Count").Set(0));
  EXPECT_FALSE(Key("Count").Set(2.5f));
  EXPECT_EQ(TestConfigs::Count, 3);
  EXPECT_TRUE(Key("Count").Set(7));
  EXPECT_TRUE(Key("Type").Set(RemoteEnumValue{0}));
  EXPECT_EQ(TestConfigs::Count, 7);
  EXPECT_EQ(TestConfigs::Type, GameType::HyperCasual);

  // The variables are static and outlive the test, so a leftover 7 would break the defaults
  // expected in the next one.
  TestConfigs::Keys.ResetToDefaults();
  EXPECT_EQ(TestConfigs::Count, 3);
  EXPECT_EQ(TestConfigs::Type, GameType::Casual);
}

TEST_F(RemoteConfigTest, DefaultsTakeTheServicesFormsAndTheFirstOfTwoNamesWins) {
  Platform::Fields fields;
  for (const RemoteKey& key : TestConfigs::Keys.All()) fields.push_back(&key);
  int other = 9;
  const RemoteKey duplicate("Count", other);
  fields.push_back(&duplicate);

  // Flags and enums become numbers, floats become text, and lists are joined with underscores.
  // Names are trimmed at the ends, so " a " gives "a". Count stays 3, not the duplicate's 9.
  const Platform::DefaultValues expected{
      {"Flag", 1},      {"Count", 3},   {"Seconds", "15"},       {"Type", 1},
      {"Flags", "1_0"}, {"Counts", ""}, {"Factors", "0.2_0.15"}, {"Names", "a_b c"}};
  EXPECT_EQ(Platform::GetDefaultValuesDictionary(fields), expected);
  EXPECT_TRUE(log.Contains("Remote config has duplicate field named -> Count"));
}

TEST_F(RemoteConfigTest, ArraysParseWholeOrNotAtAll) {
  const auto parse = [](const char* key, const char* text) {
    return Platform::ParseArrayData(text, Key(key));
  };
  // A flag is true for 1, and the 2 reads as false.
  EXPECT_EQ(parse("Flags", "1_ 0 _1_2"), RemoteValue(std::vector{true, false, true, false}));
  // Spaces inside a number are dropped, so "1 000" is 1000.
  EXPECT_EQ(parse("Counts", "1 000_-2"), RemoteValue(std::vector{1000, -2}));
  EXPECT_EQ(parse("Counts", ""), RemoteValue(std::vector<int>()));
  EXPECT_EQ(parse("Factors", "0.5_ 2"), RemoteValue(std::vector{0.5f, 2.0f}));
  // Texts keep inner spaces, and a doubled separator yields an empty entry.
  EXPECT_EQ(parse("Names", " a b __c"), RemoteValue(std::vector<std::string>{"a b", "", "c"}));
  // For numbers the empty entry after the separator fails the whole list, while an entirely empty
  // text is a valid empty list.
  EXPECT_THROW(parse("Counts", "1_"), std::invalid_argument);
  EXPECT_THROW(parse("Factors", "0,5"), std::invalid_argument);
  // Count is a single number, not a list, so even a valid digit is refused.
  EXPECT_THROW(parse("Count", "1"), std::invalid_argument);
}

TEST_F(RemoteConfigTest, TheDummyFetchesAfterTwoSecondsAndSaysWhetherTheGameWasStillLoading) {
  for (const bool stillLoading : {true, false}) {
    log.Clear();
    RemoteConfigManager manager(context);
    std::vector<bool> fetches;
    manager.OnRemoteFetched.Add([&](bool isInLoading, float seconds) {
      fetches.push_back(isInLoading);
      EXPECT_NEAR(seconds, 2, 0.05);
    });
    manager.Initialize({}, true, {});
    // Stops just short of the two seconds: the manager is initialized but has no fetched values
    // yet.
    Wait(1.9);
    EXPECT_TRUE(manager.IsInitialized());
    EXPECT_FALSE(manager.IsRemoteFetched());
    if (!stillLoading) manager.SetLoadingCompleted();

    // Waits far past the fetch, so a second callback would show up in the list.
    Wait(30);
    EXPECT_THAT(fetches, ElementsAre(stillLoading));
    EXPECT_EQ(log.Count("Loading completed flag not set for Remote Config Manager!"), stillLoading ? 1 : 0);
  }
}

}  // namespace
}  // namespace vantorel::sdk
