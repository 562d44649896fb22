// The half of UserUtils that keeps the id and the password.
#include <algorithm>
#include <optional>

#include "engine/core/secure_random.h"
#include "engine/core/strings.h"
#include "engine/io/preferences.h"
#include "sdk/core/log/sdk_log.h"
#include "sdk/core/save/save_manager.h"
#include "sdk/core/security/security_utils.h"
#include "sdk/core/user/key_stores.h"
#include "sdk/core/user/user_state.h"
#include "sdk/core/user/user_utils.h"
#include "sdk/core/user/user_utils_save.h"

namespace vantorel::sdk {

using namespace engine;
using Cloud = CloudKeyValueStorageController;
using Keychain = KeychainStorageController;

namespace {

// A value that is kept encrypted in the keychain, in the cloud store and in the save class.
struct Credential {
  const char* key;
  std::string Secrets::*passPhrase;
  std::string UserUtilsSave::*saved;
  bool (*isSound)(std::string_view);
};

bool IsPlainText(std::string_view text) {
  for (std::string_view rest = text; !rest.empty();) {
    const char32_t character = TakeCharacter(rest);
    if (character < U' ' || character == ReplacementCharacter) return false;
  }
  return !text.empty();
}

constexpr Credential Id{"UserId", &Secrets::UserIdHash, &UserUtilsSave::EncryptedUserId, IsUuid};
constexpr Credential Password{"UserPassword", &Secrets::UserPasswordHash,
                              &UserUtilsSave::EncryptedUserPassword, IsPlainText};

const std::string& PassPhrase(const Credential& credential) {
  return UserState::Current().secrets.*credential.passPhrase;
}

// A key store that fails counts as empty, and as not writable.
template <class Access>
auto Attempt(const Credential& credential, Access access) {
  try {
    return access();
  } catch (const std::exception& error) {
    SDKLog::Write(LogLevel::Error, error.what(), credential.key);
    return decltype(access())();
  }
}

void WriteToCloud(const Credential& credential, const std::string& encrypted) {
  Attempt(credential, [&] {
    Cloud::SetString(credential.key, encrypted);
    Cloud::Sync();
  });
}

void WriteToKeychain(const Credential& credential, const std::string& encrypted) {
  Attempt(credential, [&] { Keychain::SaveKey(credential.key, encrypted); });
}

void Store(const Credential& credential, const std::string& value) {
  const std::string encrypted = SecurityUtils::Encrypt(value, PassPhrase(credential));
  SaveManager::Set(credential.saved, encrypted);
  WriteToCloud(credential, encrypted);
  WriteToKeychain(credential, encrypted);
}

std::optional<std::string> Decrypt(const Credential& credential, const std::string& encrypted) {
  try {
    std::string value = SecurityUtils::Decrypt(encrypted, PassPhrase(credential));
    if (credential.isSound(value)) return value;
  } catch (const std::exception&) {
    // Reported below, like a text that decrypts to nonsense.
  }
  SDKLog::Write(LogLevel::Error, fmt::format("A stored copy of {} cannot be read.", credential.key),
                credential.key);
  return std::nullopt;
}

struct Reading {
  std::optional<std::string> value;
  bool sawDamage = false;
};

// The first sound copy wins, and repairs the key stores.
Reading Read(const Credential& credential) {
  const std::string inKeychain = Attempt(credential, [&] { return Keychain::LoadKey(credential.key); });
  const std::string inCloud = Attempt(credential, [&] { return Cloud::GetString(credential.key); });

  Reading reading;
  for (const std::string& copy : {inKeychain, inCloud, Saved<UserUtilsSave>().*credential.saved}) {
    if (copy.empty()) continue;
    reading.value = Decrypt(credential, copy);
    if (!reading.value) {
      reading.sawDamage = true;
      continue;
    }
    // Both stores are empty after a reset, which the copy in the save class must not undo.
    if (inKeychain.empty() && inCloud.empty()) break;
    if (copy != inCloud) WriteToCloud(credential, copy);
    if (copy != inKeychain) WriteToKeychain(credential, copy);
    break;
  }
  return reading;
}

std::string GeneratePassword() {
  constexpr std::string_view Alphabet = "0123456789abcdefghijklmnopqrstuvwxABCDEFGHIJKLMNOPQRSTUVWXYZ";
  std::string password(24, ' ');
  std::ranges::generate(password, [&] { return Alphabet[SecureRandom::Below(Alphabet.size())]; });
  return password;
}

}  // namespace

std::string UserUtils::ConstantUserId() {
  const Reading stored = Read(Id);
  if (stored.value) return *stored.value;

  // The save class's copy is inside the store that is named after the id, so the name is the last copy.
  // Preferences that had to be set aside held the cloud store's copy: that is damage, not a new install.
  const bool lostACopy = stored.sawDamage || Preferences::FoundDamaged();
  std::string id = lostACopy ? SaveManager::LastStoreUserId() : "";
  if (id.empty()) {
    id = SecureRandom::Uuid();
    Saved<UserUtilsSave>().TempUserId = id;
    Saved<UserUtilsSave>().IsCheckedUserId = true;
  }
  SetConstantUserId(id);
  UserState::Current().constantUserId = id;
  return id;
}

void UserUtils::SetConstantUserId(const std::string& userId) {
  if (!IsUuid(userId)) throw std::invalid_argument("A user id must be a UUID.");
  Store(Id, userId);
}

std::string UserUtils::UserId() {
  std::string& constantId = UserState::Current().constantUserId;
  if (constantId.empty()) constantId = ConstantUserId();

  const auto& save = Saved<UserUtilsSave>();
  if (save.IsCheckedUserId) return constantId;
  if (save.TempUserId.empty()) SaveManager::Set(&UserUtilsSave::TempUserId, SecureRandom::Uuid());
  if (save.TempUserId == constantId) SaveManager::Set(&UserUtilsSave::IsCheckedUserId, true);
  return save.TempUserId;
}

bool UserUtils::IsOldUserUsingTempUserId() {
  return !ConstantUserId().empty() && !Saved<UserUtilsSave>().IsCheckedUserId;
}

void UserUtils::CheckUserId() {
  if (Saved<UserUtilsSave>().IsCheckedUserId) return;
  SaveManager::Set(&UserUtilsSave::IsCheckedUserId, true);
  OnUserIdChangedTempToConstant().Raise();
}

Event<>& UserUtils::OnUserIdChangedTempToConstant() { return UserState::Current().onUserIdChanged; }

std::string UserUtils::UserPassword() {
  const std::optional<std::string> stored = Read(Password).value;
  std::string password = stored ? *stored : GeneratePassword();
  Store(Password, password);
  return password;
}

void UserUtils::SetUserIdAndPassword(const std::string& userId, const std::string& password) {
  if (!userId.empty()) SetConstantUserId(userId);
  if (!password.empty()) Store(Password, password);
  UserState::Current().constantUserId = userId;
}

void UserUtils::ResetUserIdAndPassword() {
  for (const Credential& credential : {Id, Password}) {
    Attempt(credential, [&] { Keychain::DeleteKey(credential.key); });
    Attempt(credential, [&] { Cloud::Remove(credential.key); });
  }
  Attempt(Id, Cloud::Sync);
  Preferences::DeleteAll();
  Preferences::Save();
}

}  // namespace vantorel::sdk
