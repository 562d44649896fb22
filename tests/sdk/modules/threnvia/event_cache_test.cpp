/*
 * Exercises the on-disk cache in which analytics events wait to be sent, one encrypted line for
 * each event. Events are appended to a current file, which closes when it has one event more than
 * the maximum or when GetEvents makes its pass. The batches that GetEvents returns stay on disk,
 * and come back at the next pass, until OnTrackResult rewrites or removes their file. Tests play a
 * restart by opening a second cacher over the same folder, and play crashes and full disks by
 * leaving or forcing partial writes.
 */
#include "sdk/modules/threnvia/event_cache.h"

#include <csignal>
#include <fstream>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sys/resource.h>

#include "engine/io/data_folder.h"
#include "engine/io/files.h"
#include "sdk/core/security/security_utils.h"
#include "sdk/core/settings/settings.h"
#include "sdk/modules/threnvia/threnvia_logs.h"
#include "support/engine_test.h"
#include "support/process/child_process.h"

namespace vantorel::sdk::threnvia {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
namespace fs = std::filesystem;

// Initialised before main runs, so Secrets() has to work that early.
const std::string Hash = Secrets().EventCacheHash;

Json Event(int n) { return {{"event_uuid", "uuid-" + std::to_string(n)}, {"n", n}}; }

std::vector<int> Numbers(const CachedBatch& batch) {
  std::vector<int> numbers;
  for (const Json& event : batch->Events) numbers.push_back(event["n"].get<int>());
  return numbers;
}

// The cast is to a reference, so a batch that does not come from the file system cacher throws
// bad_cast instead of giving null.
std::string FileOf(const CachedBatch& batch) {
  return dynamic_cast<const IFileSystemCachedData&>(*batch).FileInfo.filename().string();
}

// While it lives, a write that would make a file of this process larger than `bytes` stops there and then
// fails, as on a full disk.
class FileSizeLimit {
 public:
  // By default SIGXFSZ would end the process at the limit; ignored, it lets the write fail with
  // the error "File too large". Only the soft limit is lowered, because a process without
  // privileges could not raise the hard one again. The limit holds for the whole process, so keep
  // the lifetime of this object short.
  explicit FileSizeLimit(rlim_t bytes) : _formerSignal(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &_former);
    rlimit limit = _former;
    limit.rlim_cur = bytes;
    EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
  }
  // The limit goes back first, so that no write can meet it once the signal has its former effect
  // again.
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &_former);
    std::signal(SIGXFSZ, _formerSignal);
  }

 private:
  rlimit _former{};
  void (*_formerSignal)(int);
};

class EventCacheTest : public test::EngineTest {
 protected:
  EventCacheTest() { ThrenviaLogs::SetLogLevel(LogLevel::Warning, true); }
  ~EventCacheTest() override { ThrenviaLogs::SetLogLevel(LogLevel::Error, true); }

  // emplace destroys the former cacher before it makes the new one, so a second call acts as a
  // restart over the same folder.
  FileSystemEventCacher& Open() { return cache.emplace(DataFolder::Path(), Hash); }
  fs::path Folder() const { return DataFolder::Path() / "ThrenviaCache" / "Events"; }

  std::optional<FileSystemEventCacher> cache;
};

