#pragma once

#include <cstddef>
#include <functional>
#include <vector>

namespace vantorel::sdk {

class AnalyticsPlatformBase;

// Keeps the reports for a platform that has not started yet. Main thread only.
class AnalyticsCacher {
 public:
  using Call = std::function<void(AnalyticsPlatformBase&)>;

  // Bounds the memory that a platform which never starts can hold. Later reports are dropped.
  static constexpr size_t MaxRecordCount = 8192;

  // `methodName` is a literal, and `call` owns its arguments.
  void AddMethodToCache(const char* methodName, Call call);
  // In order. A call that throws is logged, and the rest go on.
  void ApplyCachedDataToPlatform(AnalyticsPlatformBase& platform) const;

 private:
  struct CacheData {
    const char* methodName;
    Call call;
  };

  std::vector<CacheData> _cacheDataList;
};

}  // namespace vantorel::sdk
