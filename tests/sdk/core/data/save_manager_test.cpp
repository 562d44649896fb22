/*
 * Checks what SaveManager writes to its encrypted store and reads back from it. Launch starts the
 * app anew, so values assigned in memory survive it only if they were stored, while StoredScore
 * opens the store file directly and bypasses the manager's memory. Several tests call Quit first,
 * so that they can change, damage or share the files while no app is running. The last one kills a
 * separate writer process to see what a sudden death leaves behind.
 */
#include <csignal>
#include <fstream>
#include <thread>

#include "data_test.h"
#include "engine/io/files.h"
#include "save_writer/counter_save.h"
#include "sdk/core/common/main_thread_dispatcher.h"
#include "sdk/core/save/save_store.h"
#include "support/process/child_process.h"

namespace vantorel::test {
namespace {

using namespace engine;
using namespace sdk;
using namespace testing;
namespace fs = std::filesystem;

// Covers the member types in one record. The two last arguments of its definition change where it
// is kept: "Custom" takes the place of the class name in the record's key, and "other" goes before
// the user id in the file name.
struct EveryTypeSave {
  bool Flag = false;
  int64_t Large = 0;
  float Ratio = 0;
  DateTime When;
  // Starts with a value, so that a stored null that was loaded differs from a member that was
  // never touched.
  std::optional<std::string> Maybe = "first";

  static SaveDefinition Definition() {
    using Self = EveryTypeSave;
    return {"Test.EveryTypeSave",
            SaveFieldType::Local,
            {{"Flag", &Self::Flag},
             {"Large", &Self::Large},
             {"Ratio", &Self::Ratio},
             {"When", &Self::When},
             {"Maybe", &Self::Maybe}},
            "Custom",
            "other"};
  }
};

class SaveManagerTest : public DataTest {
 protected:
  // What a launch would find if the process died now.
  PrefDictionary StoredScore() {
    const std::string id = SaveManager::UserId();
    // The key is the user id, the class name and a closing underscore. The record has to exist,
    // and it does after a Launch even when no member has been stored yet.
    return SaveStore(StoreFile(id), settings.Secrets.StoreKey).Find(id + "_Test.ScoreSave_")->PrefDictionary;
  }
};

TEST_F(SaveManagerTest, LegacyValuesAreTheFirstValuesUntilSomethingIsStored) {
  Preferences::SetInt("LegacyScore", 7);
  Launch();
  // Launch takes over the legacy value in memory only. It reaches the store with the first save,
  // where members are kept as JSON text, strings with their quotes.
  EXPECT_THAT(StoredScore(), IsEmpty());
  SaveManager::SaveClass<ScoreSave>();
  EXPECT_THAT(StoredScore(),
              ElementsAre(Pair("DeviceNote", "\"\""), Pair("Name", "\"nobody\""), Pair("Score", "7")));

  Preferences::SetInt("LegacyScore", 8);
  // The 5 is never saved, so the 0 after Launch shows that the object was made anew and that Score
  // was really loaded. The stored 7 then wins over the legacy 8.
  Saved<ScoreSave>().restores = 5;
  Launch();
  EXPECT_EQ(Saved<ScoreSave>().Score, 7);
  EXPECT_EQ(Saved<ScoreSave>().restores, 0);
}

TEST_F(SaveManagerTest, AClassFirstUsedAfterTheServerWasChosenIsFoundAgain) {
  const DateTime when = DateTime(2024, 2, 29, 1, 2, 3) + TimeSpan{1234567};
  // The comma runs Launch first, because the user id is read from the app that it starts.
  const std::string id = (Launch(), SaveManager::UserId());
  // The server changes after Launch but before either class is first used, and changes back before
  // the next Launch. Both records must still be found, so their keys cannot depend on the server.
  settings.SelectedVantorelBackendServerName = "prod";
  Saved<EveryTypeSave>() = {true, INT64_MIN, 0.1f, when, std::nullopt};
  SaveManager::Set(&ScoreSave::Name, "Zoë \"z\"");

  settings.SelectedVantorelBackendServerName = "";
  Launch();
  const auto& save = Saved<EveryTypeSave>();
  EXPECT_EQ(std::tie(save.Flag, save.Large, save.Ratio, save.When, save.Maybe),
            std::tuple(true, INT64_MIN, 0.1f, when, std::optional<std::string>()));
  EXPECT_EQ(Saved<ScoreSave>().Name, "Zoë \"z\"");
  const SaveStore other(StoreFile(id).replace_filename("other_" + id + ".db"), settings.Secrets.StoreKey);
  EXPECT_EQ(other.Find(id + "_Custom_")->OwnerID, id);
}

TEST_F(SaveManagerTest, AnUnchangedClassCostsNoWrite) {
  Launch();
  SaveManager::Set(&ScoreSave::Score, 1);
  // SQLite appends committed pages to this write-ahead log, so an unchanged size means that
  // nothing was written. The first Set makes sure that the file exists and holds the current
  // value.
  const fs::path writeLog = StoreFile(SaveManager::UserId()).string() + "-wal";
  const auto size = fs::file_size(writeLog);
  SaveManager::SaveClass<ScoreSave>();
  EXPECT_EQ(fs::file_size(writeLog), size);
  SaveManager::Set(&ScoreSave::Score, 2);
  EXPECT_GT(fs::file_size(writeLog), size);
}

TEST_F(SaveManagerTest, AStoredTextOfAnotherTypeLeavesThatMemberAlone) {
  // A string, a fraction, 2 to the power of 32, which is one more than 32 bits can hold, broken
  // JSON and a boolean: none of them fits Score. Name lies in the same record and must load all
  // the same.
  for (const char* text : {"\"three\"", "1.5", "4294967296", "{", "true"}) {
    const std::string id = (Launch(), SaveManager::UserId());
    // The record is replaced behind the manager's back, so the app has to be closed first.
    Quit();
    SaveStore(StoreFile(id), settings.Secrets.StoreKey)
        .Put({id + "_Test.ScoreSave_", id, {{"Score", text}, {"Name", "\"kept\""}}});
    log.Clear();
    Launch();
    EXPECT_EQ(Saved<ScoreSave>().Score, 0) << text;
    EXPECT_EQ(Saved<ScoreSave>().Name, "kept");
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("Test.ScoreSave.Score")));
  }
}

