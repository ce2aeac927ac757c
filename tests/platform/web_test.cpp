/*
 * Runs real HTTP requests against a loopback server and checks results, limits and abandonment; a
 * last test covers which addresses may be opened as links. Requests work in the background, so Get
 * polls until one is done before reading its response. Failures arrive as text in the response's
 * error, with an empty body.
 */
#include <chrono>
#include <thread>

#include <gmock/gmock.h>

#include "platform/http.h"
#include "platform/links.h"
#include "support/loopback_server.h"

namespace nine::platform {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

HttpResponse Get(const std::string& address, HttpLimits limits = {}) {
  const HttpRequest request(address, limits);
  while (!request.Done()) std::this_thread::sleep_for(1ms);
  return request.Response();
}

TEST(Http, FetchesABodyThroughARedirect) {
  LoopbackServer server;
  // The length is given because a plain literal would stop at the zero byte. The limit below
  // equals these 14 bytes, so a body exactly at the limit passes.
  const std::string body("bytes\0and more", 14);
  const HttpResponse response = Get(server.Redirect(server.Serve(body)), {.bytes = body.size()});
  EXPECT_EQ(response.error, "");
  EXPECT_EQ(response.body, body);
}

TEST(Http, BadAnswersFailWithAReasonAndNoBody) {
  LoopbackServer server;
  const struct {
    std::string address;
    const char* reason;
    float seconds = 30;
  } cases[] = {
      {server.Serve("gone", 404), "404"},
      {server.Serve(std::string(101, 'x')), "larger"},
      {server.Endless(), "larger"},
      {server.Hanging(), "Timeout", 0.1f},
      {LoopbackServer::Refusing(), "connect"},
      {"file:///etc/passwd", "protocol"},
      {server.Redirect("file:///etc/passwd"), "protocol"},
  };
  for (const auto& [address, reason, seconds] : cases) {
    const HttpResponse response = Get(address, {.seconds = seconds, .bytes = 100});
    EXPECT_THAT(response.error, HasSubstr(reason)) << address;
    EXPECT_EQ(response.body, "") << address;
  }
}

TEST(Http, AHangingRequestIsAbandonedAtOnce) {
  LoopbackServer server;
  const auto start = std::chrono::steady_clock::now();
  {
    // Leaving the scope destroys a request that could wait 60 seconds; finishing within 5 shows
    // that the destructor does not wait for it.
    const HttpRequest request(server.Hanging(), {.seconds = 60});
    std::this_thread::sleep_for(50ms);
    EXPECT_FALSE(request.Done());
  }
  EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
}

TEST(Links, OnlyWebAndStoreAddressesOpen) {
  struct Willing : LinkOpener {
    // Launching succeeds without starting a program, so a false from Open comes from the check of
    // the address.
    bool Launch(const std::string&) override { return true; }
  } links;
  for (const char* address :
       {"https://example.org/?a=1&b=2", "http://example.org", "appstream://org.example.Game"}) {
    EXPECT_TRUE(links.Open(address)) << address;
  }
  for (const char* address : {"", "https://", "file:///etc/passwd", "/bin/sh", "--help", "https://a\nb"}) {
    EXPECT_FALSE(links.Open(address)) << address;
  }
}

}  // namespace
}  // namespace nine::platform
