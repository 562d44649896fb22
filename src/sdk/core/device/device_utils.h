// Facts about the device, in the forms that the SDK reports. Main thread only.
#pragma once

#include <string>
#include <string_view>

#include "sdk/core/device/phone.h"

namespace vantorel::sdk {

enum class MarketName {
  AppStore = 0,
  TestFlight = 1,
  GooglePlay = 2,
  HuaweiAppGallery = 3,
  AmazonAppStore = 4,
  SamsungGalaxyAppsStore = 5,
  Unknown = 6,
};

class DeviceUtils {
 public:
  static bool IsIOS() { return Phone::Current().Device().Platform() == RuntimePlatform::IOS; }
  // The system that the app was built for: "android" or "ios".
  static std::string GetDevicePlatform();
  // "android", "ios" or "editor".
  static std::string GetRuntimePlatform();
  static std::string PackageName() { return Phone::Current().Device().PackageName(); }

  // The store that installed the app, as the name of a MarketName. Found out once for each install.
  static std::string StoreName();
  static MarketName Market();
  // Whether the app came from a real store.
  static bool IsAppLive();

  // "Android API 34", and "34".
  static std::string OperatingSystemVersion();
  static std::string GetOSVersionNumber();
  static std::string Manufacturer() { return Phone::Current().Device().Manufacturer(); }
  static std::string Model() { return Phone::Current().Device().Model(); }

  // Whether the safe area ends below the screen's upper edge.
  static bool HasBottomSafeArea();
  // The longer side first: "2400x1080".
  static std::string GetResolution();

  // "Offline", "Network" (the carrier's) or "Wifi".
  static std::string GetConnectivity();
  // The public address, once a server has told it; "0.0.0.0" until then.
  static std::string IPAddress();
  static void SetIPAddress(std::string address);

  // Megabytes.
  static int CheckAvailableSpace() { return Phone::Current().Device().GetDiskSpace().availableMegabytes; }
  static int CheckTotalSpace() { return Phone::Current().Device().GetDiskSpace().totalMegabytes; }
  static int CheckBusySpace();
};

}  // namespace vantorel::sdk
