#pragma once

#include <gmock/gmock.h>

#include "game/progress/player_data.h"
#include "game/progress/remote_configs.h"
#include "support/engine_test.h"

namespace voravelle {

// Runs without the SDK, which would otherwise be the one to reset the remote values.
class ProgressTest : public vantorel::test::EngineTest {
 protected:
  ProgressTest() { RemoteConfigs::Keys.ResetToDefaults(); }
};

}  // namespace voravelle
