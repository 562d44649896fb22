/*
 * Turns raw facts from the phone, screen and network into the strings and numbers that the SDK
 * reports. Most are read afresh on each call. The store is the exception: it goes from memory to
 * the save to the phone, and Market and IsAppLive are derived from its name. The store name and
 * the IP address live in a service of the running game.
 */
#include "sdk/core/device/device_utils.h"

#include <algorithm>

#include "engine/core/screen.h"
#include "engine/io/network.h"
#include "engine/scene/runtime.h"
#include "sdk/core/device/device_utils_save.h"
#include "sdk/core/log/sdk_log.h"
#include "sdk/core/save/save_manager.h"

namespace vantorel::sdk {

using namespace engine;

namespace {

struct MarketRow {
  MarketName market;
  std::string_view name;
  std::string_view installerPackage;
};

// The names are written to the save and looked up again by Market, so renaming one would turn
// existing installs into Unknown. The two Apple rows have no installer package and are matched by
// name alone.
constexpr MarketRow Markets[] = {
    {MarketName::AppStore, "AppStore"},
    {MarketName::TestFlight, "TestFlight"},
    {MarketName::GooglePlay, "GooglePlay", "com.android.vending"},
    {MarketName::HuaweiAppGallery, "HuaweiAppGallery", "com.huawei.appmarket"},
    {MarketName::AmazonAppStore, "AmazonAppStore", "com.amazon.venezia"},
    {MarketName::SamsungGalaxyAppsStore, "SamsungGalaxyAppsStore", "com.sec.android.app.samsungapps"},
};
// Has no row in the table, which is how Market arrives at MarketName::Unknown.
constexpr const char* UnknownStore = "Unknown";
constexpr const char* Tag = "DeviceUtils";

struct DeviceState : SceneService {
  std::string storeName;
  std::string ipAddress = "0.0.0.0";
};

DeviceState& State() { return Runtime::Current().Game().Service<DeviceState>(); }

DevicePort& Device() { return Phone::Current().Device(); }

std::string InstallerPackage() {
  constexpr int FirstLevelWithInstallSource = 30;
  const int level = Device().ApiLevel();
  SDKLog::Info({"PackageName - {}", Tag}, Device().PackageName());
  SDKLog::Info({"API_LEVEL - {}", Tag}, level);

  // Android offers the install source from API level 30 on; level 29 and below use the older
  // installer query.
  const bool hasSource = level >= FirstLevelWithInstallSource;
  const auto installer = hasSource ? Device().InstallSource() : Device().InstallerPackageName();
  if (!installer) {
    SDKLog::Info({"InstallSourceInfo couldn't found", Tag});
  } else if (installer->empty()) {
    SDKLog::Info({"{}", Tag},
                 hasSource ? "InstallingPackageName couldn't found" : "InstallerPackageName couldn't found");
  }
  SDKLog::Info({"Installer Name - {}", Tag}, installer.value_or(""));
  return installer.value_or("");
}

// None when the phone failed, so that the next launch asks again.
std::optional<std::string> DetectStoreName() {
  try {
    const std::string installer = InstallerPackage();
    // An empty installer would match the AppStore row, whose package is empty too, so the next
    // line tests for that first. "com.android.vending" gives "GooglePlay"; a package that is not
    // listed gives "Unknown".
    const auto row = std::ranges::find(Markets, installer, &MarketRow::installerPackage);
    return installer.empty() || row == std::end(Markets) ? UnknownStore : std::string(row->name);
  } catch (const std::exception& error) {
    SDKLog::Error({"{} - [PlatformInfo.GetInstalledStoreName] returned NULL trying to get installer "
                   "package name,\n{}",
                   Tag},
                  dynamic_cast<const PhoneError*>(&error) ? "AndroidJavaException" : "Exception",
                  error.what());
    return std::nullopt;
  }
}

// A name under OldStoreName wins over StoreName, and the phone is asked only when both are empty.
std::string FindStoreName() {
  const auto& save = Saved<DeviceUtilsSave>();
  if (!save.OldStoreName.empty()) return save.OldStoreName;
  if (!save.StoreName.empty()) return save.StoreName;
  const auto detected = DetectStoreName();
  // "Unknown" is saved as well when the phone did answer, so that install is not asked again. Only
  // a failed query leaves the save untouched.
  if (detected) SaveManager::Set(&DeviceUtilsSave::StoreName, *detected);
  return detected.value_or(UnknownStore);
}

}  // namespace

// Whatever is not iOS counts as "android", the editor included, so GetRuntimePlatform has to test
// for the editor first.
std::string DeviceUtils::GetDevicePlatform() { return IsIOS() ? "ios" : "android"; }

std::string DeviceUtils::GetRuntimePlatform() {
  return Device().Platform() == RuntimePlatform::Editor ? "editor" : GetDevicePlatform();
}

std::string DeviceUtils::StoreName() {
  // FindStoreName never returns an empty name, so one lookup is enough for this game. That holds
  // after a failure too: "Unknown" is kept in memory until the next launch.
  if (State().storeName.empty()) State().storeName = FindStoreName();
  return State().storeName;
}

MarketName DeviceUtils::Market() {
  const auto row = std::ranges::find(Markets, StoreName(), &MarketRow::name);
  return row == std::end(Markets) ? MarketName::Unknown : row->market;
}

bool DeviceUtils::IsAppLive() {
  // An app from an unlisted installer is Unknown and so not live, just like a TestFlight build.
  return Market() != MarketName::Unknown && Market() != MarketName::TestFlight;
}

std::string DeviceUtils::OperatingSystemVersion() { return "Android API " + GetOSVersionNumber(); }

std::string DeviceUtils::GetOSVersionNumber() { return std::to_string(Device().ApiLevel()); }

bool DeviceUtils::HasBottomSafeArea() { return Screen::SafeArea().max.y < Screen::Size().y; }

std::string DeviceUtils::GetResolution() {
  // Sorting the sides makes the text independent of rotation: 1080 by 2400 and 2400 by 1080 give
  // the same result.
  return fmt::format("{}x{}", std::max(Screen::Width(), Screen::Height()),
                     std::min(Screen::Width(), Screen::Height()));
}

std::string DeviceUtils::GetConnectivity() {
  switch (Network::Reachability()) {
    case NetworkReachability::NotReachable: return "Offline";
    case NetworkReachability::CarrierNetwork: return "Network";
    case NetworkReachability::LocalAreaNetwork: return "Wifi";
  }
  return "Unknown";
}

std::string DeviceUtils::IPAddress() { return State().ipAddress; }

// Kept in memory only, so a new launch starts from the default again.
void DeviceUtils::SetIPAddress(std::string address) { State().ipAddress = std::move(address); }

int DeviceUtils::CheckBusySpace() {
  // Both figures come from one reading, so they belong together: 128000 in total with 48000
  // available gives 80000.
  const DiskSpace space = Device().GetDiskSpace();
  return space.totalMegabytes - space.availableMegabytes;
}

}  // namespace vantorel::sdk
