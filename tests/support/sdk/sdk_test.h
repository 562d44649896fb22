// Runs the whole SDK on the stand-in for the phone. Change `setup` and `phone.facts`, install modules, and
// then call StartSdk. For UI, derive from test::WithUi<SdkTest>.
//
//   Install<AdPlatformBase, IronSourceAdPlatform>(ModuleType::Ad, "IronSource", mediation);
//   StartSdk();
#pragma once

#include <string>

#include "desktop/journal.h"
#include "desktop/phone/desktop_phone.h"
#include "sdk/core/common/platform_base.h"
#include "sdk/core/root/sdk_setup.h"
#include "sdk/core/zividiruv_ave.h"
#include "support/desktop/journal_capture.h"
#include "support/engine_test.h"

namespace vantorel::test {

class SdkTest : public EngineTest {
 protected:
  // The shipped settings, with no module: every manager runs on its dummy.
  SdkTest();
  ~SdkTest() override;

  // Those of the next launch; ZividiruvAVE::GetSettings() has the running SDK's copy.
  sdk::Settings& GetSettings() { return *setup.settings; }
  // Merges JSON over them, as `--settings` does.
  void MergeSettings(std::string_view json);

  // Lists the module of that name, switches its kind on, and returns its bundle.
  sdk::ModuleBundle& InstallModule(sdk::ModuleType kind, const std::string& name);
  // The same with one platform, which is constructed from the context and then `ports`.
  template <class Base, class Platform, class... Ports>
  void Install(sdk::ModuleType kind, const std::string& name, Ports&... ports) {
    InstallModule(kind, name).Add<Base, Platform>(name, ports...);
  }

  // Creates the root. The managers exist, and none has been initialised.
  sdk::ZividiruvAVE& CreateSdk();
  // Also runs the few frames in which all managers start, unless a consent panel or form is in the way.
  void StartSdk();
  // Quits, and starts the SDK again on the same data folder.
  void RestartSdk();
  // Waits for the remote configuration and releases the loading gate, as the game's loading screen does.
  void FinishLoading();

  desktop::Journal journal;
  JournalCapture calls{journal};
  desktop::DesktopPhone phone{journal};
  sdk::SdkSetup setup = sdk::SdkSetup::Load();
};

}  // namespace vantorel::test
