// The whole SDK with the analytics client installed, its endpoints pointing at local servers and a real
// record stream.
#pragma once

#include <fmt/format.h>

#include "engine/io/data_folder.h"
#include "sdk/core/analytics/analytics_platform_base.h"
#include "sdk/modules/threnvia/threnvia.h"
#include "sdk/modules/threnvia/threnvia_analytics_platform.h"
#include "sdk/modules/threnvia/threnvia_platform.h"
#include "support/analytics/stream_servers.h"
#include "support/sdk/sdk_test.h"

namespace vantorel::test {

class ThrenviaTest : public SdkTest {
 protected:
  ThrenviaTest() {
    InstallModule(sdk::ModuleType::Analytic, "Threnvia")
        .Add<sdk::ThrenviaPlatformBase, sdk::threnvia::ThrenviaPlatform>(
            sdk::threnvia::ThrenviaPlatform::FullName)
        .Add<sdk::AnalyticsPlatformBase, sdk::threnvia::ThrenviaAnalyticsPlatform>(
            sdk::threnvia::ThrenviaAnalyticsPlatform::FullName);
    stream.CreateStream("events");
    servers.ServeConfig(servers.Config());
    MergeSettings(fmt::format(
        R"({{"isActiveThrenvia": true, "Endpoints": {{"AnalyticsConfig": "{}", "RecordStream": "{}", "IdentityPool": "{}"}}}})",
        servers.config.Url("/"), stream.Url(), identity.Url()));
  }

  static sdk::threnvia::Threnvia& Client() { return *sdk::threnvia::Threnvia::Instance(); }

  // What the cache holds now, oldest first. Only while the send loop is not in a pass.
  std::vector<engine::Json> Cached() {
    sdk::threnvia::FileSystemEventCacher reader(engine::DataFolder::Path(),
                                                GetSettings().Secrets.EventCacheHash);
    std::vector<engine::Json> events;
    for (const auto& batch : reader.GetEvents()) std::ranges::copy(batch->Events, std::back_inserter(events));
    return events;
  }

  // Cheaper than Cached(): the files, read or not.
  size_t CachedFileCount() const {
    std::error_code error;
    const auto folder = engine::DataFolder::Path() / sdk::threnvia::Constants::EVENT_CACHE_DIR;
    return std::distance(std::filesystem::directory_iterator(folder, error),
                         std::filesystem::directory_iterator());
  }

  // The events of that name in the stream.
  std::vector<engine::Json> Sent(const std::string& eventName = "") {
    std::vector<engine::Json> events;
    for (engine::Json& event : stream.Records("events")) {
      if (eventName.empty() || event.value("event_name", "") == eventName) events.push_back(std::move(event));
    }
    return events;
  }

  RecordStreamServer stream;
  IdentityPoolServer identity{clock};
  ConfigServers servers;
};

}  // namespace vantorel::test
