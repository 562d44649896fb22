/*
 * Holds a phone's channels, permission and notifications in one State that is saved as JSON. The
 * port's calls enter through Answer, which journals them, may throw, loads the state on first need
 * and keeps the Deliver routine running. Changes go straight into the State and are only marked by
 * Save; Deliver, the background hook and the destructor do the writing. DeliverDue moves
 * notifications from scheduled to displayed and raises the event for them. Open and the plain
 * getters use Loaded alone, so FailingCalls does not touch them and they start no deliveries.
 */
#include "desktop/local_notification/desktop_notification_service.h"

#include <algorithm>
#include <climits>

#include <nlohmann/json.hpp>

#include "desktop/next_frame.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/io/data_folder.h"
#include "engine/io/files.h"
#include "engine/scene/runtime.h"
#include "engine/scene/waits.h"

namespace vantorel::sdk {

// A text that matches no pair reads as the first pair without an exception: NotRequested here,
// None for the importance below.
NLOHMANN_JSON_SERIALIZE_ENUM(PhonePermission, {{PhonePermission::NotRequested, "NotRequested"},
                                               {PhonePermission::Allowed, "Allowed"},
                                               {PhonePermission::Denied, "Denied"},
                                               {PhonePermission::DeniedForGood, "DeniedForGood"},
                                               {PhonePermission::RequestPending, "RequestPending"}})
NLOHMANN_JSON_SERIALIZE_ENUM(ChannelImportance, {{ChannelImportance::None, "None"},
                                                 {ChannelImportance::Low, "Low"},
                                                 {ChannelImportance::Default, "Default"},
                                                 {ChannelImportance::High, "High"}})

void to_json(engine::Json& json, const PhoneNotification& notification) {
  // The fire time goes out as text with seven digits of fraction, so it is not cut to whole
  // seconds, and from_json parses it back.
  json = {{"title", notification.title},
          {"text", notification.text},
          {"smallIcon", notification.smallIcon},
          {"fireTime", notification.fireTime.Format("yyyy-MM-ddTHH:mm:ss.fffffff")},
          {"largeIcon", notification.largeIcon},
          {"number", notification.number},
          {"shouldAutoCancel", notification.shouldAutoCancel},
          {"intentData", notification.intentData}};
}

void from_json(const engine::Json& json, PhoneNotification& notification) {
  // at() throws when a key is missing and get_to() when a type is wrong. One bad notification
  // therefore fails the whole load in Loaded.
  json.at("title").get_to(notification.title);
  json.at("text").get_to(notification.text);
  json.at("smallIcon").get_to(notification.smallIcon);
  const auto fireTime = engine::DateTime::Parse(json.at("fireTime").get<std::string>());
  // Thrown like a JSON error, so that Loaded handles both in the same catch.
  if (!fireTime) throw std::runtime_error("a fire time is not a date-time");
  notification.fireTime = *fireTime;
  json.at("largeIcon").get_to(notification.largeIcon);
  json.at("number").get_to(notification.number);
  json.at("shouldAutoCancel").get_to(notification.shouldAutoCancel);
  json.at("intentData").get_to(notification.intentData);
}

void to_json(engine::Json& json, const ReceivedNotification& received) {
  json = {{"id", received.id}, {"channel", received.channel}, {"notification", received.notification}};
}

void from_json(const engine::Json& json, ReceivedNotification& received) {
  json.at("id").get_to(received.id);
  json.at("channel").get_to(received.channel);
  json.at("notification").get_to(received.notification);
}

void to_json(engine::Json& json, const PhoneNotificationChannel& channel) {
  // The keys here and in from_json must stay the same, since reading does not tolerate a missing
  // one. A channel without a vibration pattern still writes the key, with null.
  json = {{"id", channel.id},
          {"name", channel.name},
          {"description", channel.description},
          {"importance", channel.importance},
          {"canShowBadge", channel.canShowBadge},
          {"lockScreenVisibility", channel.lockScreenVisibility},
          {"vibrationPattern",
           channel.vibrationPattern ? engine::Json(*channel.vibrationPattern) : engine::Json()},
          {"canBypassDnd", channel.canBypassDnd},
          {"enableLights", channel.enableLights},
          {"enableVibration", channel.enableVibration}};
}

void from_json(const engine::Json& json, PhoneNotificationChannel& channel) {
  json.at("id").get_to(channel.id);
  json.at("name").get_to(channel.name);
  json.at("description").get_to(channel.description);
  json.at("importance").get_to(channel.importance);
  json.at("canShowBadge").get_to(channel.canShowBadge);
  json.at("lockScreenVisibility").get_to(channel.lockScreenVisibility);
  // Null means that the channel has no pattern, which is not the same as an empty list.
  const engine::Json& pattern = json.at("vibrationPattern");
  if (pattern.is_null()) {
    channel.vibrationPattern.reset();
  } else {
    channel.vibrationPattern = pattern.get<std::vector<int64_t>>();
  }
  json.at("canBypassDnd").get_to(channel.canBypassDnd);
  json.at("enableLights").get_to(channel.enableLights);
  json.at("enableVibration").get_to(channel.enableVibration);
}

}  // namespace vantorel::sdk

