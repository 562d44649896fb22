/*
 * Checks how settings are built from the shipped asset and an optional file of the user's own, and
 * how faults in them are reported. Tests write JSON to a temporary folder, point the resources at
 * it where the asset matters, and load. The last test instead reads the settings that ship with
 * the program.
 */
#include "sdk/core/settings/settings_file.h"

#include <gmock/gmock.h>

#include "engine/core/startup_error.h"
#include "engine/io/resources.h"
#include "sdk/core/common/module_registry.h"
#include "support/engine_test.h"

namespace vantorel::sdk {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class SettingsFileTest : public test::EngineTest {
 protected:
  test::TempFolder folder;
};

TEST_F(SettingsFileTest, AFileMergesOverTheAssetKeyByKeyAndReplacesLists) {
  engine::Resources::SetFolder(folder.Path());
  folder.Write("MarketingSettings.json", R"({
    "LogLevel": "Info", "SDKConfigs": {"GameID": "asset", "VantorelBackendProdUrl": "https://prod.invalid"},
    "VantorelBackendDevServerConfigs": [{"name": "a"}, {"name": "b"}], "Desktop": {"Knob": 1}})");
  const Settings settings = LoadSettings(folder.Write("mine.json", R"({
    "SDKConfigs": {"GameID": "mine"}, "notificationMode": "QueueAndClear",
    "VantorelBackendDevServerConfigs": [{"name": "c", "apiKey": "k"}], "Desktop": {"Knob": "two"}})"))
                                .value();

  // LogLevel comes from the asset because the file doesn't mention it.
  EXPECT_EQ(settings.LogLevel, LogLevel::Info);
  EXPECT_EQ(settings.SDKConfigs.GameID, "mine");
  EXPECT_EQ(settings.notificationMode, OperatingMode::QueueAndClear);
  // Merging goes key by key within SDKConfigs, so the asset's URL survives the new GameID and
  // yields the "prod" entry. The list is replaced whole: "a" and "b" are gone.
  EXPECT_THAT(settings.GetVantorelBackendServerConfigs(),
              ElementsAre(VantorelBackendServerConfig{"prod", "https://prod.invalid", ""},
                          VantorelBackendServerConfig{"c", "", "k"}));
  // Desktop isn't merged but kept as two layers, the file's at index 1. A wrong type there comes
  // to light when the value is read, and the error still names the file and the key.
  ASSERT_EQ(settings.Desktop.size(), 2u);
  EXPECT_THAT([&] { settings.Desktop[1]["Knob"].As<int>(); },
              ThrowsMessage<engine::StartupError>(HasSubstr("mine.json: Desktop.Knob")));
}

TEST_F(SettingsFileTest, AFaultStopsTheStartAndNamesFileAndKey) {
  // Keys are matched by case, so "Loglevel" is unknown. Enums are read by name, so the number 4 is
  // refused. Inside lists the path carries the index, as in modules[0].
  const std::pair<const char*, const char*> cases[] = {
      {"{", "not valid JSON"},
      {"[]", "expected an object"},
      {R"({"Loglevel": "Info"})", "Loglevel: unknown key"},
      {R"({"LogLevel": 4})", "LogLevel: expected one of None, Error, Warning, Info, Debug"},
      {R"({"Endpoints": {"GdprLookup": null}})", "Endpoints.GdprLookup: expected a text"},
      {R"({"packageImportSettings": {"modules": [{"on": true}]}})", "packageImportSettings.modules[0].on"},
      {R"({"Secrets": {"StoreKey": "'; DROP"}})", "Secrets.StoreKey: expected 128 hexadecimal digits"},
  };
  for (const auto& [text, problem] : cases) {
    const auto file = folder.Write("mine.json", text);
    EXPECT_THAT([&] { LoadSettings(file); },
                ThrowsMessage<engine::StartupError>(HasSubstr(std::string("mine.json: ") + problem)));
  }
}

TEST_F(SettingsFileTest, AbsentAssetsAreNoFault) {
  engine::Resources::SetFolder(folder.Path());
  // The folder holds no asset, so the result is empty even though a valid file is given.
  EXPECT_FALSE(LoadSettings(folder.Write("mine.json", "{}")));
  EXPECT_TRUE(LoadProductionPackage().moduleInfos.empty());
}

TEST_F(SettingsFileTest, TheShippedSettingsSwitchOnEveryListedModuleAndContactNobody) {
  const Settings settings = LoadSettings().value();
  const ProductionPackage package = LoadProductionPackage();
  // The table is empty, so what counts as installed here rests on the package and the settings,
  // not on linked bundles.
  const ModuleRegistry registry({}, package, settings.packageImportSettings);
  // Without this check an empty package would let the loop below pass without testing anything.
  ASSERT_FALSE(package.moduleInfos.empty());
  for (const ModuleInfo& module : package.moduleInfos) {
    EXPECT_THAT(registry.InstalledModules().at(module.type),
                testing::Contains(testing::Field(&ModuleInfo::name, module.name)));
  }
  // Searches the raw text, so an address under any key would be found.
  EXPECT_THAT(engine::Resources::ReadText(SettingsFileName), testing::Not(HasSubstr("://")));
  EXPECT_FALSE(settings.isActiveThrenvia);
}

}  // namespace
}  // namespace vantorel::sdk
