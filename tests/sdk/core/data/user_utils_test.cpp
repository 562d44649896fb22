/*
 * Checks how the user id and password are found, kept and repaired at Launch, along with the cloud
 * key-value store, the location lookup and the phone's answers. The id is kept encrypted in
 * several places: the saves, the preferences and the phone's own stores. The tests plant or damage
 * copies before a Launch and then look at which one won and which ones were rewritten. The lookup
 * tests run in real time against a loopback server.
 */
#include "data_test.h"
#include "engine/core/random.h"
#include "engine/core/secure_random.h"
#include "engine/io/network.h"
#include "sdk/core/security/security_utils.h"
#include "sdk/core/user/key_stores.h"
#include "sdk/core/user/user_utils_save.h"
#include "support/http/loopback_server.h"

namespace vantorel::test {
namespace {

using namespace engine;
using namespace sdk;
using namespace testing;
using Cloud = CloudKeyValueStorageController;

// The id of a user from before the test's first Launch.
const std::string KnownId = "0b7e5c1a-9f34-4d26-8a51-3c2e7f90d468";

class UserUtilsTest : public DataTest {
 protected:
  // The same id and key have to give the same text each time, since the tests compare stored
  // copies with it directly.
  std::string Encrypted(const std::string& id) const {
    return SecurityUtils::Encrypt(id, settings.Secrets.UserIdHash);
  }

  // The answers to two requests made in one frame, which must share one lookup. The answers outlive the
  // wait, so that a callback that comes late or twice shows as a failure rather than as a stray write.
  std::vector<std::pair<bool, std::string>> LookUpTwice() {
    auto answers = std::make_shared<std::vector<std::pair<bool, std::string>>>();
    // Only the requests made from here on count, as earlier lookups stay in the log.
    const int lookups = log.Count("Sent GET request");
    for (int i = 0; i < 2; ++i) {
      UserUtils::RequestLocationInfo(
          [answers](bool applies, const std::string& country) { answers->emplace_back(applies, country); });
    }
    EXPECT_TRUE(StepInRealTimeUntil([&] { return answers->size() >= 2; }));
    // None is allowed too: the answer may be known already, or the lookup may fail before anything
    // is sent.
    EXPECT_LE(log.Count("Sent GET request") - lookups, 1);
    return *answers;
  }
};

TEST_F(UserUtilsTest, AFreshInstallKeepsItsIdAndPasswordAndTheSeedHasNoPartInThem) {
  phone.facts.Platform = RuntimePlatform::IOS;
  Launch();
  const std::string id = UserUtils::UserId();
  const std::string password = UserUtils::UserPassword();
  // The alphabet leaves out lower case y and z.
  EXPECT_THAT(password, MatchesRegex("[0-9a-xA-Z]{24}"));
  EXPECT_FALSE(UserUtils::IsOldUserUsingTempUserId());
  // On iOS the keychain is one of the three places, and all of them must hold the same encrypted
  // id.
  EXPECT_THAT((std::vector{Saved<UserUtilsSave>().EncryptedUserId, Preferences::GetString("UserId"),
                           KeychainStorageController::LoadKey("UserId")}),
              Each(Encrypted(id)));
  Launch();
  EXPECT_EQ(UserUtils::UserId(), id);
  EXPECT_EQ(UserUtils::UserPassword(), password);

  // The reset takes effect with the next Launch. Until then the running app keeps reporting the
  // old id.
  UserUtils::ResetUserIdAndPassword();
  EXPECT_EQ(UserUtils::ConstantUserId(), id);
  Random::Seed(1);
  Launch();
  EXPECT_NE(UserUtils::UserId(), id);
  EXPECT_NE(UserUtils::UserPassword(), password);
}

TEST_F(UserUtilsTest, AReinstallReportsATemporaryIdUntilItIsChecked) {
  hasBackendModule = true;
  // Only the phone's backup has the id, as after a reinstall. The app then works under a temporary
  // id, which has to last over further launches until CheckUserId puts the known one in its place.
  phone.BackupStore().Write("UserId", Encrypted(KnownId));
  Launch();
  const std::string temporary = UserUtils::UserId();
  EXPECT_NE(temporary, KnownId);
  Launch();
  EXPECT_EQ(UserUtils::UserId(), temporary);
  EXPECT_TRUE(UserUtils::IsOldUserUsingTempUserId());

  MockFunction<void()> changed;
  // The second check finds the id settled and must not report the change again.
  EXPECT_CALL(changed, Call).Times(1);
  UserUtils::OnUserIdChangedTempToConstant().Add(changed.AsStdFunction());
  UserUtils::CheckUserId();
  UserUtils::CheckUserId();
  EXPECT_EQ(UserUtils::UserId(), KnownId);
  EXPECT_FALSE(Preferences::HasKey("UserId"));
}

TEST_F(UserUtilsTest, AnInstallOlderThanTheSaveSystemKeepsItsId) {
  // These two preferences are all that such an install has left. The id is taken over directly,
  // without a temporary one in between.
  Preferences::SetString("ZividiruvAVE_EncryptedUserID", Encrypted(KnownId));
  Preferences::SetInt("Brindle_InstalledBuildNumber", 3);
  Launch();
  EXPECT_EQ(UserUtils::UserId(), KnownId);
  EXPECT_FALSE(UserUtils::IsOldUserUsingTempUserId());
}

TEST_F(UserUtilsTest, TheKeychainWinsUnlessItsCopyIsDamaged) {
  phone.facts.Platform = RuntimePlatform::IOS;
  phone.Keychain().Write("UserId", Encrypted(KnownId));
  // A valid but different id, so that the two places disagree. The keychain's id must win and
  // overwrite this one.
  Preferences::SetString("UserId", Encrypted(SecureRandom::Uuid()));
  Launch();
  EXPECT_EQ(Preferences::GetString("UserId"), Encrypted(KnownId));

  // Now the preferences hold the known id, which has to be used and written back over the damaged
  // copy.
  phone.Keychain().Write("UserId", "damaged");
  Launch();
  EXPECT_EQ(UserUtils::ConstantUserId(), KnownId);
  EXPECT_EQ(phone.Keychain().Read("UserId"), Encrypted(KnownId));

  // When the calls themselves fail, the id still comes from the preferences.
  phone.facts.FailingCalls = {"Read", "Write"};
  Launch();
  EXPECT_EQ(UserUtils::ConstantUserId(), KnownId);
}

TEST_F(UserUtilsTest, ADamagedIdGivesWayToThatOfTheStoreAndNeverReachesAPath) {
  // Encrypted with the right key, so decrypting it succeeds and only the check of its form can
  // turn it down.
  Preferences::SetString("UserId", Encrypted("../../escape"));
  const std::string id = (Launch(), UserUtils::UserId());
  ASSERT_TRUE(IsUuid(id));
  SaveManager::Set(&ScoreSave::Score, 3);
  EXPECT_THROW(UserUtils::SetUserIdAndPassword("../../escape", ""), std::invalid_argument);

  // Three ways to fail: text that does not decode, the right id under another key, and a text that
  // decrypts to something other than an id. The stored Score shows that the user's own store was
  // found again.
  for (const std::string& damaged :
       {std::string("not Base64"), SecurityUtils::Encrypt(id, "another"), Encrypted("../x")}) {
    Preferences::SetString("UserId", damaged);
    log.Clear();
    Launch();
    EXPECT_EQ(UserUtils::UserId(), id);
    EXPECT_EQ(Saved<ScoreSave>().Score, 3);
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("UserId cannot be read")));
  }
}

