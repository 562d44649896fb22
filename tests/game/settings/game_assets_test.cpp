/*
 * Loads the game's real data files, once as shipped and then with one file spoiled at a time, and
 * checks that the start fails with a message naming the file and the fault. The edits are made in
 * a temporary copy, to which Resources is pointed for the load.
 */
#include <set>

#include <gmock/gmock.h>

#include "engine/core/startup_error.h"
#include "engine/core/strings.h"
#include "engine/io/resources.h"
#include "game/match/arena_builder.h"
#include "support/engine_test.h"

namespace voravelle {
namespace {

using namespace engine;
namespace fs = std::filesystem;

class GameAssetsTest : public vantorel::test::EngineTest {
 protected:
  ~GameAssetsTest() override { Resources::SetFolder({}); }

  // Why the start stops when `from` is replaced in that file; an empty `from` stands for all of it.
  static std::string ErrorAfterEditing(const std::string& file, std::string_view from, std::string_view to) {
    // An earlier call leaves Resources pointing at its own copy, which is deleted by now. The
    // shipped folder has to be back before the files are copied and read.
    Resources::SetFolder({});
    const vantorel::test::TempFolder copy;
    // With its default options fs::copy takes the files directly in Game and leaves out
    // subfolders.
    fs::copy(Resources::Folder() / "Game", copy.Path() / "Game");
    fs::create_directory_symlink(Resources::Folder() / "art", copy.Path() / "art");
    const std::string text =
        from.empty() ? std::string(to) : ReplaceAll(Resources::ReadText("Game/" + file), from, to);
    copy.Write("Game/" + file, text);
    Resources::SetFolder(copy.Path());
    try {
      LoadGameAssets();
    } catch (const StartupError& error) {
      return error.what();
    }
    // Reached when the load succeeds. The empty text contains no file name, so the case fails, as
    // it also does when the text to replace is no longer in the shipped file.
    return "";
  }
};

TEST_F(GameAssetsTest, EverySkinOfTheShippedGameLooksDifferent) {
  const SkinSettings skins = LoadGameAssets().skinSettings.at(0);
  EXPECT_EQ(skins.standardSkins.size(), 26u);
  EXPECT_EQ(skins.veteranSkins.size(), 12u);
  // One set serves both lists, so a veteran skin may not share its head sprite with a standard one
  // either.
  std::set<const Sprite*> heads;
  for (const auto& list : {skins.standardSkins, skins.veteranSkins}) {
    for (const SkinSet& skin : list) EXPECT_TRUE(heads.insert(skin.headSprite).second) << skin.id;
  }
}

TEST_F(GameAssetsTest, ABadFileStopsTheStartWithALineThatNamesIt) {
  // The quote before EggSkinSetID keeps that edit away from AudioEggSkinSetID, and the colon in
  // its complaint tells the two messages apart. An empty complaint matches any message, so the
  // XpLimits.txt case checks the file name alone.
  const struct {
    std::string file, from, to, complaint;
  } cases[] = {
      {"VoroVariables.json", "\"BackgroundID\": 0", "\"BackgroundID\": 1", "BackgroundID: expected 0 to 0"},
      {"VoroVariables.json", "\"EggSkinSetID\": 0", "\"EggSkinSetID\": -1", ": EggSkinSetID"},
      {"VoroVariables.json", "\"AudioEggSkinSetID\": 0", "\"AudioEggSkinSetID\": 7", "AudioEggSkinSetID"},
      {"GameSettings.json", "moveSpeed", "movespeed", "snake.movespeed: unknown key"},
      {"GameSettings.json", "\"minBodyCount\": 4", "\"minBodyCount\": 0", "snake.minBodyCount"},
      {"Skins.json", "\"id\": 1001", "\"id\": 1000", "veteranSkins[1].id: used twice"},
      {"Skins.json", "\"id\": 1001", "\"id\": 99", "veteranSkins[1].id: ids from 1000"},
      {"Skins.json", "snake/tail_", "snake/no_tail_", "standardSkins[0].tailSprite"},
      {"Levels.json", "\"ground/top_left\",", "", "square number"},
      {"Eggs.json", "", R"({"eggSkinSettings": [{"eggData": []}]})", "eggData: expected at least one"},
      {"EggBurst.json", "", "{", "not valid JSON"},
      {"StandardNicknames.txt", "", "\n \n", "no nickname"},
      {"XpLimits.txt", "", "100\n", ""},
  };
  for (const auto& [file, from, to, complaint] : cases) {
    EXPECT_THAT(ErrorAfterEditing(file, from, to),
                AllOf(testing::HasSubstr(file), testing::HasSubstr(complaint)));
  }
}

}  // namespace
}  // namespace voravelle
