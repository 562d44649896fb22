// Saves a growing count in the data folder that it is given, and prints each finished one, until it is
// killed.
#include <iostream>

#include "counter_save.h"
#include "desktop/phone/desktop_phone.h"
#include "engine/io/data_folder.h"
#include "engine/io/preferences.h"
#include "engine/scene/runtime.h"
#include "sdk/core/settings/settings.h"
#include "sdk/core/user/start_save_system.h"

using namespace vantorel;

int main(int, char** arguments) {
  const engine::SteppedClock clock;
  const engine::DataFolder folder(arguments[1]);
  const engine::Preferences preferences(arguments[1]);
  desktop::Journal journal;
  const desktop::DesktopPhone phone(journal);
  const sdk::Settings settings;
  const engine::Runtime runtime(clock);
  sdk::StartSaveSystem(settings);

  for (auto& save = sdk::Saved<test::CounterSave>();;) {
    save.Padding = save.PaddingFor(++save.Count);
    sdk::SaveManager::SaveClass<test::CounterSave>();
    std::cout << save.Count << std::endl;
  }
}