TEST_F(EventCacheTest, AFileIsClosedAfterOneEventMoreThanTheMaximum) {
  FileSystemEventCacher& events = Open();
  EXPECT_TRUE(fs::is_directory(Folder()));
  // With the initial maximum of 10, events 0 to 10 fill the first file and event 11 opens the
  // second. Under the new maximum of 50 that file goes on to event 61, which makes 51, and events
  // 62 to 71 are left for the third.
  for (int n = 0; n < 12; ++n) events.CacheEvent(Event(n));
  events.SetMaxEventCountInFile(50);
  for (int n = 12; n < 12 + 60; ++n) events.CacheEvent(Event(n));

  const std::vector<CachedBatch> batches = events.GetEvents();
  ASSERT_EQ(batches.size(), 3u);
  EXPECT_EQ(batches[0]->Events.size(), 11u);
  // The second file had its first event under the old maximum.
  EXPECT_EQ(batches[1]->Events.size(), 51u);
  EXPECT_EQ(batches[2]->Events.size(), 10u);
  std::vector<int> all;
  for (const auto& batch : batches) std::ranges::copy(Numbers(batch), std::back_inserter(all));
  for (int n = 0; n < 72; ++n) EXPECT_EQ(all[n], n);
  // All in one second, yet each file has a name of its own.
  EXPECT_NE(FileOf(batches[0]), FileOf(batches[1]));
  EXPECT_NE(FileOf(batches[1]), FileOf(batches[2]));
  EXPECT_THAT(FileOf(batches[0]), testing::MatchesRegex(R"(events_[0-9]+\.dat)"));
}

TEST_F(EventCacheTest, EveryPassClosesTheCurrentFile) {
  FileSystemEventCacher& events = Open();
  events.CacheEvent(Event(1));
  ASSERT_EQ(events.GetEvents().size(), 1u);
  events.CacheEvent(Event(2));
  const std::vector<CachedBatch> batches = events.GetEvents();
  // The first file had no track result, so it is returned again beside the new one.
  ASSERT_EQ(batches.size(), 2u);
  EXPECT_THAT(Numbers(batches[1]), ElementsAre(2));
  EXPECT_NE(events.CurrentFile(), Folder() / FileOf(batches[1]));
}

TEST_F(EventCacheTest, FilesOfAnEarlierRunComeFirstAndDotFilesAreDeleted) {
  {
    FileSystemEventCacher earlier(DataFolder::Path(), Hash);
    earlier.CacheEvent(Event(1));
  }
  dataFolder.Write("ThrenviaCache/Events/.hidden", "whatever");
  // File names carry a number and the earlier file must sort first, so time has to pass before the
  // second cacher starts.
  clock.Advance(TimeSpan::FromSeconds(5));
  FileSystemEventCacher& events = Open();
  EXPECT_TRUE(log.Contains("File name can not start with dot(.) -> .hidden"));
  EXPECT_FALSE(fs::exists(Folder() / ".hidden"));
  events.CacheEvent(Event(2));
  const std::vector<CachedBatch> batches = events.GetEvents();
  ASSERT_EQ(batches.size(), 2u);
  EXPECT_THAT(Numbers(batches[0]), ElementsAre(1));
  EXPECT_THAT(Numbers(batches[1]), ElementsAre(2));
}

TEST_F(EventCacheTest, LinesThatDoNotDecryptAreSkipped) {
  FileSystemEventCacher& events = Open();
  events.CacheEvent(Event(1));
  const fs::path file = events.CurrentFile();
  // Three bad lines, each for its own reason: not Base64, encrypted with another pass phrase, and
  // correctly encrypted but an array instead of an object. The blank line at the end is passed
  // over without an error, hence the count of 3 below.
  IOUtils::AppendStringToFile(file, "not base64!\n" + SecurityUtils::Encrypt("{}", "another pass phrase") +
                                        "\n" + SecurityUtils::Encrypt("[1, 2]", Hash) + "\n\n");
  events.CacheEvent(Event(2));
  const std::vector<CachedBatch> batches = events.GetEvents();
  ASSERT_EQ(batches.size(), 1u);
  EXPECT_THAT(Numbers(batches[0]), ElementsAre(1, 2));
  EXPECT_EQ(log.Count("Error when reading event: "), 3);

  // A file of such lines alone is an empty batch; an empty file is removed at once.
  dataFolder.Write("ThrenviaCache/Events/events_1.dat", "garbage\n");
  dataFolder.Write("ThrenviaCache/Events/events_2.dat", "\xEF\xBB\xBF\n\n");
  Open();
  const std::vector<CachedBatch> again = cache->GetEvents();
  // These are events_1.dat and the file from the first half, which never had a track result.
  // events_2.dat holds only a byte order mark and line ends, so it counts as empty.
  ASSERT_EQ(again.size(), 2u);
  EXPECT_EQ(FileOf(again[0]), "events_1.dat");
  EXPECT_TRUE(again[0]->Events.empty());
  EXPECT_TRUE(log.Contains("File is empty! Removing file..."));
  EXPECT_FALSE(fs::exists(Folder() / "events_2.dat"));
}

