/*
 * Checks that crash monitoring falls back to a single dummy when no module is installed, and that
 * otherwise each platform receives the same custom keys. The test platform writes its keys into a
 * map owned by the test, which is compared after each change of network.
 */
#include <gmock/gmock.h>

#include "sdk/core/crash/crash_monitoring_manager.h"
#include "sdk/core/crash/dummy_crash_monitoring_platform.h"
#include "support/sdk/sdk_test.h"

namespace vantorel::sdk {
namespace {

using namespace engine;
using Keys = std::map<std::string, std::string>;

struct Reporter : DummyCrashMonitoringPlatform {
  Reporter(SdkContext& context, Keys& keys) : DummyCrashMonitoringPlatform(context), keys(keys) {}
  void SetCustomKey(const std::string& key, const std::string& value) override { keys[key] = value; }
  Keys& keys;
};

using CrashMonitoringTest = test::SdkTest;

TEST_F(CrashMonitoringTest, WithoutAModuleThereIsOneDummy) {
  StartSdk();
  const CrashMonitoringManager& crashes = *ZividiruvAVE::CrashMonitoring();
  EXPECT_EQ(crashes.GetPlatformID(0), "Firebase");
  EXPECT_TRUE(crashes.GetPlatformInitializeStatus(0));
  // The indexes just below and just above the single valid one, 0. Both must give an empty answer
  // and not read outside the list.
  for (const int outside : {-1, 1}) {
    EXPECT_EQ(crashes.GetPlatformID(outside), std::nullopt);
    EXPECT_FALSE(crashes.GetPlatformInitializeStatus(outside));
  }
}

TEST_F(CrashMonitoringTest, EveryPlatformGetsTheStoreAndFollowsTheNetwork) {
  Keys first, second;
  Install<CrashMonitoringPlatformBase, Reporter>(ModuleType::CrashMonitoring, "First", first);
  Install<CrashMonitoringPlatformBase, Reporter>(ModuleType::CrashMonitoring, "Second", second);
  // Has to be set before the start; this installer is reported under the store name GooglePlay.
  phone.facts.Installer = "com.android.vending";
  StartSdk();
  for (const auto& [reachability, name] : {std::pair(NetworkReachability::LocalAreaNetwork, "Wifi"),
                                           {NetworkReachability::CarrierNetwork, "Carrier"},
                                           {NetworkReachability::NotReachable, "NoInternet"}}) {
    Network::SetReachability(reachability);
    // Leaves time for the change of network to be noticed and passed on.
    Wait(1.1);
    EXPECT_EQ(first["NetworkReachability"], name);
    EXPECT_EQ(first["StoreName"], "GooglePlay");
    // Comparing the whole maps also catches a key that reached one platform alone.
    EXPECT_EQ(second, first);
  }
  // The platforms refer to the two maps, which are local to this test and are destroyed before the
  // fixture. Quitting here ends the SDK while the maps still exist.
  Quit();
}

}  // namespace
}  // namespace vantorel::sdk
