// The three ways in which a manager gets its platform. Each falls back to the manager's dummy, which is
// constructed from the context alone, so a manager never has to test for a missing platform.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "sdk/core/common/platform_base.h"
#include "sdk/core/log/sdk_log.h"

namespace vantorel::sdk {

template <class Base, class Dummy>
std::unique_ptr<Base> CreatePlatformOrDummy(SdkContext& context, const PlatformClass* found) {
  if (!found) return std::make_unique<Dummy>(context);
  return std::unique_ptr<Base>(static_cast<Base*>(found->create(context).release()));
}

// From the first module of that kind whose name contains `nameFilter`.
template <class Base, class Dummy>
std::unique_ptr<Base> CreateSinglePlatform(SdkContext& context, ModuleType kind,
                                           std::string_view nameFilter = {}) {
  return CreatePlatformOrDummy<Base, Dummy>(
      context, context.modules.GetModuleClassType(typeid(Base), kind, nameFilter));
}

// From any module that is linked in, whatever the settings say.
template <class Base, class Dummy>
std::unique_ptr<Base> CreatePlatformFromBase(SdkContext& context) {
  return CreatePlatformOrDummy<Base, Dummy>(context,
                                            context.modules.GetModuleClassTypeFromBase(typeid(Base)));
}

// All of them once the kind is switched on, or else the dummy alone. The two names are for the log, such as
// "audio ad" and "AudioAdManager"; without a manager's name the fallback is silent.
template <class Base, class Dummy>
std::vector<std::unique_ptr<Base>> CreatePlatformList(SdkContext& context, ModuleType kind,
                                                      std::string_view serviceName,
                                                      std::string_view managerName = {}) {
  std::vector<std::unique_ptr<Base>> platforms;
  for (const PlatformClass* found : context.modules.GetModuleClassTypes(typeid(Base), kind)) {
    SDKLog::Info({"Creating {} platform with name {}.", "CreatePlatformList"}, serviceName, found->fullName);
    platforms.push_back(CreatePlatformOrDummy<Base, Dummy>(context, found));
  }
  if (!platforms.empty()) return platforms;

  if (!managerName.empty()) {
    SDKLog::Info(
        {"Forcing {} to use Dummy platform, since there is no platform available.", "CreatePlatformList"},
        managerName);
  }
  platforms.push_back(std::make_unique<Dummy>(context));
  return platforms;
}

template <class Dummy>
bool IsDummyPlatform(const ServicePlatform& platform) {
  return typeid(platform) == typeid(Dummy);
}

}  // namespace vantorel::sdk
