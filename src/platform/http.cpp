#include "platform/http.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <thread>

#include <curl/curl.h>
#include <fmt/core.h>

namespace nine::platform {
namespace {

constexpr long kMostRedirects = 5;
constexpr int kLongestNapMs = 1000;

}  // namespace

// The worker owns `response` until it sets `done`.
struct HttpRequest::Transfer {
  ~Transfer();

  void Start(const std::string& address, HttpLimits limits);
  void Run();
  std::string Verdict(CURLcode result) const;
  static size_t Receive(char* bytes, size_t, size_t count, void* transfer);

  CURL* easy = nullptr;
  CURLM* multi = nullptr;  // Unlike a plain transfer, a multi handle can be woken from another thread.
  size_t mostBytes = 0;
  HttpResponse response;
  std::atomic<bool> done = false;
  std::atomic<bool> abandoned = false;
  std::thread worker;
};

HttpRequest::Transfer::~Transfer() {
  if (!worker.joinable()) return;
  abandoned = true;
  curl_multi_wakeup(multi);
  worker.join();
  curl_multi_remove_handle(multi, easy);
  curl_easy_cleanup(easy);
  curl_multi_cleanup(multi);
}

void HttpRequest::Transfer::Start(const std::string& address, HttpLimits limits) {
  mostBytes = limits.bytes;
  easy = curl_easy_init();
  multi = curl_multi_init();
  curl_easy_setopt(easy, CURLOPT_URL, address.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, address.starts_with("https:") ? "https" : "http,https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMostRedirects);
  curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, std::max(1L, long(limits.seconds * 1000)));  // 0 means never.
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);  // Do not wait for a name lookup that hangs.
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Receive);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
  curl_multi_add_handle(multi, easy);
  worker = std::thread(&Transfer::Run, this);
}

void HttpRequest::Transfer::Run() {
  int running = 0;
  while (!abandoned && curl_multi_perform(multi, &running) == CURLM_OK && running > 0) {
    curl_multi_poll(multi, nullptr, 0, kLongestNapMs, nullptr);
  }
  int queued = 0;
  const CURLMsg* message = curl_multi_info_read(multi, &queued);
  response.error = Verdict(message ? message->data.result : CURLE_FAILED_INIT);
  if (!response.Ok()) response.body.clear();
  done = true;
}

std::string HttpRequest::Transfer::Verdict(CURLcode result) const {
  if (result == CURLE_WRITE_ERROR) return fmt::format("The answer is larger than {} bytes", mostBytes);
  if (result != CURLE_OK) return curl_easy_strerror(result);
  long status = 0;
  curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
  return status / 100 == 2 ? "" : fmt::format("The server answered with status {}", status);
}

size_t HttpRequest::Transfer::Receive(char* bytes, size_t, size_t count, void* transfer) {
  Transfer& self = *static_cast<Transfer*>(transfer);
  if (self.response.body.size() + count > self.mostBytes) return CURL_WRITEFUNC_ERROR;
  self.response.body.append(bytes, count);
  return count;
}

HttpRequest::HttpRequest() : transfer(std::make_unique<Transfer>()) {}

HttpRequest::HttpRequest(const std::string& address, HttpLimits limits) : HttpRequest() {
  transfer->Start(address, limits);
}

HttpRequest::~HttpRequest() = default;
HttpRequest::HttpRequest(HttpRequest&&) noexcept = default;
HttpRequest& HttpRequest::operator=(HttpRequest&&) noexcept = default;

HttpRequest HttpRequest::Failed(std::string why) {
  HttpRequest request;
  request.transfer->response.error = std::move(why);
  request.transfer->done = true;
  return request;
}

bool HttpRequest::Done() const { return transfer->done; }

const HttpResponse& HttpRequest::Response() const {
  if (!Done()) throw std::logic_error("A web response was read before its request was done");
  return transfer->response;
}

}  // namespace nine::platform
