#pragma once

#include "sdk/core/text/enum_names.h"

namespace vantorel::sdk {

// Where a vendor's start-up stands.
enum class InitializeStatus { None, InitializeWorking, Initialized, NotInitialized };
VANTOREL_ENUM_NAMES(InitializeStatus, None, InitializeWorking, Initialized, NotInitialized)

// The base of the controllers that start one vendor's SDK for all the adapters that share it.
class CoreControllerBase {
 protected:
  CoreControllerBase() = default;
  ~CoreControllerBase() = default;
};

}  // namespace vantorel::sdk