TEST_F(EventCacheTest, TrackResultsRewriteOrRemoveTheFile) {
  FileSystemEventCacher& events = Open();
  for (int n = 0; n < 5; ++n) events.CacheEvent(Event(n));
  std::vector<CachedBatch> batches = events.GetEvents();
  ASSERT_EQ(batches.size(), 1u);
  const fs::path file = Folder() / FileOf(batches[0]);
  EXPECT_TRUE(ReadFile(file)->starts_with("\xEF\xBB\xBF"));

  // The list names the events still to be sent, and the file is rewritten with just these. The
  // rewritten text has no byte order mark, so the reader has to accept files with and without one.
  events.OnTrackResult(false, batches[0], std::vector<Json>{Event(1), Event(3)});
  const std::string text = *ReadFile(file);
  EXPECT_EQ(text, events.EncryptLine(Event(1)) + "\n" + events.EncryptLine(Event(3)) + "\n\n");
  batches = events.GetEvents();
  ASSERT_EQ(batches.size(), 1u);
  EXPECT_THAT(Numbers(batches[0]), ElementsAre(1, 3));

  // Without a list nothing is left to retry, so the file goes even though the result is false.
  events.OnTrackResult(false, batches[0], std::nullopt);
  EXPECT_FALSE(fs::exists(file));
  EXPECT_TRUE(events.GetEvents().empty());
}

TEST_F(EventCacheTest, ARewriteThatDiedHalfwayLosesNothing) {
  FileSystemEventCacher& events = Open();
  for (int n = 0; n < 3; ++n) events.CacheEvent(Event(n));
  const std::vector<CachedBatch> batches = events.GetEvents();
  const fs::path file = Folder() / FileOf(batches[0]);
  // What a process that was killed while rewriting leaves: the old file, and part of the new one beside it.
  dataFolder.Write(fs::relative(file, dataFolder.Path()).string() + ".tmp",
                   events.EncryptLine(Event(1)).substr(0, 9));
  // The new cacher removes the partial file and reads the old one, which stays whole until its
  // replacement is complete.
  Open();
  const std::vector<CachedBatch> again = cache->GetEvents();
  ASSERT_EQ(again.size(), 1u);
  EXPECT_THAT(Numbers(again[0]), ElementsAre(0, 1, 2));
  EXPECT_FALSE(fs::exists(file.string() + ".tmp"));
}

TEST_F(EventCacheTest, AFailedAppendLosesOnlyItsOwnEvent) {
  FileSystemEventCacher& events = Open();
  const fs::path file = events.CurrentFile();
  // The disk is full in the middle of the first line, and then of the third.
  for (int n = 1; n <= 4; ++n) {
    std::optional<FileSizeLimit> full;
    // Events 1 and 3 get room for 10 more bytes: in a new file that is the byte order mark and 7
    // characters of the line. The limit ends with each round, so events 2 and 4 are written
    // normally.
    if (n % 2 == 1) full.emplace(fs::exists(file) ? fs::file_size(file) + 10 : 10);
    events.CacheEvent(Event(n));
  }
  EXPECT_EQ(log.Count("Cannot append to " + file.filename().string() + ": File too large"), 2);
  // What the failed write of event 1 left behind is gone, and the byte order mark still stands in
  // front of the first whole line.
  EXPECT_TRUE(ReadFile(file)->starts_with("\xEF\xBB\xBF" + events.EncryptLine(Event(2)) + "\n"));
  // What a crash in the middle of a write leaves: the next event still has a line of its own.
  IOUtils::AppendStringToFile(file, events.EncryptLine(Event(5)).substr(0, 7));
  events.CacheEvent(Event(6));

  const std::vector<CachedBatch> batches = events.GetEvents();
  ASSERT_EQ(batches.size(), 1u);
  EXPECT_THAT(Numbers(batches[0]), ElementsAre(2, 4, 6));
  // The single error is the fragment of event 5. Events 1 and 3 left no partial line to stumble
  // over.
  EXPECT_EQ(log.Count("Error when reading event: "), 1);
}