TEST_F(SaveManagerTest, FieldsAreSavedLoadedAndDeletedOneByOne) {
  Launch().isEnableLogs = true;
  std::vector<std::string> reported;
  for (auto* event : {&SaveManager::Events().OnFieldSaved, &SaveManager::Events().OnFieldLoaded,
                      &SaveManager::Events().OnFieldDeleted}) {
    event->Add([&](const SaveType&, const std::string& name) { reported.push_back(name); });
  }
  // The reference is to the live object, so the calls below show through it. Memory goes from 1
  // and "one" to 2 and "two", loading Name brings back "one", and deleting Score clears it from
  // the store but leaves the 2 in memory.
  auto& save = Saved<ScoreSave>() = {1, "one"};
  SaveManager::SaveField<ScoreSave>(false, {"Score", "Name"});
  save = {2, "two"};
  SaveManager::LoadField<ScoreSave>({"Name"});
  SaveManager::DeleteField<ScoreSave>({"Score"});

  EXPECT_EQ(std::tie(save.Score, save.Name), std::tuple(2, "one"));
  EXPECT_THAT(StoredScore(), ElementsAre(Pair("Name", "\"one\"")));
  // Two names from the save, one from the load and one from the delete, in the order of the calls.
  EXPECT_THAT(reported, ElementsAre("Score", "Name", "Name", "Score"));
  EXPECT_TRUE(log.Contains("Saved field at Test.ScoreSave. Field names : Score, Name"));
  SaveManager::DeleteAllClasses();
  EXPECT_THAT(StoredScore(), IsEmpty());
}

