// The game, started on a data folder of which one file has been damaged, or on a full disk.
#include <fstream>
#include <functional>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/io/json.h"
#include "support/process/child_process.h"

namespace vantorel::test {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

// A first launch that leaves something in every file: a nickname in the preferences, and a rewarded ad's
// counters in the SDK's store.
constexpr const char* FirstLaunch =
    "wait 5\ntap MenuPanel/nicknameInputField\ntype Tester\nkey Enter\nwait 1\n"
    "tap MenuPanel/freeCoinButton\nwait 6\ntap PlaceholderAd/closeButton\nwait 2\n";
constexpr const char* NextLaunch = "wait 5\ndump\n";

struct Damage {
  std::string name;
  std::function<void(const fs::path&)> apply;
};

void Overwrite(const fs::path& file, std::string_view bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc).write(bytes.data(), std::ssize(bytes));
}

const Damage Damages[] = {
    {"emptied", [](const fs::path& file) { Overwrite(file, ""); }},
    {"cut short", [](const fs::path& file) { fs::resize_file(file, fs::file_size(file) / 2); }},
    {"filled with noise",
     [](const fs::path& file) {
       std::string noise(fs::file_size(file), '\0');
       uint32_t state = 2463534242u;
       for (char& byte : noise) {
         state ^= state << 13, state ^= state >> 17, state ^= state << 5;
         byte = static_cast<char>(state);
       }
       Overwrite(file, noise);
     }},
    // Permissions do not stop root, so the file gives way to a folder, which nobody can read as a file.
    {"made unreadable",
     [](const fs::path& file) {
       fs::remove(file);
       fs::create_directory(file);
     }},
};

class DamagedDataTest : public testing::Test {
 protected:
  void SetUp() override {
    ChildProcess first({ProgramPath("playtest"), "--data-dir", Pristine()}, {.input = FirstLaunch});
    ASSERT_EQ(first.Wait(), 0) << first.Errors();
  }

  fs::path Pristine() const { return folder.Path() / "pristine"; }

  // The files that the first launch left, relative to the data folder.
  std::vector<fs::path> DataFiles() const {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(Pristine())) {
      if (entry.is_regular_file()) files.push_back(fs::relative(entry.path(), Pristine()));
    }
    std::ranges::sort(files);
    return files;
  }

  TempFolder folder;
};

TEST_F(DamagedDataTest, EachFileInTurnCostsOnlyWhatItHeld) {
  const std::vector<fs::path> files = DataFiles();
  ASSERT_GE(files.size(), 2u);
  for (const fs::path& file : files) {
    for (const Damage& damage : Damages) {
      SCOPED_TRACE(file.string() + " " + damage.name);
      const fs::path data = folder.Path() / "damaged";
      fs::remove_all(data);
      fs::copy(Pristine(), data, fs::copy_options::recursive);
      damage.apply(data / file);

      ChildProcess next({ProgramPath("playtest"), "--data-dir", data}, {.input = NextLaunch});
      ASSERT_EQ(next.Wait(), 0) << next.Errors();
      const engine::Json dump = engine::Json::parse(next.Output());
      EXPECT_EQ(dump["state"], "Menu");
      EXPECT_EQ(dump["timeScale"], 1.0);

      // A few bytes of noise may well read as a short list, which needs no word.
      const bool mayReadAsValid = damage.name == "filled with noise" && fs::file_size(Pristine() / file) < 16;
      if (!mayReadAsValid) {
        EXPECT_THAT(next.Errors(), HasSubstr(file.filename().string()));
      }
      // Damage is met where the file is read, not left to the frame's last resort.
      EXPECT_THAT(next.Errors(), Not(HasSubstr("Exception in")));
      if (file.filename() != "preferences.json") {
        EXPECT_EQ(dump["prefs"]["PlayerNickname"], "Tester");
      }
    }
  }
}

TEST_F(DamagedDataTest, AFullDiskIsReportedAndThePlayGoesOn) {
  const fs::path data = folder.Path() / "full";
  fs::copy(Pristine(), data, fs::copy_options::recursive);
  // A file may grow to 2 KiB and no further; writing past that fails as it does on a full disk. The output
  // goes through a pipe, which has no such limit.
  const std::string command = "set -o pipefail; trap '' XFSZ; (ulimit -f 2; exec \"$0\" \"$@\") | cat";
  ChildProcess full({"bash", "-c", command, ProgramPath("playtest"), "--data-dir", data},
                    {.input = "wait 5\ntap MenuPanel/playButton\nwait 3\ndump\n"});
  ASSERT_EQ(full.Wait(), 0) << full.Errors();
  EXPECT_THAT(full.Errors(), HasSubstr("error"));
  // The match went on, or ended as matches do.
  EXPECT_THAT(engine::Json::parse(full.Output())["state"].get<std::string>(),
              testing::AnyOf("Gameplay", "Menu"));

  // What was saved before is still there.
  ChildProcess next({ProgramPath("playtest"), "--data-dir", data}, {.input = NextLaunch});
  ASSERT_EQ(next.Wait(), 0) << next.Errors();
  EXPECT_EQ(engine::Json::parse(next.Output())["prefs"]["PlayerNickname"], "Tester");
}

}  // namespace
}  // namespace vantorel::test
