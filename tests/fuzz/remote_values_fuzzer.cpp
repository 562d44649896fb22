// Remote values as a remote-configuration service sends them: text offered to every key of the SDK and of
// the game, of which only the lists take it, and to the game's two lists that come as plain text. A value
// that does not parse is turned away with std::invalid_argument or an empty result; nothing else may happen.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "game/progress/price_lists.h"
#include "game/progress/remote_configs.h"
#include "sdk/core/remote_config/remote_config_platform_base.h"
#include "sdk/core/remote_config/zividiruv_ave_remote_configs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace vantorel;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  voravelle::ParseSkinPriceList(text);
  voravelle::ParseOfferList(text);
  for (const sdk::RemoteConfigClass* keys :
       {&sdk::ZividiruvAVERemoteConfigs::Keys, &voravelle::RemoteConfigs::Keys}) {
    for (const sdk::RemoteKey& key : keys->All()) {
      try {
        (void)key.Set(sdk::RemoteConfigPlatformBase::ParseArrayData(text, key));
      } catch (const std::invalid_argument&) {
      }
      key.Reset();
    }
  }
  return 0;
}
