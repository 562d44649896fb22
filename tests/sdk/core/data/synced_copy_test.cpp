/*
 * Exercises the synced copy of the saves against a simulated cloud, which keeps its records in
 * memory and notes its calls in a journal. Connect reports the backend as connected and steps the
 * app far enough for a session to run, and Wait lets the later timers elapse. The tests compare
 * three places: the live objects, the cloud's records and the calls made.
 */
#include "data_test.h"
#include "desktop/cloud_sync/desktop_cloud_sync.h"
#include "sdk/core/save/save_system_remote_config.h"
#include "sdk/core/user/user_utils_save.h"

namespace vantorel::test {
namespace {

using namespace sdk;
using namespace testing;

class SyncedCopyTest : public DataTest {
 protected:
  SyncedCopyTest() {
    settings.SDKConfigs.SyncAppId = "sync-app";
    syncService = &cloud;
  }
  // The keys are static and outlive the test, so a changed wait time would otherwise carry over to
  // the next one.
  ~SyncedCopyTest() override { SaveSystemRemoteConfig::Keys.ResetToDefaults(); }

  void Connect(const std::string& serverUrl = "") {
    SaveManager::Instance()->OnBackendConnected(serverUrl, "a-secret-jwt");
    Step(10);
  }
  // Unlike a local record, a synced one ends its key with the selected server, so choosing another
  // server leads to another record.
  std::string RecordId() const {
    return SaveManager::UserId() + "_Test.ScoreSaveSynced_" + settings.SelectedVantorelBackendServerName;
  }
  PrefDictionary InCloud() const { return cloud.Cloud().at(RecordId()).PrefDictionary; }
  size_t Count(std::string_view call) const { return calls.Args("cloud_sync", call).size(); }

  desktop::DesktopCloudSync cloud{journal};
};

TEST_F(SyncedCopyTest, ANewFileGetsTheSyncedMembersAndLaterChangesGoInBursts) {
  Launch();
  Saved<ScoreSave>() = {4, "four", "stays here"};
  Connect();
  // DeviceNote was set as well but is not a synced member, so it must not appear here.
  EXPECT_THAT(InCloud(), ElementsAre(Pair("Name", "\"four\""), Pair("Score", "4")));
  EXPECT_EQ(cloud.Cloud().size(), 1u);
  EXPECT_EQ(calls.Calls("cloud_sync").back(), "StopSession");
  EXPECT_FALSE(log.Contains("a-secret-jwt"));

  SaveManager::Set(&ScoreSave::Score, 5);
  // The change waits for its burst: after 59 the cloud still has the 4, after 61 it has the 5.
  Wait(59);
  EXPECT_EQ(InCloud()["Score"], "4");
  Wait(2);
  EXPECT_EQ(InCloud()["Score"], "5");

  calls.Clear();
  SaveManager::Set(&ScoreSave::DeviceNote, "a local change starts no burst");
  Wait(120);
  EXPECT_EQ(Count("StartSession"), 0u);
}

TEST_F(SyncedCopyTest, AnExistingFileIsRestoredAndSettlesTheUserId) {
  Launch();
  Saved<ScoreSave>().Score = 4;
  Connect();
  Launch();
  // The cloud holds the 4 from the first connection. Changing both members shows that the restore
  // brings back Score and leaves DeviceNote alone.
  Saved<ScoreSave>() = {0, "", "stays here"};
  // Makes the id check due again, which has to settle before the restore starts.
  Saved<UserUtilsSave>().IsCheckedUserId = false;
  std::vector<std::string> steps;
  UserUtils::OnUserIdChangedTempToConstant().Add([&] { steps.push_back("id"); });
  SaveManager::Events().OnRestoreStarted.Add([&] { steps.push_back("start"); });
  SaveManager::Events().OnRestoreFinished.Add([&] { steps.push_back("finish"); });
  Connect();

  const auto& save = Saved<ScoreSave>();
  EXPECT_EQ(std::tie(save.Score, save.DeviceNote, save.restores), std::tuple(4, "stays here", 1));
  EXPECT_THAT(steps, ElementsAre("id", "start", "finish"));
}

TEST_F(SyncedCopyTest, LosingFocusForcesABurstThatBringsChangesFromTheCloud) {
  // With automatic saves off, going to the background stores nothing by itself.
  Launch().autoSaveMode = SaveManager::None;
  Connect();
  cloud.ChangeInCloud({RecordId(), SaveManager::UserId(), {{"Score", "9"}}});
  runtime->SetInBackground(true);
  runtime->SetInBackground(false);
  Step(10);
  EXPECT_EQ(Saved<ScoreSave>().restores, 1);
  // There is no Connect after this Launch, so the 9 can only come from the local store.
  Launch();
  EXPECT_EQ(Saved<ScoreSave>().Score, 9);
}

TEST_F(SyncedCopyTest, AStalledBurstTimesOutUnlessAForcedStartTakesOver) {
  SaveSystemRemoteConfig::SyncSessionStopWaitTime = 5;
  // The wait time set above is taken over when the remote configuration is reported as loaded.
  Launch().OnRemoteConfigLoaded();
  cloud.stalls = true;
  Connect();
  runtime->SetInBackground(true);
  runtime->SetInBackground(false);
  // The forced session has two tasks that stall for 5 each, so it ends near 10: still open after
  // 9, stopped after 11.
  Wait(9);
  EXPECT_TRUE(log.Contains("Forced start sync session. Canceled task : Upload"));
  EXPECT_EQ(Count("StartSession"), 2u);
  EXPECT_EQ(Count("StopSession"), 0u);
  Wait(2);
  EXPECT_EQ(log.Count("Timeout task : "), 2);
  EXPECT_EQ(Count("StopSession"), 1u);
}

TEST_F(SyncedCopyTest, LogInIsRetriedEveryMinuteSixTimes) {
  cloud.refusesLogIn = true;
  Launch();
  Connect();
  Wait(119);
  EXPECT_EQ(Count("LogIn"), 3u);
  Wait(600);
  // The first attempt and six retries make 7, and the long wait adds no more.
  EXPECT_EQ(Count("LogIn"), 7u);
  EXPECT_EQ(Count("OpenStore"), 0u);
  EXPECT_TRUE(log.Contains("giving up"));

  // A new connection begins a new series after the last one gave up. Its first attempt is still
  // refused, so a retry has to succeed.
  Connect();
  cloud.refusesLogIn = false;
  Wait(125);
  EXPECT_EQ(Count("OpenStore"), 1u);
}

TEST_F(SyncedCopyTest, AnotherServerGetsRecordsOfItsOwnWithTheValuesInMemory) {
  Launch();
  SaveManager::Set(&ScoreSave::Score, 4);
  settings.SelectedVantorelBackendServerName = "prod";
  Connect("https://backend.invalid");
  EXPECT_EQ(InCloud()["Score"], "4");
}

TEST_F(SyncedCopyTest, WithoutAnApplicationIdNobodyIsContacted) {
  settings.SDKConfigs.SyncAppId = "";
  Launch();
  Connect();
  EXPECT_FALSE(SaveManager::IsActiveSync());
  EXPECT_THAT(calls.Calls("cloud_sync"), IsEmpty());
}

}  // namespace
}  // namespace vantorel::test
