// Web requests that never stall a frame: each runs on a thread of its own and is polled for its answer.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

namespace nine::platform {

struct HttpLimits {
  float seconds = 10;      // For the whole exchange.
  size_t bytes = 1 << 20;  // Of the body, once unpacked.
};

struct HttpResponse {
  std::string body;
  std::string error;  // Empty after a complete 2xx answer. It never quotes the address, so it may be logged.

  bool Ok() const { return error.empty(); }
};

// One GET of an http or https address; any other address fails. Dropping the request abandons it at once.
//
//   HttpRequest request(address);
//   co_await Until([&] { return request.Done(); });
class HttpRequest {
 public:
  explicit HttpRequest(const std::string& address, HttpLimits limits = {});
  ~HttpRequest();
  HttpRequest(HttpRequest&&) noexcept;
  HttpRequest& operator=(HttpRequest&&) noexcept;

  // A request that has already failed, for when the network must not be touched.
  static HttpRequest Failed(std::string why);

  bool Done() const;
  // Only once Done.
  const HttpResponse& Response() const;

 private:
  struct Transfer;
  HttpRequest();

  std::unique_ptr<Transfer> transfer;
};

}  // namespace nine::platform
