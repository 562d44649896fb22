#pragma once

#include <cstdint>
#include <string>

#include "engine/core/date_time.h"
#include "sdk/core/save/save_definition.h"

namespace vantorel::sdk {

struct ZividiruvAVESave {
  // Takes the values that older versions left in the preferences.
  ZividiruvAVESave();

  // In UTC; the second is the same moment as the decimal number yyMMddHHmm.
  engine::DateTime FirstSessionDateTime;
  int64_t FirstSessionTime;
  // Whether the first session has been recorded.
  bool FirstSessionFlagData;
  std::string LastExperimentID;

  static SaveDefinition Definition();
};

}  // namespace vantorel::sdk
