/*
 * Forwards events and the player's level to the SDK's analytics manager. The manager is looked up
 * anew for each call and skipped when null. Both overloads with parameters build a list and share
 * one sending function.
 */
#include "game/progress/analytics_helper.h"

#include "sdk/core/analytics/analytics_manager.h"
#include "sdk/core/zividiruv_ave.h"

namespace voravelle {

using sdk::ZividiruvAVE;

namespace {

// Converts whichever alternative the variant holds. A type added to Value must therefore also be
// convertible to AnalyticsValue, or this will not compile.
sdk::AnalyticsParam Param(const std::string& name, const AnalyticsHelper::Value& value) {
  return {name, std::visit([](const auto& held) { return sdk::AnalyticsValue(held); }, value)};
}

void LogWithParams(const std::string& eventName, const sdk::AnalyticsParams& params) {
  if (auto* analytics = ZividiruvAVE::Analytics()) analytics->LogGenericEventWithParams(eventName, params);
}

}  // namespace

void AnalyticsHelper::LogGenericEvent(const std::string& eventName) {
  if (auto* analytics = ZividiruvAVE::Analytics()) analytics->LogGenericEvent(eventName);
}

void AnalyticsHelper::LogGenericEventWithParams(const std::string& eventName, const std::string& paramName,
                                                const Value& paramValue) {
  LogWithParams(eventName, {Param(paramName, paramValue)});
}

void AnalyticsHelper::LogGenericEventWithParams(const std::string& eventName, const std::string& param1Name,
                                                const Value& param1Value, const std::string& param2Name,
                                                const Value& param2Value) {
  // The braces build a list of two parameters, in the order in which the caller named them.
  LogWithParams(eventName, {Param(param1Name, param1Value), Param(param2Name, param2Value)});
}

// PlayerData calls this on each level save, with the level as it was stored after clamping.
void AnalyticsHelper::UpdateLevel(int level) {
  if (auto* analytics = ZividiruvAVE::Analytics()) analytics->UpdateLevel(level);
}

}  // namespace voravelle
