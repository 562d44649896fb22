// The modules that are linked into the program, the platform classes that each supplies, and the checks of
// its set-up that it carries. The app fills the table in; the order of the entries is the order in which
// platforms are found and checks are run.
//
//   table.Bundle("com.vantorel.gameanalytics")
//       .Add<AnalyticsPlatformBase, GameAnalyticsPlatform>("Vantorel.GameAnalytics.GameAnalyticsPlatform",
//       port)
//       .AddCheck<GameAnalyticsIntegrationCheck>("Vantorel.GameAnalytics.GameAnalyticsIntegrationCheck",
//       port);
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace vantorel::sdk {

class IIntegrationCheck;
class ServicePlatform;
struct SdkContext;

struct PlatformClass {
  using Factory = std::function<std::unique_ptr<ServicePlatform>(SdkContext&)>;

  // As it is logged.
  std::string fullName;
  // The platform base class that it implements.
  std::type_index base;
  Factory create;
};

struct IntegrationCheckClass {
  // As it is printed with its findings.
  std::string fullName;
  std::shared_ptr<const IIntegrationCheck> check;
};

struct ModuleBundle {
  // A class that is constructed from the context and then `ports`, which must outlive the SDK.
  template <class Base, std::derived_from<Base> Platform, class... Ports>
  ModuleBundle& Add(std::string fullName, Ports&... ports) {
    return AddFactory<Base>(std::move(fullName), [&ports...](SdkContext& context) {
      return std::make_unique<Platform>(context, ports...);
    });
  }

  template <class Base>
  ModuleBundle& AddFactory(std::string fullName, std::function<std::unique_ptr<Base>(SdkContext&)> create) {
    classes.push_back({std::move(fullName), typeid(Base), std::move(create)});
    return *this;
  }

  // Made at once from `ports`, which must outlive the table.
  template <class Check, class... Ports>
  ModuleBundle& AddCheck(std::string fullName, Ports&... ports) {
    checks.push_back({std::move(fullName), std::make_shared<const Check>(ports...)});
    return *this;
  }

  // What the module list and the settings call `packageBundle`.
  std::string name;
  std::vector<PlatformClass> classes;
  std::vector<IntegrationCheckClass> checks;
};

class ModuleTable {
 public:
  // The bundle of that name, added when it is new.
  ModuleBundle& Bundle(std::string_view name);
  const ModuleBundle* Find(std::string_view name) const;
  const std::deque<ModuleBundle>& Bundles() const { return _bundles; }

 private:
  std::deque<ModuleBundle> _bundles;
};

}  // namespace vantorel::sdk
