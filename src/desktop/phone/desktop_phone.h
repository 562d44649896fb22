// The stand-in for the phone. It is the SDK's current phone for as long as it lives, which may be for many
// launches. Its key stores are files in the data folder. Main thread only.
#pragma once

#include <memory>

#include "desktop/journal.h"
#include "desktop/phone/phone_facts.h"
#include "sdk/core/device/phone.h"

namespace vantorel::desktop {

class DesktopPhone final : public sdk::Phone {
 public:
  explicit DesktopPhone(Journal& journal, PhoneFacts initialFacts = {});
  ~DesktopPhone() override;

  sdk::DevicePort& Device() override { return *_device; }
  sdk::KeyStorePort& Keychain() override { return *_keychain; }
  sdk::BackupStorePort& BackupStore() override { return *_backupStore; }
  sdk::ReviewPort& Review() override { return *_review; }

  // May be changed at any time.
  PhoneFacts facts;

 private:
  std::unique_ptr<sdk::DevicePort> _device;
  std::unique_ptr<sdk::KeyStorePort> _keychain;
  std::unique_ptr<sdk::BackupStorePort> _backupStore;
  std::unique_ptr<sdk::ReviewPort> _review;
};

}  // namespace vantorel::desktop