namespace vantorel::desktop {

using namespace engine;
using namespace sdk;

namespace {

constexpr const char* Service = "local_notifications";

std::filesystem::path StateFile() { return DataFolder::Path() / DesktopNotificationService::FileName; }

// The id is captured by value, so the predicate does not depend on the caller's variable.
auto WithId(int id) {
  return [id](const ReceivedNotification& notification) { return notification.id == id; };
}

}  // namespace

// The returned reference stays good for the service's lifetime, because Loaded fills _state once
// and later changes happen inside it.
template <class... Args>
DesktopNotificationService::State& DesktopNotificationService::Answer(std::string_view call,
                                                                      const Args&... args) {
  // Recorded before the check below, so a call that is made to fail is in the journal too. The
  // callers pass __func__, so FailingCalls has to hold the bare method name, such as
  // "SendNotification".
  _journal.Record(Service, call, args...);
  if (std::ranges::count(_phone.facts.FailingCalls, call) > 0)
    throw PhoneError(std::string(call) + " failed.");
  State& state = Loaded();
  // The overdue ones are handled before the routine starts. Otherwise its first frame would find
  // them and raise OnNotificationReceived for them as if the app had been running.
  if (!_delivery.IsRunning()) {
    // What came due while the app was not running has only been shown.
    DeliverDue(false);
    _delivery = StartOnSystemLayer(Deliver());
    // The phone keeps what the app handed it on its way out, even when the app is ended before another frame.
    Runtime::Current().OnBackgroundChanged.Add(this, [this](bool inBackground) {
      if (inBackground && _writeDue) Write();
    });
  }
  return state;
}

// Asks for _unwritten and not _writeDue: a failed write clears _writeDue but leaves _unwritten
// set, so this is one more try.
DesktopNotificationService::~DesktopNotificationService() {
  if (_unwritten) Write();
}

// Reads the file on the first use only. Whatever goes wrong, the caller gets a usable state.
DesktopNotificationService::State& DesktopNotificationService::Loaded() {
  if (_state) return *_state;
  // The fresh state is in place before the file is touched, so the early return and the catch
  // below both leave it standing.
  _state = State{};
  // With API level 32 the app may post from the start; with 33 it begins as NotRequested and has
  // to ask.
  _state->permission = _phone.facts.ApiLevel >= 33 ? PhonePermission::NotRequested : PhonePermission::Allowed;
  _file = StateFile();
  try {
    // What is in the file's place may not even be a file.
    const std::optional<std::string> text = ReadFile(_file);
    if (!text) return *_state;
    const std::optional<Json> json = ParseJson(*text);
    if (!json) throw std::runtime_error("not JSON");
    // Read into a separate State and moved over only when complete. A file that fails at
    // "displayed" would otherwise leave its channels mixed with defaults.
    State read;
    json->at("permission").get_to(read.permission);
    json->at("nextId").get_to(read.nextId);
    json->at("channels").get_to(read.channels);
    json->at("scheduled").get_to(read.scheduled);
    json->at("displayed").get_to(read.displayed);
    // No routine is left to answer a request from an earlier launch, and RequestPermission does
    // nothing while one is pending, so a stored one would block asking for ever.
    if (read.permission == PhonePermission::RequestPending) read.permission = PhonePermission::NotRequested;
    _state = std::move(read);
  } catch (const std::exception& error) {
    // When this gives false, Write returns early from then on and the state lives in memory only.
    _mayWrite = SetAside(_file, error.what());
  }
  return *_state;
}

// Cheap enough to call for every change, as it only sets flags. Write clears _writeDue at each
// try, but _unwritten only on success.
void DesktopNotificationService::Save() {
  _writeDue = true;
  _unwritten = true;
}

void DesktopNotificationService::Write() {
  // Cleared before the try, so a write that fails is not repeated every frame. The next change
  // sets it again.
  _writeDue = false;
  if (!_mayWrite) return;
  // Needs a loaded state. That holds because Save, which leads here, is called only after Loaded.
  const State& state = *_state;
  const Json json = {{"permission", state.permission},
                     {"nextId", state.nextId},
                     {"channels", state.channels},
                     {"scheduled", state.scheduled},
                     {"displayed", state.displayed}};
  try {
    WriteFileAtomically(_file, DumpJson(json, 2));
    _unwritten = false;
  } catch (const std::exception& error) {
    Log::Error("The notification service's state is not saved: {}", error.what());
  }
}

void DesktopNotificationService::RegisterNotificationChannel(const PhoneNotificationChannel& channel) {
  State& state = Answer(__func__, channel);
  // A known id is overwritten where it stands, so registering again neither adds a second entry
  // nor changes the order.
  const auto known = std::ranges::find(state.channels, channel.id, &PhoneNotificationChannel::id);
  if (known == state.channels.end()) {
    state.channels.push_back(channel);
  } else {
    *known = channel;
  }
  Save();
}

void DesktopNotificationService::DeleteNotificationChannel(const std::string& id) {
  State& state = Answer(__func__, id);
  // Notifications already scheduled for the channel stay. When they come due, DeliverDue finds no
  // channel and does not display them.
  std::erase_if(state.channels, [&](const PhoneNotificationChannel& known) { return known.id == id; });
  Save();
}

PhonePermission DesktopNotificationService::GetPermission() {
  Answer(__func__);
  return EffectivePermission();
}

// Works out what the app is told from the stored permission, the pending request and the owner's
// switch, without changing any of them.
PhonePermission DesktopNotificationService::EffectivePermission() {
  const State& state = Loaded();
  if (_requestPending) return PhonePermission::RequestPending;
  // The owner may have switched them off in the app's settings since.
  if (state.permission == PhonePermission::Allowed && !_phone.facts.NotificationsEnabled) {
    // The stored value stays Allowed, so switching notifications on again restores the permission
    // without a new request.
    return PhonePermission::Denied;
  }
  return state.permission;
}

void DesktopNotificationService::RequestPermission() {
  Answer(__func__);
  const PhonePermission current = EffectivePermission();
  // Allowed and DeniedForGood need no question, and RequestPending means one is under way, so a
  // second call before the answer has no effect.
  if (current != PhonePermission::NotRequested && current != PhonePermission::Denied) return;
  _requestPending = true;
  // The answer comes a frame later, when the service may be gone; the handle is tested for that
  // before anything is touched.
  OnNextFrame([self = Handle(this)] {
    if (!self) return;
    self->_requestPending = false;
    State& state = self->Loaded();
    if (self->_phone.facts.NotificationsEnabled) {
      state.permission = PhonePermission::Allowed;
    } else {
      // Looks at the stored value, not the effective one. With the switch off, NotRequested
      // becomes Denied, a second request makes it DeniedForGood, and a third returns at the check
      // above. A stored Allowed that the switch turned off becomes Denied first.
      state.permission = state.permission == PhonePermission::Denied ? PhonePermission::DeniedForGood
                                                                     : PhonePermission::Denied;
    }
    self->_journal.Record(Service, "PermissionAnswered", Json(state.permission));
    self->Save();
  });
}

// Reads _state directly, so the caller must have gone through Answer or Loaded.
bool DesktopNotificationService::IsIdTaken(int id) const {
  return std::ranges::any_of(_state->scheduled, WithId(id)) ||
         std::ranges::any_of(_state->displayed, WithId(id));
}

void DesktopNotificationService::Schedule(ReceivedNotification notification) {
  // A scheduled notification with the same id is replaced, and the new one goes to the end. One on
  // display with that id stays until the new one is shown.
  std::erase_if(_state->scheduled, WithId(notification.id));
  _state->scheduled.push_back(std::move(notification));
  Save();
}

int DesktopNotificationService::SendNotification(const PhoneNotification& notification,
                                                 const std::string& channel) {
  State& state = Answer(__func__, notification, channel);
  // Explicit ids may lie in the way of the counter, so taken ones are skipped. With nextId 5 and
  // ids 5 and 6 taken, this one gets 7 and nextId becomes 8. After INT_MAX the count goes on at 1.
  int id = state.nextId;
  while (IsIdTaken(id)) id = id == INT_MAX ? 1 : id + 1;
  state.nextId = id == INT_MAX ? 1 : id + 1;
  Schedule({id, channel, notification});
  return id;
}

void DesktopNotificationService::SendNotificationWithExplicitID(const PhoneNotification& notification,
                                                                const std::string& channel, int id) {
  Answer(__func__, notification, channel, id);
  // Leaves nextId alone; SendNotification finds out by itself when it runs into this id.
  Schedule({id, channel, notification});
}

void DesktopNotificationService::CancelScheduledNotification(int id) {
  State& state = Answer(__func__, id);
  // An unknown id changes nothing and so causes no write.
  if (std::erase_if(state.scheduled, WithId(id)) > 0) Save();
}

void DesktopNotificationService::CancelDisplayedNotification(int id) {
  State& state = Answer(__func__, id);
  if (std::erase_if(state.displayed, WithId(id)) > 0) Save();
}

void DesktopNotificationService::CancelAllScheduledNotifications() {
  State& state = Answer(__func__);
  state.scheduled.clear();
  Save();
}

void DesktopNotificationService::CancelAllDisplayedNotifications() {
  State& state = Answer(__func__);
  state.displayed.clear();
  Save();
}

std::optional<ReceivedNotification> DesktopNotificationService::GetLastNotificationIntent() {
  Answer(__func__);
  // Set by Open and kept until the next Open. It is not part of State, so a new launch starts
  // without one.
  return _lastIntent;
}

void DesktopNotificationService::OpenNotificationSettings() { Answer(__func__); }

std::vector<ReceivedNotification> DesktopNotificationService::Scheduled() { return Loaded().scheduled; }
std::vector<ReceivedNotification> DesktopNotificationService::Displayed() { return Loaded().displayed; }
std::vector<PhoneNotificationChannel> DesktopNotificationService::Channels() { return Loaded().channels; }

bool DesktopNotificationService::Open(int id) {
  _journal.Record(Service, "Open", id);
  State& state = Loaded();
  const auto found = std::ranges::find_if(state.displayed, WithId(id));
  if (found == state.displayed.end()) return false;
  // Copied before the erase, which makes the iterator invalid.
  _lastIntent = *found;
  state.displayed.erase(found);
  Save();
  // Comes last, so that whatever reacts to the app's return finds the new intent and the
  // notification gone from display.
  Runtime::Current().SetInBackground(false);
  return true;
}

Routine DesktopNotificationService::Deliver() {
  for (;;) {
    co_await NextFrame();
    // Runs before the write, so what it changes is saved in the same frame.
    DeliverDue(true);
    if (_writeDue) Write();
  }
}

// Takes the due notifications off the schedule, displays those that may show, and raises the event
// for all of them when the app is running.
void DesktopNotificationService::DeliverDue(bool appIsRunning) {
  State& state = Loaded();
  const DateTime now = Time::LocalNow();
  std::vector<ReceivedNotification> due;
  std::erase_if(state.scheduled, [&](const ReceivedNotification& notification) {
    // A fire time equal to now is due. The due ones keep the order in which they were scheduled,
    // not that of their fire times.
    if (notification.notification.fireTime > now) return false;
    due.push_back(notification);
    return true;
  });
  // Without this return, Save would cause a write in every frame.
  if (due.empty()) return;
  const bool mayPost = EffectivePermission() == PhonePermission::Allowed;
  for (const ReceivedNotification& notification : due) {
    const bool hasChannel = std::ranges::any_of(state.channels, [&](const PhoneNotificationChannel& channel) {
      return channel.id == notification.channel;
    });
    const bool shows = mayPost && hasChannel;
    // Journaled with false when the permission or the channel is missing. Such a notification is
    // still gone from the schedule and is not tried again.
    _journal.Record(Service, "Fired", notification.id, shows);
    if (shows) {
      // An id is on display once at most; the newer notification takes the place of the older, at
      // the end.
      std::erase_if(state.displayed, WithId(notification.id));
      state.displayed.push_back(notification);
    }
  }
  Save();
  if (!appIsRunning) return;
  // Raised after the state is complete and from the local list, so a handler may schedule or
  // cancel without disturbing the loop. It also covers notifications that were not displayed.
  for (const ReceivedNotification& notification : due) OnNotificationReceived.Raise(notification);
}

}  // namespace vantorel::desktop
