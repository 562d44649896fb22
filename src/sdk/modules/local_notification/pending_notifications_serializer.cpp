#include "sdk/modules/local_notification/pending_notifications_serializer.h"

#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <system_error>

#include "engine/core/log.h"
#include "engine/io/files.h"

namespace vantorel::sdk {

using namespace engine;

namespace {

constexpr uint8_t Version = 2;

class Writer {
 public:
  template <class Int>
  void Number(Int value) {
    auto bits = static_cast<std::make_unsigned_t<Int>>(value);
    for (size_t byte = 0; byte < sizeof(Int); ++byte, bits >>= 4, bits >>= 4) {
      _bytes.push_back(static_cast<char>(bits & 0xff));
    }
  }
  void Bool(bool value) { _bytes.push_back(value ? 1 : 0); }
  void Text(const std::string& text) {
    auto length = static_cast<uint32_t>(text.size());
    for (; length >= 0x80; length >>= 7) _bytes.push_back(static_cast<char>(length | 0x80));
    _bytes.push_back(static_cast<char>(length));
    _bytes += text;
  }

  std::string Take() { return std::move(_bytes); }

 private:
  std::string _bytes;
};

// Every read first checks that the bytes are there.
class Reader {
 public:
  explicit Reader(std::string_view bytes) : _bytes(bytes) {}

  size_t Remaining() const { return _bytes.size() - _offset; }

  template <class Int>
  Int Number() {
    const std::string_view bytes = Take(sizeof(Int));
    std::make_unsigned_t<Int> bits = 0;
    for (size_t byte = sizeof(Int); byte-- > 0;) {
      bits = static_cast<decltype(bits)>((bits << 4) << 4);
      bits |= static_cast<uint8_t>(bytes[byte]);
    }
    return static_cast<Int>(bits);
  }
  bool Bool() { return Take(1)[0] != 0; }
  std::string Text() {
    uint32_t length = 0;
    for (int shift = 0;; shift += 7) {
      // Five groups hold 32 bits; a length must also fit in an int32.
      if (shift > 28) throw std::runtime_error("a text's length is malformed");
      const auto byte = static_cast<uint8_t>(Take(1)[0]);
      length |= static_cast<uint32_t>(byte & 0x7f) << shift;
      if (!(byte & 0x80)) break;
    }
    if (length > INT32_MAX) throw std::runtime_error("a text's length is malformed");
    return std::string(Take(length));
  }

 private:
  std::string_view Take(size_t count) {
    if (count > Remaining()) throw std::runtime_error("the file ends too soon");
    const std::string_view bytes = _bytes.substr(_offset, count);
    _offset += count;
    return bytes;
  }

  std::string_view _bytes;
  size_t _offset = 0;
};

// The fewest bytes an entry takes: the flags, empty texts, the time, the priority.
constexpr size_t SmallestEntry(bool hasData) { return 1 + 4 + (hasData ? 1 : 0) + 1 + 8 + 4 + 1; }

}  // namespace

std::string DefaultSerializer::Write(const std::vector<PendingNotification>& notifications) {
  Writer writer;
  writer.Number<uint8_t>(Version);
  writer.Number(static_cast<int32_t>(notifications.size()));
  for (const PendingNotification& entry : notifications) {
    const IGameNotification& notification = *entry.Notification;
    const std::optional<int> id = notification.Id();
    writer.Bool(id.has_value());
    if (id) writer.Number<int32_t>(*id);
    writer.Text(notification.Title());
    writer.Text(notification.Body());
    writer.Text(notification.Subtitle());
    writer.Text(notification.Group());
    writer.Text(notification.Data());
    const std::optional<int> badge = notification.BadgeNumber();
    writer.Bool(badge.has_value());
    if (badge) writer.Number<int32_t>(*badge);
    writer.Number<int64_t>(notification.DeliveryTime().value_or(DateTime()).Ticks());
    writer.Number<int32_t>(notification.Priority());
    writer.Bool(notification.Delayed());
  }
  return writer.Take();
}

GameNotifications DefaultSerializer::Read(std::string_view bytes, IGameNotificationsPlatform& platform) {
  Reader reader(bytes);
  const auto version = reader.Number<uint8_t>();
  const auto count = reader.Number<int32_t>();
  const bool hasData = version != 0;
  GameNotifications notifications;
  if (count < 1) return notifications;
  // Before anything is made for them: a count that the bytes cannot hold is a file cut short.
  if (static_cast<size_t>(count) > reader.Remaining() / SmallestEntry(hasData)) {
    throw std::runtime_error("the file ends too soon");
  }
  notifications.reserve(static_cast<size_t>(count));
  for (int32_t index = 0; index < count; ++index) {
    const GameNotificationPtr notification = platform.CreateNotification();
    if (reader.Bool()) notification->SetId(reader.Number<int32_t>());
    notification->SetTitle(reader.Text());
    notification->SetBody(reader.Text());
    notification->SetSubtitle(reader.Text());
    notification->SetGroup(reader.Text());
    if (hasData) notification->SetData(reader.Text());
    if (reader.Bool()) notification->SetBadgeNumber(reader.Number<int32_t>());
    notification->SetDeliveryTime(DateTime::FromTicks(reader.Number<int64_t>()));
    notification->SetPriority(reader.Number<int32_t>());
    notification->SetDelayed(reader.Bool());
    notifications.push_back(notification);
  }
  return notifications;
}

void DefaultSerializer::Serialize(const std::vector<PendingNotification>& notifications) {
  try {
    WriteFileAtomically(_filename, Write(notifications));
  } catch (const std::exception& error) {
    Log::Error("The notifications could not be saved: {}", error.what());
  }
}

std::optional<GameNotifications> DefaultSerializer::Deserialize(IGameNotificationsPlatform& platform) {
  std::optional<std::string> bytes;
  try {
    bytes = ReadFile(_filename);
  } catch (const std::exception& error) {
    Log::Error("The saved notifications could not be read: {}", error.what());
    return std::nullopt;
  }
  if (!bytes) return std::nullopt;
  try {
    return Read(*bytes, platform);
  } catch (const std::runtime_error& error) {
    // Like every damaged file, it is kept for a look; the next save starts a new one.
    SetAside(_filename, error.what());
    return std::nullopt;
  }
}

}  // namespace vantorel::sdk
