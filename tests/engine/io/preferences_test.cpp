/*
 * Checks that preferences survive a relaunch, a damaged file and a failing disk. Values are set
 * through the static Preferences calls, and OnDisk() then reads the stored text to show when a
 * change has reached the file. Relaunch() checks the opposite way, from the file back to typed
 * values.
 */
#include <gmock/gmock.h>

#include "engine/core/startup_error.h"
#include "support/engine_test.h"

namespace vantorel::engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class PreferencesTest : public test::EngineTest {
 protected:
  std::string OnDisk() const { return dataFolder.Read(Preferences::FileName); }
  bool StepUntilOnDisk(const std::string& text) {
    return StepInRealTimeUntil([&] { return OnDisk().find(text) != std::string::npos; });
  }
};

TEST_F(PreferencesTest, ValuesKeepTheirTypesAcrossLaunches) {
  Preferences::SetInt("int", -3);
  Preferences::SetFloat("whole float", 2);
  // NaN comes back as 0, and the stray byte 0xFF, which is not valid UTF-8, comes back as U+FFFD.
  Preferences::SetFloat("not a number", NAN);
  Preferences::SetString("text", "\"Зоя\"\n\xFF");
  Preferences::SetInt("deleted", 1);
  Preferences::DeleteKey("deleted");
  Relaunch();
  EXPECT_EQ(Preferences::All(),
            (Preferences::Values{
                {"int", -3}, {"whole float", 2.0f}, {"not a number", 0.0f}, {"text", "\"Зоя\"\n\uFFFD"}}));
  // 2.0 must not return as an int, so GetInt() gives the fallback 7.
  EXPECT_EQ(Preferences::GetInt("whole float", 7), 7);
}

TEST_F(PreferencesTest, ChangesAreSavedBetweenFramesAndOnGoingToTheBackground) {
  Preferences::SetInt("coins", 10);
  Preferences::Save();
  Preferences::SetInt("skin", 1);
  // Save() has written nothing yet. The write comes in a later step, so it also carries "skin",
  // which was set after the call.
  EXPECT_EQ(OnDisk(), "");
  ASSERT_TRUE(StepUntilOnDisk("coins"));
  EXPECT_THAT(OnDisk(), HasSubstr("skin"));

  Preferences::SetInt("late", 1);
  runtime->SetInBackground(true);
  EXPECT_THAT(OnDisk(), HasSubstr("late"));
}

TEST_F(PreferencesTest, EveryDamagedFileIsKeptUnderANameOfItsOwn) {
  const std::pair<std::string, std::string> cases[] = {{"", ".damaged"},
                                                       {R"({"coins": 1)", ".damaged2"},
                                                       {R"({"coins": 4294967296})", ".damaged3"},
                                                       {std::string(100'000, '['), ".damaged4"}};
  for (const auto& [content, ending] : cases) {
    // Quitting comes first, so that the running game cannot save over the planted content.
    Quit();
    dataFolder.Write(Preferences::FileName, content);
    log.Clear();
    Relaunch();
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr(Preferences::FileName + ending)));
    // Two of the texts do contain "coins", so a value kept from a half-read file would show here.
    EXPECT_FALSE(Preferences::HasKey("coins"));
    Preferences::SetInt("coins", 5);
  }
  for (const auto& [content, ending] : cases)
    EXPECT_EQ(dataFolder.Read(Preferences::FileName + ending), content);
}

TEST_F(PreferencesTest, AFailingDiskIsReportedOnceKeepsTheOldFileAndIsTriedAgain) {
  Preferences::SetString("state", "old");
  Preferences::SaveAndWait();
  // A file inside makes this path a folder that is not empty, which blocks writing a file there.
  const auto obstacle = dataFolder.Write("preferences.json.tmp/in the way", "");
  Preferences::SetString("state", "new");
  Preferences::SaveAndWait();
  Preferences::SaveAndWait();
  EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr(Preferences::FileName)));
  EXPECT_THAT(OnDisk(), HasSubstr("old"));

  // Nothing is set again after the failure, so the pending "new" has to be retried by itself.
  std::filesystem::remove(obstacle);
  EXPECT_TRUE(StepUntilOnDisk("new"));
}

TEST_F(PreferencesTest, TheDataFolderHasOneHolder) {
  EXPECT_THROW(DataFolder{dataFolder.Path()}, StartupError);
  EXPECT_THROW(DataFolder{dataFolder.Write("a file", "")}, StartupError);
}

}  // namespace
}  // namespace vantorel::engine
