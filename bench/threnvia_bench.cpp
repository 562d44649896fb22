// EventToCache: one event from Threnvia::SendEvent to its encrypted line at the end of the cache file, with
// the common part and the user's records. EventFloor: the bare encryption and append of the same line, which
// no client can do without.
#include <filesystem>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "desktop/journal.h"
#include "desktop/phone/desktop_phone.h"
#include "engine/io/data_folder.h"
#include "engine/io/preferences.h"
#include "engine/scene/runtime.h"
#include "sdk/core/security/security_utils.h"
#include "sdk/core/settings/settings.h"
#include "sdk/modules/threnvia/threnvia.h"
#include "support/temp_folder.h"

namespace voravelle {
namespace {

using namespace vantorel::engine;
using namespace vantorel::sdk;
using namespace vantorel::sdk::threnvia;

// A client that caches and never sends: it has no endpoints.
class CachingClient {
 public:
  CachingClient() {
    _runtime.Game().CreateObject("Threnvia").AddComponent<Threnvia>(ThrenviaSettings::From(_settings));
    _runtime.Step();
    Threnvia::SetUserData(std::make_shared<HyperCasualUserData>(12),
                          std::make_shared<HyperCasualLiteUserData>(12));
  }

  Threnvia& Client() { return *Threnvia::Instance(); }

 private:
  vantorel::test::TempFolder _folder;
  DataFolder _data{_folder.Path()};
  Preferences _preferences{_folder.Path()};
  vantorel::desktop::Journal _journal;
  vantorel::desktop::DesktopPhone _phone{_journal};
  Settings _settings;
  SteppedClock _clock;
  Runtime _runtime{_clock};
};

const ClickData Click("main_menu", "play_button");

void EventToCache(benchmark::State& state) {
  CachingClient client;
  int count = 0;
  for (auto _ : state) {
    Threnvia::SendEvent(Click);
    // Keeps the folder from growing without end; a file holds eleven events either way.
    if (++count % 1000 == 0) {
      state.PauseTiming();
      client.Client().Cache().GetEvents();
      for (const auto& file : client.Client().Cache().CachedFiles()) std::filesystem::remove(file);
      state.ResumeTiming();
    }
  }
}
BENCHMARK(EventToCache);

void EventFloor(benchmark::State& state) {
  CachingClient client;
  FileSystemEventCacher& cache = client.Client().Cache();
  // The very event that the client writes.
  Threnvia::SendEvent(Click);
  const std::string text = DumpJson(cache.GetEvents().back()->Events.back());
  const std::string hash = Secrets().EventCacheHash;
  const std::filesystem::path file = cache.RootDir() / "floor.dat";
  int count = 0;
  for (auto _ : state) {
    IOUtils::AppendStringToFile(file, SecurityUtils::Encrypt(text, hash) + "\n");
    if (++count % 11 == 0) std::filesystem::remove(file);
  }
}
BENCHMARK(EventFloor);

}  // namespace
}  // namespace voravelle