TEST_F(UserUtilsTest, PreferencesThatWereSetAsideCostNeitherTheIdNorThePasswordNorTheStore) {
  Launch();
  const std::string id = UserUtils::UserId();
  const std::string password = UserUtils::UserPassword();
  SaveManager::Set(&ScoreSave::Score, 3);
  for (const std::string_view damage : {"", "\x93\x07{noise"}) {
    // The app is closed before the file is overwritten, so that it cannot write its own
    // preferences over the damage.
    Quit();
    dataFolder.Write(Preferences::FileName, damage);
    log.Clear();
    Launch();
    EXPECT_EQ(UserUtils::UserId(), id);
    EXPECT_EQ(UserUtils::UserPassword(), password);
    EXPECT_FALSE(UserUtils::IsOldUserUsingTempUserId());
    EXPECT_EQ(Saved<ScoreSave>().Score, 3);
    // The recovered id has to be written back, so that the next Launch finds it in the preferences
    // again.
    EXPECT_EQ(Preferences::GetString("UserId"), Encrypted(id));
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr(Preferences::FileName)));
  }
  // A launch that set the file aside was killed before it wrote a new one.
  Quit();
  std::filesystem::remove(dataFolder.Path() / Preferences::FileName);
  Launch();
  EXPECT_EQ(UserUtils::UserId(), id);
  EXPECT_EQ(UserUtils::UserPassword(), password);
  EXPECT_EQ(Saved<ScoreSave>().Score, 3);
  std::vector<std::filesystem::path> stores;
  // Exactly one store may be left, since a second would mean that some Launch had made up a new
  // id. Write-ahead logs and files set aside have other extensions and are passed over.
  for (const auto& file : std::filesystem::directory_iterator(StoreFile(id).parent_path())) {
    if (file.path().extension() == ".db") stores.push_back(file.path());
  }
  EXPECT_THAT(stores, ElementsAre(StoreFile(id)));
}

