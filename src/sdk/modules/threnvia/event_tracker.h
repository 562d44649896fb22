// What ships the cache to the record stream. The dummy holds events back until the configuration has come;
// the stream tracker then takes every closed cache file as one batch, again and again.
//
// The loop is a routine of the client's component, so it stops with it. Each pass lists and decrypts the
// files, and rewrites them, on a worker, and awaits the network on the main loop: no frame waits for either.
#pragma once

#include <atomic>
#include <memory>

#include "engine/scene/component.h"
#include "engine/scene/task.h"
#include "sdk/modules/threnvia/client.h"
#include "sdk/modules/threnvia/event_cache.h"

namespace vantorel::sdk::threnvia {

class IEventTracker {
 public:
  virtual ~IEventTracker() = default;
  virtual void SetEventCacher(std::shared_ptr<EventCacherManager> eventCacherManager) = 0;
  virtual void StopTracking() = 0;
};

class EventTrackerBase : public IEventTracker {
 public:
  explicit EventTrackerBase(std::shared_ptr<EventCacherManager> eventCacherManager) {
    _eventCacherManager = std::move(eventCacherManager);
  }
  void SetEventCacher(std::shared_ptr<EventCacherManager> eventCacherManager) override {
    _eventCacherManager = std::move(eventCacherManager);
  }

 protected:
  virtual void FlushEvents() = 0;

  std::shared_ptr<EventCacherManager> _eventCacherManager;
};

class DummyEventTracker final : public IEventTracker {
 public:
  void SetEventCacher(std::shared_ptr<EventCacherManager>) override {}
  void StopTracking() override {}
};

class AmazonEventTracker final : public EventTrackerBase {
 public:
  static constexpr int DefaultSenderWaitIntervalMS = 2000;

  // Starts the loop on `host` at once; its first pass begins before this returns.
  AmazonEventTracker(engine::Component& host, std::shared_ptr<EventCacherManager> eventCacherManager,
                     std::shared_ptr<Client> client, int senderWaitIntervalMS = DefaultSenderWaitIntervalMS);
  ~AmazonEventTracker() override;

  // The pass under way finishes, and so does the wait after it; then the loop ends.
  void StopTracking() override { _flushing->store(false); }

 protected:
  void FlushEvents() override;

 private:
  // These outlive the tracker, for the loop's last wait.
  static engine::Routine StartFlushing(std::shared_ptr<std::atomic<bool>> flushing,
                                       std::shared_ptr<EventCacherManager> cache,
                                       std::shared_ptr<Client> client, int intervalMS);
  static engine::Task<void> RetrieveAndSendEvents(std::shared_ptr<EventCacherManager> cache,
                                                  std::shared_ptr<Client> client);
  static engine::Task<void> SendAndDeleteFile(std::shared_ptr<EventCacherManager> cache,
                                              std::shared_ptr<Client> client, CachedBatch batch);

  static constexpr const char* TAG = "AmazonEventTracker";
  engine::Component& _host;
  std::shared_ptr<Client> _client;
  int _senderWaitIntervalMS;
  std::shared_ptr<std::atomic<bool>> _flushing = std::make_shared<std::atomic<bool>>(true);
};

class EventTrackerManager {
 public:
  explicit EventTrackerManager(std::shared_ptr<IEventTracker> eventTracker)
      : _eventTracker(std::move(eventTracker)) {}

  // Stops the tracker that it held.
  void SetTracker(std::shared_ptr<IEventTracker> eventTracker) {
    if (_eventTracker) _eventTracker->StopTracking();
    _eventTracker = std::move(eventTracker);
  }
  void StopTracking() {
    if (_eventTracker) _eventTracker->StopTracking();
  }

 private:
  std::shared_ptr<IEventTracker> _eventTracker;
};

}  // namespace vantorel::sdk::threnvia
