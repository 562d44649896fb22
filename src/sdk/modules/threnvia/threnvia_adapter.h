// Turns what the SDK's managers raise into the client's events: sessions, sign-up, consent, social and
// level events, the user's records and A/B tests. Created by the client's component; main thread only.
#pragma once

#include <optional>
#include <string>

#include "engine/core/handle.h"
#include "engine/io/preferences.h"
#include "sdk/core/analytics/analytics_values.h"
#include "sdk/core/common/consent.h"
#include "sdk/core/events/identifications.h"
#include "sdk/core/save/save_definition.h"

namespace vantorel::sdk::threnvia {

struct ThrenviaAdapterSave {
  bool IsSignedUp = engine::Preferences::GetInt("Threnvia_IsSignedUpKey") == 1;

  static sdk::SaveDefinition Definition() {
    return {"Vantorel.Threnvia.Core.ThrenviaAdapterSave",
            sdk::SaveFieldType::Local,
            {{"IsSignedUp", &ThrenviaAdapterSave::IsSignedUp}}};
  }
};

enum class ConsentResult { accept, reject };
enum class GameScreen { sign_up };

class ThrenviaAdapter final : public engine::Tracked {
 public:
  // Subscribes to the SDK's report that its managers exist.
  ThrenviaAdapter();
  ~ThrenviaAdapter();

  // The client's start: its completion adds the admin-panel line, follows new sessions and signs up once.
  void Initialize();

  // For hyper-casual games only; throws std::out_of_range for a status outside the six.
  static void SendLevelEvent(int levelProgressIndex, sdk::LevelStatus status, const std::string& levelId,
                             const std::string& sessionId, std::optional<float> time);
  static void SetHyperCasualUserData(int64_t level);

  static sdk::Identifications GetIdentifications();
  // Forgets the notification last counted as a login, as a new process would.
  static void Reset() { _lastNotificationId.reset(); }

 private:
  void OnManagersCreated();
  void SendSessionEvent();
  void SignUp();
  static void SendConsentEvent(const std::string& action, const std::string& type, const std::string& screen);

  static inline std::optional<int> _lastNotificationId;
};

}  // namespace vantorel::sdk::threnvia
