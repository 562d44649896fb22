#pragma once

namespace vantorel::sdk {

// The base of the controllers that start one vendor's SDK for all the adapters that share it.
class CoreControllerBase {
 protected:
  CoreControllerBase() = default;
  ~CoreControllerBase() = default;
};

}  // namespace vantorel::sdk
