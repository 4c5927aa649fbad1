#pragma once
// A plain HTTP or HTTPS GET on a worker thread, for routines that wait for it on the main
// loop without blocking it. The answer is capped in size and in time: a longer or slower one
// fails instead of filling memory or holding the worker.
#include <atomic>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <thread>

namespace httplib {
class Client;
}

// An http or https address split the way the HTTP client takes it.
struct HttpUrl {
  std::string origin;  // scheme, host and port: "http://127.0.0.1:8080"
  std::string target;  // path and query, "/" at least
};
// Nothing for any other scheme, a missing host or control characters.
std::optional<HttpUrl> ParseHttpUrl(const std::string& url);

class HttpGet {
 public:
  struct Result {
    bool ok = false;  // a 2xx answer within the limits
    int status = 0;   // the HTTP status, 0 when none came
    std::string body;
    std::string error;  // why it failed, for the log
  };

  // Starts at once. An address that is not http or https fails without a request.
  HttpGet(std::string url, size_t maxBytes);
  // Cancels a request still under way and waits for the worker to notice.
  ~HttpGet();
  HttpGet(const HttpGet&) = delete;
  HttpGet& operator=(const HttpGet&) = delete;

  bool isDone() const { return done_.load(std::memory_order_acquire); }
  // Only meaningful once isDone().
  const Result& result() const { return result_; }
  const std::string& url() const { return url_; }

  // Longest a request may take from connecting to the last byte.
  static constexpr int kTimeLimitSeconds = 15;

 private:
  void Run(std::string target);

  std::string url_;
  size_t maxBytes_;
  Result result_;
  std::atomic<bool> done_{false};
  std::atomic<bool> cancelled_{false};
  std::unique_ptr<httplib::Client> client_;  // made here, used by the worker, stopped from here
  std::thread worker_;
};
