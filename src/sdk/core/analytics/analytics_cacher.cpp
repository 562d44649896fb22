/*
 * Stores analytics calls as closures and replays them on a platform that is ready for them. The
 * replay leaves the list as it is, so a second one would send the same reports again, and the
 * owner should drop the cacher afterwards.
 */
#include "sdk/core/analytics/analytics_cacher.h"

#include "sdk/core/analytics/analytics_platform_base.h"

namespace vantorel::sdk {

void AnalyticsCacher::AddMethodToCache(const char* methodName, Call call) {
  // A full list refuses the newest report and keeps the oldest 8192.
  if (_cacheDataList.size() >= MaxRecordCount) {
    SDKLog::Info("Max record count reached at {}, discarding analytic event for method : {}",
                 _cacheDataList.size(), methodName);
    return;
  }
  _cacheDataList.push_back({methodName, std::move(call)});
}

void AnalyticsCacher::ApplyCachedDataToPlatform(AnalyticsPlatformBase& platform) const {
  SDKLog::Info("Applying cached data to analytics platform : {} with {} records.", platform.PlatformID(),
               _cacheDataList.size());
  for (const CacheData& data : _cacheDataList) {
    try {
      data.call(platform);
    } catch (const std::exception& error) {
      SDKLog::Error("platform:{} - method:{} -> {}", platform.PlatformID(), data.methodName, error.what());
    }
  }
}

}  // namespace vantorel::sdk
