/*
 * Runs an HTTP server on its own thread and answers each numbered address with a stored function.
 * The public methods add pages through `State::Add`, and the handler looks them up through
 * `State::Find`, so a mutex guards the list.
 */
#include "support/loopback_server.h"

#include <future>
#include <mutex>
#include <thread>
#include <vector>

#include <httplib.h>

namespace nine {

using httplib::Request;
using httplib::Response;

struct LoopbackServer::State {
  using Page = std::function<void(Response&)>;

  std::string Add(Page page) {
    const std::scoped_lock lock(mutex);
    pages.push_back(std::move(page));
    return "http://127.0.0.1:" + std::to_string(port) + "/" + std::to_string(pages.size() - 1);
  }

  // Returns a copy, so the lock is free while the page runs, even one that hangs.
  Page Find(const Request& request) {
    const std::scoped_lock lock(mutex);
    return pages.at(std::stoi(request.matches[1]));
  }

  httplib::Server server;
  int port = server.bind_to_any_port("127.0.0.1");
  std::mutex mutex;
  std::vector<Page> pages;
  std::promise<void> closing;
  // Shared, because `std::function` needs copyable captures.
  std::shared_future<void> closed = closing.get_future();
  std::thread listener;
};

LoopbackServer::LoopbackServer() : state(std::make_unique<State>()) {
  state->server.Get(R"(/(\d+))",
                    [this](const Request& request, Response& response) { state->Find(request)(response); });
  // The wait below matters: `stop()` has no effect before the server runs.
  state->listener = std::thread([this] { state->server.listen_after_bind(); });
  while (!state->server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
  // Frees hanging pages first, or `join()` would wait for ever.
  state->closing.set_value();
  state->server.stop();
  state->listener.join();
}

std::string LoopbackServer::Serve(std::string body, int status) {
  return state->Add([body = std::move(body), status](Response& response) {
    response.status = status;
    response.set_content(body, "application/octet-stream");
  });
}

std::string LoopbackServer::Redirect(std::string target) {
  return state->Add([target = std::move(target)](Response& response) { response.set_redirect(target); });
}

std::string LoopbackServer::Endless() {
  return state->Add([](Response& response) {
    response.set_chunked_content_provider("application/octet-stream", [](size_t, httplib::DataSink& sink) {
      const std::string chunk(4096, 'x');
      // A failed write returns false and ends the response.
      return sink.write(chunk.data(), chunk.size());
    });
  });
}

std::string LoopbackServer::Hanging() {
  return state->Add([closed = state->closed](Response&) { closed.wait(); });
}

// The temporary server closes on return, leaving its port unused.
std::string LoopbackServer::Refusing() { return LoopbackServer().Serve(""); }

}  // namespace nine
