/*
 * Pins down the binary format of the stored notification queue and how its reader treats damaged
 * input. Notifications made through the Android platform class go to the static Write, and the
 * static Read builds new ones from the bytes through the same platform. Expected bytes are spelled
 * out by hand, so a change of layout fails here even if Write and Read still agree with each
 * other. Serialize and Deserialize add the file itself: they log a failure instead of throwing,
 * and unreadable content ends up under a second name.
 */
#include "sdk/modules/local_notification/pending_notifications_serializer.h"

#include <filesystem>
#include <random>

#include <gmock/gmock.h>

#include "desktop/local_notification/desktop_notification_service.h"
#include "engine/io/data_folder.h"
#include "engine/io/files.h"
#include "sdk/modules/local_notification/android_notifications_platform.h"
#include "support/engine_test.h"

namespace vantorel::sdk {
namespace {

using namespace engine;
using testing::ElementsAre;

std::string Bytes(std::initializer_list<int> values) {
  std::string bytes;
  for (int value : values) bytes.push_back(static_cast<char>(value));
  return bytes;
}

// Gives the 64-bit tick count as eight bytes, lowest first; the cast keeps only the low byte of
// each shifted value.
std::string TickBytes(DateTime time) {
  std::string bytes;
  for (int shift = 0; shift < 64; shift += 8) bytes.push_back(static_cast<char>(time.Ticks() >> shift));
  return bytes;
}

class SerializerTest : public test::EngineTest {
 protected:
  SerializerTest() { platform.DefaultChannelId = "default_channel"; }

  GameNotificationPtr Make(std::optional<int> id, const std::string& title, DateTime time) {
    GameNotificationPtr notification = platform.CreateNotification();
    notification->SetId(id);
    notification->SetTitle(title);
    notification->SetGroup("");
    notification->SetDeliveryTime(time);
    return notification;
  }

  static std::vector<PendingNotification> Queue(std::initializer_list<GameNotificationPtr> notifications) {
    std::vector<PendingNotification> queue;
    for (const GameNotificationPtr& notification : notifications) queue.emplace_back(notification);
    return queue;
  }

  std::filesystem::path File() const { return DataFolder::Path() / "notifications.bin"; }

  // A queue with an entry of each kind, and a text long enough for a two-byte length.
  std::string ValidFile() {
    const GameNotificationPtr first = Make(3, "First", {2025, 6, 3, 9, 0, 0});
    first->SetBody(std::string(200, 'b'));
    first->SetGroup("news");
    first->SetData("gift=5");
    first->SetBadgeNumber(2);
    first->SetPriority(-4);
    first->SetDelayed(true);
    return DefaultSerializer::Write(Queue({first, Make(std::nullopt, "Second", {2025, 6, 4, 10, 30, 0})}));
  }

