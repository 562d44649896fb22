// Up to ten A/B tests that the user takes part in, each as a JSON object:
//   {"is_for_new_user": true, "test_id": 12, "test_name": "t", "test_variant": "b"}
#pragma once

#include <string>

#include "sdk/core/remote_config/remote_key.h"

namespace vantorel::sdk {

struct ABRemoteConfigs {
  static inline std::string ABTestConfig1;
  static inline std::string ABTestConfig2;
  static inline std::string ABTestConfig3;
  static inline std::string ABTestConfig4;
  static inline std::string ABTestConfig5;
  static inline std::string ABTestConfig6;
  static inline std::string ABTestConfig7;
  static inline std::string ABTestConfig8;
  static inline std::string ABTestConfig9;
  static inline std::string ABTestConfig10;

  static const RemoteConfigClass Keys;
};

}  // namespace vantorel::sdk