TEST_F(UserUtilsTest, TheCloudStoreKeepsEachTypeAndLeavesTheGamesPreferencesAlone) {
  // Both choices of storage have to behave alike.
  for (const bool backend : {false, true}) {
    Cloud::Initialize(backend, false);
    Preferences::SetInt("OwnedCoin", 5);
    // The largest 64 bit number would not survive being kept as a floating point number.
    Cloud::SetLong("long", INT64_MAX);
    Cloud::SetFloat("float", 0.1f);
    // This key has 16 characters, the longest that is accepted. The one of 17 below throws and
    // leaves no entry, so the store holds three.
    Cloud::SetBool("sixteen_letters_", true);
    EXPECT_EQ(
        std::tuple(Cloud::GetLong("long"), Cloud::GetFloat("float"), Cloud::GetBool("sixteen_letters_")),
        std::tuple(INT64_MAX, 0.1f, true));
    EXPECT_THROW(Cloud::SetBool("seventeen_letters", true), ExceededMaxLenghtException);
    EXPECT_THAT(Cloud::GetAll(), SizeIs(3));
    Cloud::RemoveAll();
    EXPECT_EQ(Cloud::GetLong("long", -1), -1);
    // RemoveAll clears the store's own entries and must spare a preference that the game set
    // itself.
    EXPECT_EQ(Preferences::GetInt("OwnedCoin"), 5);
  }
}

TEST_F(UserUtilsTest, TheLookupIsSharedAndRepeatedOnlyAfterAFailure) {
  LoopbackServer server;
  settings.Endpoints.GdprLookup = server.Url("/gdpr");
  Launch();
  const std::string good = R"({"gdpr_applies": true, "country_code": "DE"})";
  // An answer counts only with a good status, an object as its body and a boolean in gdpr_applies.
  // The 500 carries a good body, and the last reply has text where the boolean belongs.
  const std::vector<LoopbackServer::Reply> failures{
      {200, ""}, {500, good}, {200, "<html>"}, {200, "[]"}, {200, "{}"}, {200, R"({"gdpr_applies": "yes"})"}};
  for (const auto& reply : failures) {
    server.SetReply(reply);
    // A failure is not remembered, so each round sends a request of its own, and both callers get
    // the same negative answer.
    EXPECT_THAT(LookUpTwice(), ElementsAre(Pair(false, ""), Pair(false, ""))) << reply.body;
  }
  // A request that fails before it is sent ends the lookup at once, and still only one is made.
  Network::SetReachability(NetworkReachability::NotReachable);
  EXPECT_THAT(LookUpTwice(), ElementsAre(Pair(false, ""), Pair(false, "")));
  Network::SetReachability(NetworkReachability::LocalAreaNetwork);

  server.SetReply({200, good});
  // The first round sends one request and the second is answered from its result.
  for (int i = 0; i < 2; ++i) EXPECT_THAT(LookUpTwice(), ElementsAre(Pair(true, "DE"), Pair(true, "DE")));
  // Six failures and one success make 7. The attempt without a network never reached the server.
  EXPECT_THAT(server.Requests(), SizeIs(failures.size() + 1));

  settings.Endpoints.GdprLookup = "";
  Launch();
  EXPECT_THAT(LookUpTwice(), ElementsAre(Pair(false, ""), Pair(false, "")));
  // The country from the earlier answer outlives the Launch, although the lookup itself yields
  // none now.
  EXPECT_EQ(UserUtils::CountryCode(), "DE");
}

TEST_F(UserUtilsTest, APhoneThatDoesNotAnswerMeansNoTrackingAndNoNotifications) {
  // Nothing is stepped between asking and reading, so the answers have to be in place when the two
  // calls return.
  const auto ask = [] {
    UserUtils::GetAdvertisingId({});
    UserUtils::GetNotificationStatus({});
    return std::tuple(UserUtils::AdvertisingId(), UserUtils::LimitAdTracking(),
                      UserUtils::NotificationStatus());
  };
  EXPECT_EQ(ask(), std::tuple(phone.facts.AdvertisingId, false, NotificationStatus::Authorized));
  phone.facts.AdvertisingId = "";
  // The earlier answer was Authorized, so a failed call must set Denied and not leave the old
  // status standing.
  phone.facts.FailingCalls = {"AreNotificationsEnabled"};
  EXPECT_EQ(ask(), std::tuple("00000000-0000-0000-0000-000000000000", true, NotificationStatus::Denied));
  EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("appInfo NULL"), HasSubstr("NotificationHelper")));
}

}  // namespace
}  // namespace vantorel::test
