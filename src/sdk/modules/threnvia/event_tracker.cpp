/*
 * Runs the loop that empties the event cache through the client. The constructor starts it; each
 * pass lists the cached batches on a worker, sends them one after another and records each result
 * on a worker again, so that a file is deleted or rewritten before the next batch goes out. A
 * batch with no result stays on disk for a later pass.
 */
#include "sdk/modules/threnvia/event_tracker.h"

#include <nlohmann/json.hpp>

#include "engine/scene/runtime.h"
#include "engine/scene/waits.h"

namespace vantorel::sdk::threnvia {

using namespace engine;

AmazonEventTracker::AmazonEventTracker(Component& host,
                                       std::shared_ptr<EventCacherManager> eventCacherManager,
                                       std::shared_ptr<Client> client, int senderWaitIntervalMS)
    : EventTrackerBase(std::move(eventCacherManager)),
      _host(host),
      _client(std::move(client)),
      _senderWaitIntervalMS(senderWaitIntervalMS) {
  FlushEvents();
}

AmazonEventTracker::~AmazonEventTracker() { StopTracking(); }

void AmazonEventTracker::FlushEvents() {
  _host.StartRoutine(StartFlushing(_flushing, _eventCacherManager, _client, _senderWaitIntervalMS));
}

// Works on shared copies of the flag, cache and client, which keep those objects alive while the
// routine is suspended. The flag is read only between passes, so clearing it does not cut a pass
// short.
Routine AmazonEventTracker::StartFlushing(std::shared_ptr<std::atomic<bool>> flushing,
                                          std::shared_ptr<EventCacherManager> cache,
                                          std::shared_ptr<Client> client, int intervalMS) {
  while (flushing->load()) {
    co_await RetrieveAndSendEvents(cache, client);
    // The interval runs from the end of a pass, so a slow pass delays the next one and never
    // overlaps it. 1500 gives 1.5 seconds.
    co_await WaitForRealSeconds(intervalMS / 1000.0);
  }
}

Task<void> AmazonEventTracker::RetrieveAndSendEvents(std::shared_ptr<EventCacherManager> cache,
                                                     std::shared_ptr<Client> client) {
  ThrenviaLogs::Debug("Retrieve events", TAG);
  try {
    const Future<std::vector<CachedBatch>> listing = RunOnWorker([cache] { return cache->GetEvents(); });
    const std::vector<CachedBatch> batches = co_await listing;
    for (const CachedBatch& batch : batches) co_await SendAndDeleteFile(cache, client, batch);
  } catch (const std::exception&) {
    ThrenviaLogs::Warning("Error when retrieving events", TAG);
  }
}

Task<void> AmazonEventTracker::SendAndDeleteFile(std::shared_ptr<EventCacherManager> cache,
                                                 std::shared_ptr<Client> client, CachedBatch batch) {
  using Failed = std::optional<std::vector<Json>>;
  if (!batch || batch->Events.empty()) {
    ThrenviaLogs::Info("Sending events failed", TAG);
    // Without a list of events this removes the file, so a file with no readable event is not
    // tried forever.
    cache->OnTrackResult(false, batch, std::nullopt);
    co_return;
  }
  ThrenviaLogs::Debug("Sending events", TAG);
  // None until the client calls back, which it does not do before it is initialised.
  std::optional<std::pair<bool, Failed>> verdict;
  try {
    // Capturing locals by reference works because the send is awaited below, while both are still
    // in scope.
    const Client::BatchCompletion onComplete = [&verdict, &batch](bool success,
                                                                  const std::vector<int>& failed) {
      if (success) return verdict.emplace(true, std::nullopt), void();
      std::vector<Json> events;
      if (failed.empty()) {
        events = batch->Events;
      } else {
        for (const int index : failed) {
          // Indexes outside the batch are ignored: for three events and failures {2, 7}, only
          // event 2 is written back.
          if (index >= 0 && index < static_cast<int>(batch->Events.size()))
            events.push_back(batch->Events[index]);
        }
      }
      verdict.emplace(false, std::move(events));
    };
    co_await client->SendBatchedEvents(batch->Events, onComplete);
  } catch (const std::exception&) {
    ThrenviaLogs::Warning("Error when sending events", TAG);
    // How far the send got is unknown, so the whole batch is kept, and events that did arrive may
    // be sent again.
    verdict.emplace(false, batch->Events);
  }
  // The client was not initialised; the file is left untouched and still listed.
  if (!verdict) co_return;
  // A rewrite encrypts every line and waits for the disk.
  const Future<void> recording = RunOnWorker([cache, batch, verdict = std::move(*verdict)] {
    cache->OnTrackResult(verdict.first, batch, verdict.second);
  });
  co_await recording;
}

}  // namespace vantorel::sdk::threnvia
