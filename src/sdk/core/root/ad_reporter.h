// Turns the ad manager's events into analytics and attribution calls. While ads run on the dummy, only the
// requests to show and the counts are reported. Main thread only.
#pragma once

#include "engine/core/handle.h"
#include "sdk/core/ad_records/ad_records.h"

namespace vantorel::sdk {

class AdManager;
class AnalyticsManager;
class AppTrackingManager;
struct FullScreenAdEvents;

class AdReporter : public engine::Tracked {
 public:
  AdReporter(AdManager& ads, AnalyticsManager& analytics, AppTrackingManager& tracking);

  // The totals that are worth an event: the first, then ever more rarely.
  static bool CanSendVideoCount(int count);
  static bool CanSendBannerCount(int count);

  // A player who keeps tapping a rewarded button counts once in five seconds of game time.
  bool CanTrackRewardedMissedOpportunity() const;

 private:
  struct FormatCalls;

  void ReportShowsAndCounts();
  void ReportBanner();
  void ReportFullScreen(FullScreenAdEvents& events, const FormatCalls& calls);
  void TrackMissedOpportunity(const FormatCalls& calls);
  void TrackRevenue(const std::string& platformId, const AdInfo& info);

  AdManager& _ads;
  AnalyticsManager& _analytics;
  AppTrackingManager& _tracking;
  double _lastRewardedMissedOpportunityTime = -999;
};

}  // namespace vantorel::sdk
