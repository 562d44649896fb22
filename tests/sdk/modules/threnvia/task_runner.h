// Runs one of the client's tasks on a component of the test's scene, and keeps what it gives.
#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "engine/scene/task.h"

namespace vantorel::test {

struct TaskHost : engine::Component {};

template <class T>
engine::Routine Collect(engine::Task<T> task, std::optional<T>* result) {
  *result = co_await task;
}

inline engine::Routine Collect(engine::Task<void> task, bool* done) {
  co_await task;
  *done = true;
}

}  // namespace vantorel::test
