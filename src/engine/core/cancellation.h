// A request to stop, which any thread may make and any thread may poll.
#pragma once

#include <atomic>
#include <memory>

namespace vantorel::engine {

class CancellationToken {
 public:
  // A token that is never cancelled.
  CancellationToken() = default;

  bool IsCancelled() const { return _flag && *_flag; }

 private:
  friend class CancellationSource;
  explicit CancellationToken(std::shared_ptr<const std::atomic<bool>> flag) : _flag(std::move(flag)) {}

  std::shared_ptr<const std::atomic<bool>> _flag;
};

// Copies share one flag.
class CancellationSource {
 public:
  void Cancel() const { *_flag = true; }
  bool IsCancelled() const { return *_flag; }
  CancellationToken Token() const { return CancellationToken(_flag); }

 private:
  std::shared_ptr<std::atomic<bool>> _flag = std::make_shared<std::atomic<bool>>(false);
};

}  // namespace vantorel::engine