TEST_F(SaveManagerTest, SavesByItselfAtTheChosenMoments) {
  for (const auto& [mode, expected] :
       {std::pair(SaveManager::Pause, "1"), {SaveManager::Focus, "2"}, {SaveManager::Quit, "3"}}) {
    Launch().autoSaveMode = mode;
    // Each handler sets a different number just before its save, so the stored number tells which
    // moment did the saving.
    SaveManager::Events().OnBeforeSaveWhenPause.Add([] { Saved<ScoreSave>().Score = 1; });
    SaveManager::Events().OnBeforeSaveWhenLosingFocus.Add([] { Saved<ScoreSave>().Score = 2; });
    SaveManager::Events().OnBeforeSaveWhenQuit.Add([] { Saved<ScoreSave>().Score = 3; });
    runtime->SetInBackground(true);
    // Starting anew ends the running app, which is what triggers the save in Quit mode. The new
    // app gets None so that it adds no save of its own when the next round ends it.
    Launch().autoSaveMode = SaveManager::None;
    EXPECT_EQ(StoredScore()["Score"], expected);
  }
}

TEST_F(SaveManagerTest, AsynchronousSavesNeverOvertakeALaterOne) {
  Launch();
  Spawn<MainThreadDispatcher>();
  for (int score = 1; score <= 200; ++score) {
    Saved<ScoreSave>().Score = score;
    // The second argument is false only at 50, 100, 150 and 200, which are saved on the spot. The
    // store must show 200 without a step, and no queued save from 151 to 199 may replace it.
    SaveManager::SaveClass<ScoreSave>(false, score % 50 != 0);
  }
  EXPECT_EQ(StoredScore()["Score"], "200");

  Saved<ScoreSave>().Score = 201;
  // Called from another thread, the save is passed to the dispatcher. The join makes sure that it
  // is queued, and the Step after it runs it on the main thread.
  std::thread([] { SaveManager::SaveClassMainThread<ScoreSave>(); }).join();
  Step();
  EXPECT_EQ(StoredScore()["Score"], "201");
}

TEST_F(SaveManagerTest, SavesAreDroppedUntilTheOutermostRestoreHasFinished) {
  Launch();
  Spawn<MainThreadDispatcher>();
  SaveManager::RequestToStartRestore();
  SaveManager::RequestToStartRestore();
  // Two starts against one finish leave a restore open, so the save of 1 below is dropped. Only
  // the second finish lets saves through again.
  SaveManager::RequestToFinishRestore();
  Step();
  SaveManager::Set(&ScoreSave::Score, 1);
  EXPECT_THAT(StoredScore(), IsEmpty());
  EXPECT_TRUE(log.Contains("Couldn't save. IsRestoring : True"));

  SaveManager::RequestToFinishRestore();
  Step();
  SaveManager::Set(&ScoreSave::Score, 2);
  EXPECT_EQ(StoredScore()["Score"], "2");
  // Nested requests are not announced: the log has one start and one finish for the two pairs.
  EXPECT_EQ(log.Count("Restoring has started!"), 1);
  EXPECT_EQ(log.Count("Restoring has finished!"), 1);
}

TEST_F(SaveManagerTest, NothingCanBeReadFromTheFilesWithoutTheKey) {
  const std::string id = (Launch(), SaveManager::UserId());
  SaveManager::Set(&ScoreSave::Name, "a-telltale-name");
  const auto expectNoPlainText = [&] {
    for (const auto& file : fs::recursive_directory_iterator(dataFolder.Path())) {
      if (!file.is_regular_file()) continue;
      // The search covers file contents, not names, as the user id is part of the store's file
      // name. "SQLite format" begins the header of a plain SQLite file, so the header has to be
      // encrypted too.
      for (const std::string& secret :
           {id, std::string("telltale"), std::string("SavePref"), std::string("SQLite format")}) {
        EXPECT_EQ(ReadFile(file)->find(secret), std::string::npos) << secret << " in " << file;
      }
    }
  };
  expectNoPlainText();
  Quit();
  // Repeated because closing the store can move data from the write-ahead log into the main file.
  expectNoPlainText();
  EXPECT_THROW(SaveStore(StoreFile(id), std::string(128, '0')), UnreadableStoreError);
  // The refused attempt above must not have harmed or replaced the file.
  EXPECT_NE(SaveStore(StoreFile(id), settings.Secrets.StoreKey).Find(id + "_Test.ScoreSave_"), nullptr);
}

