// Keeps the queue of local notifications across launches, in one binary file (docs/formats.md). Main thread
// only.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/modules/local_notification/game_notification.h"

namespace vantorel::sdk {

using GameNotifications = std::vector<GameNotificationPtr>;

class IPendingNotificationsSerializer {
 public:
  virtual ~IPendingNotificationsSerializer() = default;

  // Every entry has a delivery time. A failure is logged, and the file keeps what it held before.
  virtual void Serialize(const std::vector<PendingNotification>& notifications) = 0;
  // Makes the notifications through `platform`. None when there is no file, or when it cannot be read.
  virtual std::optional<GameNotifications> Deserialize(IGameNotificationsPlatform& platform) = 0;
};

class DefaultSerializer final : public IPendingNotificationsSerializer {
 public:
  explicit DefaultSerializer(std::filesystem::path filename) : _filename(std::move(filename)) {}

  void Serialize(const std::vector<PendingNotification>& notifications) override;
  std::optional<GameNotifications> Deserialize(IGameNotificationsPlatform& platform) override;

  // The file's content. Reading throws std::runtime_error when the bytes end too soon, or announce more
  // than they hold.
  static std::string Write(const std::vector<PendingNotification>& notifications);
  static GameNotifications Read(std::string_view bytes, IGameNotificationsPlatform& platform);

 private:
  std::filesystem::path _filename;
};

}  // namespace vantorel::sdk
