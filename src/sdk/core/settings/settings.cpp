/*
 * Builds the backend server list by putting the production server ahead of a copy of the
 * development servers.
 */
#include "sdk/core/settings/settings.h"

namespace vantorel::sdk {

std::vector<VantorelBackendServerConfig> Settings::GetVantorelBackendServerConfigs() const {
  std::vector<VantorelBackendServerConfig> servers = VantorelBackendDevServerConfigs;
  servers.insert(servers.begin(),
                 {"prod", SDKConfigs.VantorelBackendProdUrl, SDKConfigs.VantorelBackendProdApiKey});
  return servers;
}

}  // namespace vantorel::sdk
