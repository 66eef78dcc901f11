#pragma once

#include <string>
#include <thread>

#include <httplib.h>

namespace orvane::server {

// An HTTP server on threads of its own, set up to start and stop at once.
class HttpListener : public httplib::Server {
 public:
  HttpListener();
  ~HttpListener() override;

  // Returns the port that was bound; 0 asks for a free one. Throws std::runtime_error when it cannot listen.
  int Start(const std::string& host, int port);
  // Returns when the requests being served have been answered.
  void Stop();

 private:
  std::thread thread_;
};

}  // namespace orvane::server
