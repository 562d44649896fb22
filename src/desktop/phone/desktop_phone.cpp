/*
 * Answers the device, key store and review calls from the PhoneFacts that DesktopPhone holds.
 * PhoneService is their common base: its Answer journals a call under the service's name, then
 * throws or hands out the facts. The services hold a reference to those facts, so a changed fact
 * counts from the next call. FileKeyStore keeps nothing in memory and goes to its file each time,
 * while DesktopReview gives its results through futures in the next frame.
 */
#include "desktop/phone/desktop_phone.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "desktop/next_frame.h"
#include "engine/io/data_folder.h"
#include "engine/io/files.h"
#include "engine/io/network.h"

namespace vantorel::desktop {

using namespace engine;
using namespace sdk;

namespace {

class PhoneService {
 public:
  PhoneService(std::string name, Journal& journal, const PhoneFacts& facts)
      : _name(std::move(name)), _journal(journal), _facts(facts) {}

 protected:
  // Reports the call, and fails it when the facts say so.
  template <class... Args>
  const PhoneFacts& Answer(std::string_view call, const Args&... args) const {
    // Recorded first, so failing calls are in the journal as well.
    _journal.Record(_name, call, args...);
    if (std::ranges::count(_facts.FailingCalls, call) > 0) throw PhoneError(std::string(call) + " failed.");
    return _facts;
  }

  // Besides the journal, FileKeyStore uses it for its file name, so two stores need different
  // names.
  std::string _name;
  Journal& _journal;
  const PhoneFacts& _facts;
};

class DesktopDevice final : public DevicePort, PhoneService {
 public:
  using PhoneService::PhoneService;

  // Constants of the build, which are read everywhere and are no calls on a phone either.
  RuntimePlatform Platform() override { return _facts.Platform; }
  std::string PackageName() override { return _facts.PackageName; }
  std::string ProductName() override { return _facts.ProductName; }
  std::string AppVersion() override { return _facts.AppVersion; }
  int ApiLevel() override { return _facts.ApiLevel; }
  std::string Manufacturer() override { return _facts.Manufacturer; }
  std::string Model() override { return _facts.Model; }

  std::string LocaleCountry() override { return Answer(__func__).LocaleCountry; }
  std::string LocaleLanguage() override { return Answer(__func__).LocaleLanguage; }
  std::optional<std::string> InstallSource() override { return Answer(__func__).Installer; }
  std::string InstallerPackageName() override { return Answer(__func__).Installer; }
  std::optional<bool> AreNotificationsEnabled() override { return Answer(__func__).NotificationsEnabled; }
  float GetVolumeLevel() override { return Answer(__func__).Volume; }

  std::optional<AdvertisingIdInfo> GetAdvertisingIdInfo() override {
    // An empty id in the facts stands for a phone that gives no advertising id.
    if (Answer(__func__).AdvertisingId.empty()) return std::nullopt;
    return AdvertisingIdInfo{_facts.AdvertisingId, _facts.LimitAdTracking};
  }

  DiskSpace GetDiskSpace() override {
    Answer(__func__);
    // The overload with an error code does not throw a filesystem error, so the caller meets a
    // PhoneError as with any other failing call.
    std::error_code error;
    const auto space = std::filesystem::space(DataFolder::Path(), error);
    if (error) throw PhoneError(error.message());
    // Shifting by 20 turns bytes into whole mebibytes and drops the rest: 5368709120 bytes give
    // 5120, and one byte less gives 5119.
    return {static_cast<int>(space.available >> 20), static_cast<int>(space.capacity >> 20)};
  }
};

// The values are the SDK's cipher texts, and stay out of the journal.
class FileKeyStore final : public BackupStorePort, PhoneService {
 public:
  using PhoneService::PhoneService;

  void Write(const std::string& key, const std::string& value) override {
    Answer(__func__, key);
    // The whole map is read, changed and written back, so the other keys survive.
    Values values = Load();
    values[key] = value;
    Save(values);
  }

  std::optional<std::string> Read(const std::string& key) override {
    Answer(__func__, key);
    const Values values = Load();
    return values.contains(key) ? std::optional(values.at(key)) : std::nullopt;
  }

  std::map<std::string, std::string> ReadAll() override {
    Answer(__func__);
    return Load();
  }

  void Remove(const std::string& key) override {
    Answer(__func__, key);
    Values values = Load();
    // Removing a key that is not there leaves the file untouched.
    if (values.erase(key) > 0) Save(values);
  }

  void RequestBackup() override { Answer(__func__); }

 private:
  using Values = std::map<std::string, std::string>;

  std::filesystem::path File() const { return DataFolder::Path() / (_name + ".json"); }

  Values Load() const {
    // When there is no text to read, "{}" stands in, which gives an empty store and sets nothing
    // aside.
    const auto json = ParseJson(ReadFile(File()).value_or("{}"));
    // Checked as a whole before the conversion: {"a": "x", "b": 1} is refused completely, and "a"
    // is not rescued. An empty object passes.
    if (json && json->is_object() && std::all_of(json->begin(), json->end(), std::mem_fn(&Json::is_string))) {
      return json->get<Values>();
    }
    SetAside(File(), "not a map of texts");
    // The store goes on empty, and the next Write begins a new file.
    return {};
  }

  void Save(const Values& values) const { WriteFileAtomically(File(), DumpJson(values)); }
};

// A store decides by itself whether to show its dialog; this one never does.
class DesktopReview final : public ReviewPort, PhoneService {
 public:
  using PhoneService::PhoneService;

  Future<ReviewResult> RequestReviewFlow() override {
    const std::string& error = Answer(__func__).ReviewRequestError;
    // Having no network comes before the error from the facts, and neither case makes a ticket or
    // drops an earlier one.
    if (!Network::IsReachable()) return Later({"ErrorRequestingFlow"});
    if (!error.empty()) return Later({error});
    // Only the latest ticket counts: after a second request, "ticket-1" is refused and "ticket-2"
    // works.
    _ticket = "ticket-" + std::to_string(++_ticketCount);
    return Later({"", *_ticket});
  }

  Future<ReviewResult> LaunchReviewFlow(const std::string& ticket) override {
    const std::string& error = Answer(__func__, ticket).ReviewLaunchError;
    // The held ticket is taken out before it is compared, so it serves for one launch, and a
    // launch with a wrong ticket uses it up too.
    return Later({std::exchange(_ticket, std::nullopt) == ticket ? error : "ErrorLaunchingFlow"});
  }

 private:
  static Future<ReviewResult> Later(const ReviewResult& result) {
    // The result is copied into the callback, as the reference would not last until the next
    // frame.
    return AnswerNextFrame([result] { return result; });
  }

  int _ticketCount = 0;
  std::optional<std::string> _ticket;
};

}  // namespace

// The services are given the member `facts`, not the parameter, which has been moved from. The two
// key stores differ only in name, and so write to "keychain.json" and "backup_store.json".
DesktopPhone::DesktopPhone(Journal& journal, PhoneFacts initialFacts)
    : facts(std::move(initialFacts)),
      _device(std::make_unique<DesktopDevice>("phone", journal, facts)),
      _keychain(std::make_unique<FileKeyStore>("keychain", journal, facts)),
      _backupStore(std::make_unique<FileKeyStore>("backup_store", journal, facts)),
      _review(std::make_unique<DesktopReview>("review", journal, facts)) {}

DesktopPhone::~DesktopPhone() = default;

}  // namespace vantorel::desktop
