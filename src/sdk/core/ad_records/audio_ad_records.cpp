/*
 * Builds an audio ad record from an eCPM alone, leaving the other figures at their defaults.
 */
#include "sdk/core/ad_records/audio_ad_records.h"

#include "engine/core/time.h"

namespace vantorel::sdk {

AudioAdInfo AudioAdInfo::WithCpm(float estimatedCpm) {
  return {.EstimatedCpm = estimatedCpm, .ExpiryTime = engine::Time::LocalNow()};
}

}  // namespace vantorel::sdk
