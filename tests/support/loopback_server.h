// A real web server on 127.0.0.1 for as long as it lives. Link `nine_loopback` to use it.
#pragma once

#include <memory>
#include <string>

namespace nine {

class LoopbackServer {
 public:
  LoopbackServer();
  ~LoopbackServer();

  // Each of these gives the address of a new page.
  std::string Serve(std::string body, int status = 200);
  std::string Redirect(std::string target);
  std::string Endless();  // Sends for ever, without announcing a length.
  std::string Hanging();  // Accepts the request and never answers.

  // An address at which nothing listens.
  static std::string Refusing();

 private:
  struct State;
  std::unique_ptr<State> state;
};

}  // namespace nine