  // The order matters: the phone needs the journal, the service needs both, and the platform needs
  // the service. They are destroyed in the reverse order.
  desktop::Journal journal;
  desktop::DesktopPhone phone{journal};
  desktop::DesktopNotificationService service{journal, phone};
  AndroidNotificationsPlatform platform{service};
};

TEST_F(SerializerTest, WritesTheBytesOfTheFormat) {
  EXPECT_EQ(DefaultSerializer::Write({}), Bytes({2, 0, 0, 0, 0}));

  const DateTime time{2025, 6, 3, 9, 15, 0};
  // After the version and the count come a flag and the id 7 in four bytes, the title as a length
  // and its bytes, four empty texts of one length byte each, and a 0 for the absent badge. The
  // ticks follow, then the priority in four bytes and the delayed flag.
  const std::string expected =
      Bytes({2, 1, 0, 0, 0, 1, 7, 0, 0, 0, 1, 'a', 0, 0, 0, 0, 0}) + TickBytes(time) + Bytes({0, 0, 0, 0, 0});
  EXPECT_EQ(DefaultSerializer::Write(Queue({Make(7, "a", time)})), expected);

  // A negative priority, a badge, and a text of 200 bytes, whose length takes two bytes: 0xc8 0x01.
  const std::string bytes = ValidFile();
  EXPECT_EQ(bytes.substr(0, 10), Bytes({2, 2, 0, 0, 0, 1, 3, 0, 0, 0}));
  // The version and count take 5 bytes, the id with its flag 5, and the title 6, so the body
  // starts at 16. Its length goes out seven bits at a time: 200 is 128 + 72, so 72 with the
  // continuation bit gives 0xc8, and 0x01 follows.
  EXPECT_EQ(bytes.substr(16, 2), Bytes({0xc8, 0x01}));
  const size_t badge = 16 + 2 + 200 + 1 + 1 + 4 + 1 + 6;
  EXPECT_EQ(bytes.substr(badge, 5), Bytes({1, 2, 0, 0, 0}));
  // Passing the badge and the eight tick bytes leads to offset 244. There -4 stands as 0xfffffffc,
  // lowest byte first, followed by the delayed flag.
  EXPECT_EQ(bytes.substr(badge + 5 + 8, 5), Bytes({0xfc, 0xff, 0xff, 0xff, 1}));
}

TEST_F(SerializerTest, ReadsBackWhatItWroteThroughThePlatformButNoSubtitle) {
  const GameNotificationPtr sent = Make(3, "First", {2025, 6, 3, 9, 0, 0});
  sent->SetSubtitle("lost");
  sent->SetData("gift=5");
  sent->SetBadgeNumber(2);
  sent->SetPriority(-4);
  sent->SetDelayed(true);
  const GameNotifications read =
      DefaultSerializer::Read(DefaultSerializer::Write(Queue({sent, Make(std::nullopt, "", {})})), platform);
  ASSERT_EQ(read.size(), 2u);
  const IGameNotification& first = *read[0];
  EXPECT_EQ(first.Id(), 3);
  EXPECT_EQ(first.Title(), "First");
  EXPECT_EQ(first.Subtitle(), "");
  EXPECT_EQ(first.Data(), "gift=5");
  EXPECT_EQ(first.BadgeNumber(), 2);
  EXPECT_EQ(first.DeliveryTime(), DateTime(2025, 6, 3, 9, 0, 0));
  EXPECT_EQ(first.Priority(), -4);
  EXPECT_TRUE(first.Delayed());
  EXPECT_FALSE(first.Scheduled());
  EXPECT_EQ(read[1]->Id(), std::nullopt);
  EXPECT_EQ(read[1]->BadgeNumber(), std::nullopt);
  EXPECT_FALSE(read[1]->Delayed());
}

TEST_F(SerializerTest, AFileOfVersionZeroHasNoDataAndACountBelowOneIsEmpty) {
  const DateTime time{2025, 6, 3, 9, 15, 0};
  // Version 0 goes from the group straight to the badge flag. Read by the layout of version 2,
  // that flag would pass for an empty data text, and the fields after it would be off by one byte.
  const std::string old =
      Bytes({0, 1, 0, 0, 0, 0, 1, 'a', 0, 0, 1, 'g', 0}) + TickBytes(time) + Bytes({5, 0, 0, 0, 0});
  const GameNotifications read = DefaultSerializer::Read(old, platform);
  ASSERT_EQ(read.size(), 1u);
  EXPECT_EQ(read[0]->Group(), "g");
  EXPECT_EQ(read[0]->Data(), "");
  EXPECT_EQ(read[0]->Priority(), 5);
  EXPECT_EQ(read[0]->DeliveryTime(), time);

  // The count is -1 as a signed number. Nothing after it is read, so the two trailing bytes raise
  // no error.
  EXPECT_TRUE(DefaultSerializer::Read(Bytes({2, 0xff, 0xff, 0xff, 0xff, 9, 9}), platform).empty());
}

TEST_F(SerializerTest, EveryCutOfAValidFileLoadsNothing) {
  const std::string bytes = ValidFile();
  ASSERT_EQ(DefaultSerializer::Read(bytes, platform).size(), 2u);
  for (size_t length = 0; length < bytes.size(); ++length) {
    EXPECT_THROW(DefaultSerializer::Read(bytes.substr(0, length), platform), std::runtime_error) << length;
  }

  DefaultSerializer serializer(File());
  // A missing file gives no queue and logs no error; the damaged one below gives no queue either,
  // but is logged and kept aside.
  EXPECT_EQ(serializer.Deserialize(platform), std::nullopt);
  EXPECT_TRUE(log.Errors().empty());
  WriteFileAtomically(File(), bytes.substr(0, bytes.size() - 1));
  EXPECT_EQ(serializer.Deserialize(platform), std::nullopt);
  EXPECT_TRUE(log.Contains("the file ends too soon"));
  EXPECT_EQ(ReadFile(File().string() + ".damaged"), bytes.substr(0, bytes.size() - 1));
  log.Clear();
}

TEST_F(SerializerTest, CountsAndLengthsBeyondTheFileAreRefusedBeforeAnythingIsMade) {
  // Each would ask for gigabytes if it were believed.
  const std::string cases[] = {
      Bytes({2, 0xff, 0xff, 0xff, 0x7f}),
      Bytes({2, 0x00, 0x00, 0x00, 0x10}) + std::string(40, '\0'),
      Bytes({2, 1, 0, 0, 0, 0, 0xff, 0xff, 0xff, 0xff, 0x07}) + std::string(40, 'x'),
      Bytes({2, 1, 0, 0, 0, 0, 0xff, 0xff, 0xff, 0xff, 0x0f}) + std::string(40, 'x'),
      Bytes({2, 1, 0, 0, 0, 0, 0x80, 0x80, 0x80, 0x80, 0x80, 0x01}) + std::string(40, 'x'),
  };
  // The counts are 2147483647 and 268435456. The other three declare one entry without an id,
  // whose title length is 2147483647, then 4294967295, then six bytes long where a 32-bit number
  // needs at most five.
  for (const std::string& bytes : cases) {
    EXPECT_THROW(DefaultSerializer::Read(bytes, platform), std::runtime_error);
  }
}

TEST_F(SerializerTest, RandomBytesNeverBreakTheReader) {
  std::mt19937 random(20250602);
  const std::string valid = ValidFile();
  int loaded = 0;
  for (int round = 0; round < 20000; ++round) {
    std::string bytes;
    if (round % 2 == 0) {
      bytes.resize(std::uniform_int_distribution<size_t>(0, 300)(random));
      for (char& byte : bytes) byte = static_cast<char>(random());
      // Half of the random inputs get the current version, so that they reach the count and the
      // entries.
      if (!bytes.empty() && round % 4 == 0) bytes[0] = 2;
    } else {
      // A valid file with a few bytes changed.
      bytes = valid;
      for (int flips = 0; flips < 3; ++flips) {
        bytes[std::uniform_int_distribution<size_t>(0, bytes.size() - 1)(random)] =
            static_cast<char>(random());
      }
    }
    // A runtime_error is the one accepted refusal. A bad_alloc or length_error from a length that
    // was believed would escape and fail the test.
    try {
      loaded += static_cast<int>(DefaultSerializer::Read(bytes, platform).size());
    } catch (const std::runtime_error&) {
    }
  }
  // The changed copies that still read give their entries.
  EXPECT_GT(loaded, 0);
}

TEST_F(SerializerTest, AFailedWriteLeavesTheFormerFile) {
  DefaultSerializer serializer(File());
  serializer.Serialize(Queue({Make(1, "kept", {2025, 6, 3, 9, 0, 0})}));
  // The replacement is written beside it first; here that cannot be.
  const std::filesystem::path blocker = File().string() + ".tmp";
  // A directory with a file in it now holds the temporary name, so it can neither be opened for
  // writing nor removed like an empty one.
  std::filesystem::create_directory(blocker);
  WriteFileAtomically(blocker / "in the way", "");
  serializer.Serialize({});
  EXPECT_TRUE(log.Contains("could not be saved"));
  log.Clear();
  const std::optional<GameNotifications> read = serializer.Deserialize(platform);
  ASSERT_TRUE(read);
  ASSERT_EQ(read->size(), 1u);
  EXPECT_EQ((*read)[0]->Title(), "kept");
}

TEST(PendingNotificationTest, RefusesNull) {
  EXPECT_THROW(PendingNotification(nullptr), std::invalid_argument);
}

}  // namespace
}  // namespace vantorel::sdk
