/*
 * Creates the client's component when the settings ask for it and forwards the operations to its
 * static methods.
 */
#include "sdk/modules/threnvia/threnvia_platform.h"

#include <nlohmann/json.hpp>

#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "sdk/modules/threnvia/threnvia.h"

namespace vantorel::sdk::threnvia {

ThrenviaPlatform::ThrenviaPlatform(SdkContext& context) : ThrenviaPlatformBase(context) {
  // The instance check keeps a second platform from adding a second component.
  if (GetSettings().isActiveThrenvia && !Threnvia::Instance()) {
    MonoHandler()
        .GetScene()
        .CreateObject("Threnvia")
        .AddComponent<Threnvia>(ThrenviaSettings::From(GetSettings()));
  }
}

void ThrenviaPlatform::Initialize(UnifiedConsentStatus) {
  SetInitialized(true);
  SDKLog::Info({"Threnvia initializing.", "Initialize"});
}

#define VANTOREL_THRENVIA_FORWARD(result, name, parameters, arguments) \
  result ThrenviaPlatform::name parameters { Threnvia::name arguments; }
// The same list generates the declarations in the header, so an operation added to it also needs a
// matching Threnvia method.
VANTOREL_THRENVIA_OPERATIONS(VANTOREL_THRENVIA_FORWARD)
#undef VANTOREL_THRENVIA_FORWARD

}  // namespace vantorel::sdk::threnvia
