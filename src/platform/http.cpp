/*
 * Fetches a web address through libcurl, with one worker thread per request. The constructor
 * starts Transfer::Run, which loads the library, sets up an easy handle, drives it with a multi
 * handle and turns the outcome into a body or an error text. The worker sets `done` last, and from
 * then on leaves the response to the caller. Destroying a request raises `abandoned`, wakes the
 * worker and joins it, so no thread outlives its Transfer.
 */
#include "platform/http.h"

#include <algorithm>
#include <atomic>
#include <optional>
#include <stdexcept>
#include <thread>

#include <curl/curl.h>
#include <fmt/core.h>

#include "platform/shared_library.h"

namespace nine::platform {
namespace {

constexpr long kMostRedirects = 5;
constexpr int kLongestNapMs = 1000;

struct CurlLibrary : SharedLibrary {
  CurlLibrary() : SharedLibrary("libcurl.so.4") {}
  NINE_IMPORT(curl_easy_cleanup);
  NINE_IMPORT(curl_easy_getinfo);
  NINE_IMPORT(curl_easy_init);
  NINE_IMPORT(curl_easy_setopt);
  NINE_IMPORT(curl_easy_strerror);
  NINE_IMPORT(curl_multi_add_handle);
  NINE_IMPORT(curl_multi_cleanup);
  NINE_IMPORT(curl_multi_info_read);
  NINE_IMPORT(curl_multi_init);
  NINE_IMPORT(curl_multi_perform);
  NINE_IMPORT(curl_multi_poll);
  NINE_IMPORT(curl_multi_remove_handle);
  NINE_IMPORT(curl_multi_wakeup);
};

}  // namespace

// The worker owns `response` until it sets `done`.
struct HttpRequest::Transfer {
  ~Transfer();

  void Run(const std::string& address, HttpLimits limits);
  void Configure(CURL* easy, const std::string& address, HttpLimits limits);
  CURLcode Perform(CURL* easy);
  std::string Verdict(CURL* easy, CURLcode result) const;
  static size_t Receive(char* bytes, size_t, size_t count, void* transfer);

  std::optional<CurlLibrary> curl;
  // Unlike a plain transfer, a multi handle can be woken from another thread. The worker makes it.
  std::atomic<CURLM*> multi = nullptr;
  size_t mostBytes = 0;
  HttpResponse response;
  std::atomic<bool> done = false;
  std::atomic<bool> abandoned = false;
  std::thread worker;
};

// A request made by Failed has no thread to end. `abandoned` is raised before `multi` is read: if
// the handle does not exist yet, the worker meets the flag before its first step. The handle is
// freed here, after the join, so that the wakeup cannot reach one that is gone.
HttpRequest::Transfer::~Transfer() {
  if (!worker.joinable()) return;
  abandoned = true;
  if (multi) curl->curl_multi_wakeup(multi);
  worker.join();
  if (multi) curl->curl_multi_cleanup(multi);
}

void HttpRequest::Transfer::Run(const std::string& address, HttpLimits limits) {
  if (curl.emplace().IsLoaded()) {
    CURL* easy = curl->curl_easy_init();
    Configure(easy, address, limits);
    response.error = Verdict(easy, Perform(easy));
    curl->curl_easy_cleanup(easy);
  } else {
    response.error = "libcurl is not installed";
  }
  // A transfer can fail with part of the body already received, so that part is dropped.
  if (!response.Ok()) response.body.clear();
  done = true;
}

// An https address may be redirected only to https. `set` hands each value to a variadic function
// with the type it has, so numbers must be long, as 1L is. The time limit is cut to whole
// milliseconds: 0.0005 seconds would give 0, and is raised to 1.
void HttpRequest::Transfer::Configure(CURL* easy, const std::string& address, HttpLimits limits) {
  mostBytes = limits.bytes;
  const auto set = [&](CURLoption option, auto value) { curl->curl_easy_setopt(easy, option, value); };
  set(CURLOPT_URL, address.c_str());
  set(CURLOPT_PROTOCOLS_STR, "http,https");
  set(CURLOPT_REDIR_PROTOCOLS_STR, address.starts_with("https:") ? "https" : "http,https");
  set(CURLOPT_FOLLOWLOCATION, 1L);
  set(CURLOPT_MAXREDIRS, kMostRedirects);
  set(CURLOPT_ACCEPT_ENCODING, "");
  set(CURLOPT_TIMEOUT_MS, std::max(1L, long(limits.seconds * 1000)));  // 0 means never.
  set(CURLOPT_NOSIGNAL, 1L);
  set(CURLOPT_QUICK_EXIT, 1L);  // Do not wait for a name lookup that hangs.
  set(CURLOPT_WRITEFUNCTION, &Receive);
  set(CURLOPT_WRITEDATA, this);
}

CURLcode HttpRequest::Transfer::Perform(CURL* easy) {
  multi = curl->curl_multi_init();
  curl->curl_multi_add_handle(multi, easy);
  int running = 0;
  while (!abandoned && curl->curl_multi_perform(multi, &running) == CURLM_OK && running > 0) {
    curl->curl_multi_poll(multi, nullptr, 0, kLongestNapMs, nullptr);
  }
  // There is no message if the loop ended before the transfer did, as when it is abandoned;
  // CURLE_FAILED_INIT then stands in. The easy handle has to leave the multi handle before Run
  // cleans it up.
  int queued = 0;
  const CURLMsg* message = curl->curl_multi_info_read(multi, &queued);
  const CURLcode result = message ? message->data.result : CURLE_FAILED_INIT;
  curl->curl_multi_remove_handle(multi, easy);
  return result;
}

// A write error is how Receive's refusal comes back. Whole division sorts the statuses: 204 / 100
// is 2 and passes, 304 / 100 is 3 and does not.
std::string HttpRequest::Transfer::Verdict(CURL* easy, CURLcode result) const {
  if (result == CURLE_WRITE_ERROR) return fmt::format("The answer is larger than {} bytes", mostBytes);
  if (result != CURLE_OK) return curl->curl_easy_strerror(result);
  long status = 0;
  curl->curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
  return status / 100 == 2 ? "" : fmt::format("The server answered with status {}", status);
}

// The unnamed size is 1 in libcurl, so `count` is in bytes. A body may fill the limit exactly:
// with 1048000 of 1048576 bytes held, 576 more fit, but 577 end the transfer.
size_t HttpRequest::Transfer::Receive(char* bytes, size_t, size_t count, void* transfer) {
  Transfer& self = *static_cast<Transfer*>(transfer);
  if (self.response.body.size() + count > self.mostBytes) return CURL_WRITEFUNC_ERROR;
  self.response.body.append(bytes, count);
  return count;
}

HttpRequest::HttpRequest() : transfer(std::make_unique<Transfer>()) {}

// The thread gets its own copy of the address and points at the Transfer on the heap, which stays
// put when the HttpRequest is moved.
HttpRequest::HttpRequest(const std::string& address, HttpLimits limits) : HttpRequest() {
  transfer->worker = std::thread(&Transfer::Run, transfer.get(), address, limits);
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
