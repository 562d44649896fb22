/*
 * Serves HTTP on a background thread, records what arrives and answers with what the current
 * handler returns. One mutex guards the handler, the recorded requests and the stop flag, and
 * requests are taken one at a time under it, except while one is held or hangs. Shutdown has an
 * order: hanging requests are woken first, then the server stops, then the thread is joined.
 */
#include "support/http/loopback_server.h"

#include <condition_variable>
#include <mutex>
#include <thread>

#include <httplib.h>

#include "engine/core/strings.h"

namespace vantorel::test {

struct LoopbackServer::State {
  void Serve(const httplib::Request& incoming, httplib::Response& outgoing) {
    Request request{incoming.method, incoming.path, incoming.target, {}, incoming.body};
    // When a header is repeated, the value met last replaces the earlier ones.
    for (const auto& [name, value] : incoming.headers) request.headers[engine::ToLower(name)] = value;

    std::unique_lock lock(mutex);
    requests.push_back(request);
    // The lock is held during this call, so a handler must not call SetHandler, SetReply or
    // Requests on its own server.
    const Reply reply = handler ? handler(request) : Reply{};
    if (reply.hold) {
      // The request is already recorded here, so a test can see it in Requests() while it is held
      // back.
      lock.unlock();
      reply.hold();
      lock.lock();
    }
    // Waiting gives up the mutex, so other requests go on being served. The condition also covers
    // a stop that came before the wait began.
    if (reply.fault == Reply::Fault::Hang) stopped.wait(lock, [this] { return stopping; });

    outgoing.status = reply.status;
    for (const auto& [name, value] : reply.headers) outgoing.set_header(name, value);
    // The library would otherwise wait for each idle connection to time out before it stops.
    outgoing.set_header("Connection", "close");
    if (reply.fault == Reply::Fault::Drop) {
      // The length promises 100 bytes, but one is written before the provider gives up, so the
      // client sees a body that breaks off.
      outgoing.set_content_provider(100, "application/json", [](size_t, size_t, httplib::DataSink& sink) {
        sink.write("{", 1);
        return false;
      });
    } else {
      outgoing.set_content(reply.body, "application/json");
    }
  }

  mutable std::mutex mutex;
  std::condition_variable stopped;
  bool stopping = false;
  Handler handler;
  std::vector<Request> requests;
  httplib::Server server;
  int port = 0;
  std::thread thread;
};

LoopbackServer::LoopbackServer(Handler handler) : _state(std::make_unique<State>()) {
  State& state = *_state;
  state.handler = std::move(handler);
  const auto serve = [&state](const httplib::Request& in, httplib::Response& out) { state.Serve(in, out); };
  state.server.Get(".*", serve).Post(".*", serve).Put(".*", serve).Delete(".*", serve);
  state.server.set_keep_alive_max_count(1).set_tcp_nodelay(true);
  // The default lets a second server share the port, and tests run side by side.
  state.server.set_socket_options([](auto) {});
  // Binding comes before the thread starts, so the port is known and a failure is thrown here, in
  // the test.
  state.port = state.server.bind_to_any_port("127.0.0.1");
  if (state.port < 0) throw std::runtime_error("Cannot listen on 127.0.0.1.");
  state.thread = std::thread([&state] { state.server.listen_after_bind(); });
  while (!state.server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
  {
    // Setting the flag under the lock keeps a request from checking it, missing the notification
    // and then waiting for ever.
    const std::lock_guard lock(_state->mutex);
    _state->stopping = true;
  }
  _state->stopped.notify_all();
  _state->server.stop();
  _state->thread.join();
}

void LoopbackServer::SetHandler(Handler handler) {
  const std::lock_guard lock(_state->mutex);
  _state->handler = std::move(handler);
}

void LoopbackServer::SetReply(Reply reply) {
  SetHandler([reply = std::move(reply)](const Request&) { return reply; });
}

std::string LoopbackServer::Url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(_state->port) + path;
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
  const std::lock_guard lock(_state->mutex);
  return _state->requests;
}

}  // namespace vantorel::test
