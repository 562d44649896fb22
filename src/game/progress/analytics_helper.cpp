#include "game/progress/analytics_helper.h"

namespace voravelle {

void AnalyticsHelper::LogGenericEvent(const std::string&) {}
void AnalyticsHelper::LogGenericEventWithParams(const std::string&, const std::string&, const Value&) {}
void AnalyticsHelper::LogGenericEventWithParams(const std::string&, const std::string&, const Value&,
                                                const std::string&, const Value&) {}
void AnalyticsHelper::UpdateLevel(int) {}

}  // namespace voravelle
