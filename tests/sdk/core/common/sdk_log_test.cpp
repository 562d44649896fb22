/*
 * Checks the text and the filtering of SDK log lines: prefix, local time, caller name, level and
 * the written form of arguments. Tests set the level, log through the static SDKLog, and read the
 * lines captured by the engine fixture. Level and live-app check are static, so the fixture puts
 * them back after each test.
 */
#include "sdk/core/log/sdk_log.h"

#include <map>
#include <optional>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/io/json.h"
#include "engine/scene/waits.h"
#include "sdk/core/common/consent.h"
#include "support/engine_test.h"

namespace vantorel::sdk {
namespace {

using testing::ElementsAre;
using testing::EndsWith;

class SdkLogTest : public test::EngineTest {
 protected:
  ~SdkLogTest() override {
    SDKLog::SetLiveAppCheck(nullptr);
    // Forced, so that the level is set whatever the live-app check would say.
    SDKLog::SetLogLevel(LogLevel::Error, true);
  }
};

// The function's name is part of the test, as it must appear at the end of the line. The braces in
// "{two}" belong to an argument and must not be read as a placeholder.
void Initialize() { SDKLog::Warning("{} of {}", 1, "{two}"); }

engine::Routine Poll() {
  // The line is logged after a suspension, to show that the caller name is still "Poll" once the
  // routine resumes.
  co_await engine::NextFrame();
  SDKLog::Info("polled");
}

TEST_F(SdkLogTest, ALineCarriesLevelLocalTimeAndTheCallersName) {
  clock.SetUtcOffset(engine::TimeSpan::FromHours(2));
  SDKLog::SetLogLevel(LogLevel::Info, false);
  Initialize();
  // The second text replaces the caller name, so the line ends in "Other" instead of "TestBody".
  SDKLog::Error({"failed", "Other"});
  EXPECT_THAT(log.Warnings(), ElementsAre("[Vantorel-WARNING] [Fr:14:00:00] 1 of {two} | Initialize"));
  EXPECT_THAT(log.Errors(), ElementsAre("[Vantorel-ERROR] [Fr:14:00:00] failed | Other"));

  struct Host : engine::Component {};
  Spawn<Host>().StartRoutine(Poll());
  Step();
  EXPECT_THAT(log.Lines().back(), EndsWith("polled | Poll"));
}

TEST_F(SdkLogTest, EachLevelLetsThroughItselfAndWhatIsGraver) {
  // Six calls are made per level. One gets through even at None, Error adds two more, and each
  // later level adds one.
  const std::pair<LogLevel, size_t> cases[] = {{LogLevel::None, 1},
                                               {LogLevel::Error, 3},
                                               {LogLevel::Warning, 4},
                                               {LogLevel::Info, 5},
                                               {LogLevel::Debug, 6}};
  for (const auto& [level, lines] : cases) {
    log.Clear();
    SDKLog::SetLogLevel(level, false);
    SDKLog::Editor("editor");
    SDKLog::Exception(std::runtime_error("thrown"));
    SDKLog::Error("error");
    SDKLog::Warning("warning");
    SDKLog::Info("info");
    SDKLog::Debug("debug");
    EXPECT_EQ(log.Lines().size(), lines) << NameOf(level);
  }
}

TEST_F(SdkLogTest, AnExceptionIsWrittenAsItStandsAndAnythingElseAsAnEmptyOne) {
  SDKLog::Exception(std::runtime_error("disk full"), "SaveClass");
  SDKLog::Exception(std::string("not an exception"));
  // Neither line has a prefix or a caller name, and the "SaveClass" passed along doesn't appear. A
  // thrown value that isn't an exception still leaves a line, though an empty one.
  EXPECT_THAT(log.Errors(), ElementsAre("disk full", ""));
}

TEST_F(SdkLogTest, ALiveAppLogsErrorsOnlyUnlessForced) {
  SDKLog::SetLiveAppCheck([] { return true; });
  SDKLog::SetLogLevel(LogLevel::Debug, false);
  // The live app lowers Debug to Error; passing true for the second argument overrides that.
  EXPECT_EQ(SDKLog::GetLogLevel(), LogLevel::Error);
  SDKLog::SetLogLevel(LogLevel::Debug, true);
  EXPECT_EQ(SDKLog::GetLogLevel(), LogLevel::Debug);
}

TEST_F(SdkLogTest, ADummysLineGivesTheTextOfEveryArgument) {
  SDKLog::SetLogLevel(LogLevel::Debug, false);
  SDKLog::DummyCall("Stop");
  // An empty optional prints as nothing, which leaves two commas in a row, and a function prints
  // as "object". The cast LogLevel comes out as 3, while the ATTStatus in the next call comes out
  // by name.
  SDKLog::DummyCall("Send", 0.5f, std::optional<int>(),
                    std::map<std::string, bool>{{"a", true}, {"b", false}}, std::vector<int>(),
                    std::function<void()>(), static_cast<LogLevel>(3));
  SDKLog::DummyCall("Initialize", UnifiedConsentStatus{true, ATTStatus::NotAvailable, {true, false}});
  EXPECT_THAT(
      log.Lines(),
      ElementsAre(
          EndsWith("Dummy Stop triggered without params. | Stop"),
          EndsWith("Dummy Send triggered with 0.5, , [a: True, b: False], [], object, 3 params. | Send"),
          EndsWith("with [UnifiedConsentStatus] isDataSharable: True, attConsentStatus: NotAvailable, "
                   "cmpConsentResult: [CMPConsentResult] isApplicable: True, isConsentGiven: False "
                   "params. | Initialize")));
}

TEST_F(SdkLogTest, AJsonValueIsWrittenAsItsText) {
  using engine::Json;
  const std::pair<Json, const char*> cases[] = {
      {{{"deep_link_sub10", "inviter"}, {"is_deferred", false}},
       R"({"deep_link_sub10":"inviter","is_deferred":false})"},
      {Json::array({1, "a", nullptr}), R"([1,"a",null])"},
      {"plain", "plain"},
      {2.5, "2.5"},
      {nullptr, ""},
  };
  SDKLog::SetLogLevel(LogLevel::Debug, false);
  for (const auto& [value, text] : cases) {
    log.Clear();
    SDKLog::Info("got {}", value);
    // Objects and arrays are written as compact JSON, a text loses its quotes, and null becomes
    // empty. TestBody is the method into which GoogleTest puts the body of a test.
    EXPECT_THAT(log.Lines(), ElementsAre(EndsWith(fmt::format("got {} | TestBody", text)))) << value.dump();
  }
}

}  // namespace
}  // namespace vantorel::sdk