TEST_F(EventCacheTest, AFileThatVanishedIsDroppedWithTheReason) {
  FileSystemEventCacher& events = Open();
  events.CacheEvent(Event(1));
  fs::remove(events.CurrentFile());
  EXPECT_TRUE(events.GetEvents().empty());
  EXPECT_TRUE(log.Contains("Error when reading file: "));
  EXPECT_TRUE(log.Contains("No such file or directory! Removing file..."));
  EXPECT_TRUE(events.CachedFiles().empty());
}

// The format is documented: triple DES in ECB mode, keyed with the MD5 of the pass phrase, Base64 lines.
TEST_F(EventCacheTest, TheOpensslCommandDecryptsALine) {
  FileSystemEventCacher& events = Open();
  const Json event = {{"event_uuid", "3f1c"}, {"event_name", "click"}, {"text", "Grüße"}};
  events.CacheEvent(event);
  const std::string content = *ReadFile(events.CurrentFile());
  // Skips the three bytes of the byte order mark, which are not part of the Base64 text.
  const std::string line = content.substr(3, content.find('\n') - 3);
  const std::string key =
      test::ChildProcess::OutputOf({"sh", "-c", "printf '%s' \"$0\" | openssl md5 -r", Hash});
  // The texts after the script arrive as $0 and $1, so the shell needs no quoting of their
  // content. The pass phrase was hashed without a line end, which would have changed the MD5,
  // while the Base64 line gets one for the decoder. The first 32 hex digits are the 16-byte key of
  // two-key triple DES.
  const std::string plain = test::ChildProcess::OutputOf(
      {"sh", "-c", "printf '%s\\n' \"$0\" | openssl enc -d -des-ede -a -K \"$1\"", line, key.substr(0, 32)});
  EXPECT_EQ(plain, DumpJson(event));
}

TEST(ThrenviaLogsTest, FormatsLinesAndKeepsStoreBuildsToErrors) {
  test::LogCapture log;
  ThrenviaLogs::SetLogLevel(LogLevel::Info, true);
  ThrenviaLogs::Debug("hidden", "Tag");
  ThrenviaLogs::Info("shown", "Tag");
  ThrenviaLogs::Warning("Error when sending events", "AmazonEventTracker");
  ThrenviaLogs::Error(42, "Tag");
  ThrenviaLogs::Editor("always", "Tag");
  const std::vector<std::string> lines = log.Lines();
  // Five calls give four lines, because Debug lies below the level Info.
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_THAT(lines[0], testing::MatchesRegex(R"(\[Threnvia-INFO\] \[Fr:[-0-9.e]+\] shown \| Tag)"));
  EXPECT_THAT(lines[1], testing::StartsWith("[Threnvia-WARNING] [Fr:"));
  EXPECT_THAT(lines[1], testing::EndsWith("] Error when sending events | AmazonEventTracker"));
  EXPECT_THAT(lines[2], HasSubstr("] 42 | Tag"));
  EXPECT_THAT(lines[3], HasSubstr("[Threnvia-EDITOR]"));
  ThrenviaLogs::SetLogLevel(LogLevel::Error, true);

  EXPECT_EQ(LanguageHelper::Get2LetterISOCode(17), "IW");
  EXPECT_EQ(LanguageHelper::Get2LetterISOCode(50), "EN");
  EXPECT_EQ(LanguageHelper::Get2LetterISOCode(0), "AF");
}

}  // namespace
}  // namespace vantorel::sdk::threnvia
