#pragma once

#include "sdk/core/save/save_definition.h"

namespace vantorel::test {

// Large enough to span pages, so that half a save would show.
struct CounterSave {
  static std::string PaddingFor(int count) { return std::string(3000, static_cast<char>('a' + count % 26)); }

  int Count = 0;
  std::string Padding;

  static sdk::SaveDefinition Definition() {
    return {"Test.CounterSave",
            sdk::SaveFieldType::Local,
            {{"Count", &CounterSave::Count}, {"Padding", &CounterSave::Padding}}};
  }
};

}  // namespace vantorel::test
