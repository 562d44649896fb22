#include "engine/ui/system_services.h"

#include "engine/scene/runtime.h"

namespace vantorel::engine {
namespace {

// Kept by the runtime, so that each launch starts clean.
struct Slot final : SceneService {
  std::unique_ptr<SystemServices> services = std::make_unique<InMemorySystemServices>();
};

Slot& CurrentSlot() { return Runtime::Current().SystemLayer().Service<Slot>(); }

}  // namespace

SystemServices& SystemServices::Current() { return *CurrentSlot().services; }

void SystemServices::Install(std::unique_ptr<SystemServices> services) {
  CurrentSlot().services = std::move(services);
}

}  // namespace vantorel::engine
