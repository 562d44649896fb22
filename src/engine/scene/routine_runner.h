#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/task.h"

namespace vantorel::engine {

class RunningRoutine;

// Refers to a started routine without owning it.
class RoutineHandle {
 public:
  RoutineHandle() = default;

  bool IsRunning() const;
  // The routine is never resumed again. A routine that stops itself goes on to its next wait.
  void Stop() const;

 private:
  friend class RoutineRunner;
  std::weak_ptr<RunningRoutine> _routine;
};

// Resumes the routines of one scene, in the order in which they were started.
class RoutineRunner {
 public:
  // Runs the routine up to its first wait. An exception that escapes it, now or later, is logged.
  RoutineHandle Start(const void* owner, Routine routine);
  void StopAll(const void* owner);

  // Routines that begin to wait between these two calls are left for the next frame.
  void BeginFrame() { ++_frame; }
  void Resume();
  // Frees the routines that have ended or been stopped. Not to be called from a routine.
  void Sweep();

  size_t Count() const;

 private:
  std::vector<std::shared_ptr<RunningRoutine>> _routines;
  int64_t _frame = 0;
};

}  // namespace vantorel::engine
