/*
 * Launches the SDK inside the test's engine from a setup that the fixture owns. That setup
 * outlives a relaunch, so changed settings and installed modules hold for RestartSdk too.
 */
#include "support/sdk/sdk_test.h"

#include "sdk/core/log/sdk_log.h"
#include "sdk/core/remote_config/remote_config_manager.h"
#include "sdk/core/settings/settings_file.h"

namespace vantorel::test {

using namespace sdk;

SdkTest::SdkTest() {
  setup.package = {};
  GetSettings().packageImportSettings = {};
}

SdkTest::~SdkTest() {
  // Before the phone goes.
  Quit();
  // These log settings are static and would otherwise carry over into the next test.
  SDKLog::SetLiveAppCheck(nullptr);
  SDKLog::SetLogLevel(LogLevel::Error, true);
}

void SdkTest::MergeSettings(std::string_view json) {
  sdk::MergeSettings(engine::JsonReader::FromText(json, "test settings"), GetSettings());
}

ModuleBundle& SdkTest::InstallModule(ModuleType kind, const std::string& name) {
  // A name that is already known is not listed in the package again, but the import settings gain
  // an entry on each call.
  if (!setup.modules.Find(name)) {
    setup.package.moduleInfos.push_back({.name = name, .packageBundle = name, .type = kind});
  }
  GetSettings().packageImportSettings.modules.push_back({true, kind, {name}});
  return setup.modules.Bundle(name);
}

ZividiruvAVE& SdkTest::CreateSdk() {
  return Game().CreateObject("MarketingSDK").AddComponent<ZividiruvAVE>(setup);
}

void SdkTest::StartSdk() {
  CreateSdk();
  Step(10);
}

void SdkTest::RestartSdk() {
  Relaunch();
  StartSdk();
}

void SdkTest::FinishLoading() {
  RemoteConfigManager& remoteConfig = *ZividiruvAVE::RemoteConfig();
  // On a timeout this returns from FinishLoading only: the gate stays closed, and the calling test
  // runs on with a recorded failure.
  ASSERT_TRUE(StepUntil([&] { return remoteConfig.IsRemoteFetched(); }));
  remoteConfig.SetLoadingCompleted();
}

}  // namespace vantorel::test