TEST_F(SaveManagerTest, AStoreThatWasEmptiedOrHasAnyPageDamagedIsSetAsideAndTheUserStays) {
  const std::string id = (Launch(), SaveManager::UserId());
  SaveManager::Set(&ScoreSave::Score, 5);
  Quit();
  const std::string sound = *ReadFile(StoreFile(id));
  std::vector<std::string> damages{""};
  // Flips one bit in each stretch of 1024 bytes. A file of 4096 bytes gives the offsets 500, 1524,
  // 2548 and 3572, and so four damaged copies.
  for (size_t offset = 500; offset < sound.size(); offset += 1024) {
    damages.push_back(sound);
    damages.back()[offset] ^= 1;
  }
  for (const std::string& damaged : damages) {
    // The stream is a temporary that closes at the end of the statement, so the whole file is on
    // disk before Launch reads it.
    std::ofstream(StoreFile(id)) << damaged;
    log.Clear();

    Launch();
    EXPECT_THAT(log.Errors(), Contains(HasSubstr(".db.damaged"))) << "damage " << &damaged - damages.data();
    EXPECT_EQ(Saved<ScoreSave>().Score, 0);
    EXPECT_EQ(UserUtils::UserId(), id);
    SaveManager::Set(&ScoreSave::Score, 6);
    EXPECT_EQ(StoredScore()["Score"], "6");
    Quit();
    const fs::path aside = StoreFile(id).string() + ".damaged";
    EXPECT_TRUE(ReadFile(aside) == damaged);
    // Removed so that the next round passes only if it sets a file aside itself.
    fs::remove(aside);
  }
}

TEST_F(SaveManagerTest, WithoutAPlaceForItsStoreTheValuesLiveInMemory) {
  // A plain file under this name keeps the folder for the stores from being made.
  dataFolder.Write("SaveStores", "a file in the folder's place");
  Launch();
  SaveManager::Set(&ScoreSave::Score, 3);
  EXPECT_EQ(Saved<ScoreSave>().Score, 3);
  EXPECT_THAT(log.Errors(), Contains(HasSubstr("will not be saved")));
  EXPECT_THAT(log.Errors(), Contains(EndsWith("] Attempted to write to local file but failed because file is "
                                              "null. Class : Test.ScoreSave | SaveClass")));
}

// The last line that ends with a line break.
std::string LastWholeLine(std::string_view output) {
  // Drops a line that was cut off by the kill, then keeps what follows the line break before it:
  // "1\n2\n3" becomes "1\n2" and then "2". With one whole line, rfind finds nothing, and npos + 1
  // wraps to 0, which keeps it all.
  output = output.substr(0, output.rfind('\n'));
  return std::string(output.substr(output.rfind('\n') + 1));
}

TEST_F(SaveManagerTest, AKillInTheMiddleOfSavesLosesNoFinishedSave) {
  // Each round lets the writer get further before the kill: round 0 waits for one line, round 3
  // for 52. The count carries on from the store that the round before left behind.
  for (int round = 0; round < 20; ++round) {
    // The app must let go of the folder before the child process uses it.
    Quit();
    ChildProcess writer({SAVE_WRITER, dataFolder.Path()});
    // The writer prints each count once its save has finished.
    ASSERT_TRUE(Eventually([&] { return std::ranges::count(writer.Output(), '\n') > round * 17; }));
    writer.Signal(SIGKILL);
    writer.Wait();
    const std::string output = writer.Output();
    const std::string lastFinished = LastWholeLine(output);

    Launch();
    const auto& save = Saved<CounterSave>();
    // The writer saves before it prints. If 41 is the last whole line, the store holds 41, or 42
    // when the kill fell between saving and printing.
    ASSERT_THAT(save.Count - std::stoi(lastFinished), AnyOf(0, 1));
    // The padding's letter follows from the count, 27 giving 'b', so a count from one save with
    // the padding of another would show.
    ASSERT_TRUE(save.Padding == save.PaddingFor(save.Count));
    ASSERT_EQ(UserUtils::UserId(), UserUtils::ConstantUserId());
  }
  EXPECT_THAT(log.Errors(), IsEmpty());
}

}  // namespace
}  // namespace vantorel::test
