/*
 * Splits an address into the origin and target the HTTP client takes, then fetches it on a thread
 * of its own. The constructor parses the address and starts the worker, Run makes the transfer,
 * and the destructor cancels and joins. The two threads meet at done_: the result is written
 * before the flag is stored with release order, so a reader that sees isDone() also sees the
 * finished result.
 */
#include "platform/ads/HttpGet.h"

#include <httplib.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>

std::optional<HttpUrl> ParseHttpUrl(const std::string& url) {
  // The cast keeps bytes from 0x80 up, negative where char is signed, from counting as control
  // characters.
  if (std::any_of(url.begin(), url.end(), [](char c) { return static_cast<unsigned char>(c) <= 0x20; }))
    return std::nullopt;
  const size_t schemeEnd = url.find("://");
  if (schemeEnd == std::string::npos) return std::nullopt;
  std::string scheme = url.substr(0, schemeEnd);
  std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (scheme != "http" && scheme != "https") return std::nullopt;
  const size_t hostBegin = schemeEnd + 3;
  const size_t hostEnd = url.find_first_of("/?#", hostBegin);
  std::string authority = url.substr(hostBegin, hostEnd == std::string::npos ? std::string::npos : hostEnd - hostBegin);
  // Credentials in the address are not sent anywhere.
  if (authority.empty() || authority.find('@') != std::string::npos || authority.front() == ':') return std::nullopt;
  HttpUrl out;
  out.origin = scheme + "://" + authority;
  out.target = hostEnd == std::string::npos ? "/" : url.substr(hostEnd);
  if (out.target.front() != '/') out.target.insert(out.target.begin(), '/');
  if (const size_t hash = out.target.find('#'); hash != std::string::npos) out.target.erase(hash);
  return out;
}

HttpGet::HttpGet(std::string url, size_t maxBytes) : url_(std::move(url)), maxBytes_(maxBytes) {
  std::optional<HttpUrl> target = ParseHttpUrl(url_);
  if (!target) {
    result_.error = "not an http or https address: '" + url_ + "'";
    // No worker runs on this path, so the constructor itself has to publish the result, or a
    // caller polling isDone() would wait forever.
    done_.store(true, std::memory_order_release);
    return;
  }
  client_ = std::make_unique<httplib::Client>(target->origin);
  client_->set_connection_timeout(5);
  client_->set_read_timeout(5);
  client_->set_write_timeout(5);
  client_->set_follow_location(true);
  // Started last, because Run uses the client and its settings without a lock.
  worker_ = std::thread([this, path = std::move(target->target)]() mutable { Run(std::move(path)); });
}

HttpGet::~HttpGet() {
  // The flag goes up before stop(), so a callback still to come refuses. The join must finish
  // before the members are destroyed, since the worker reaches them through `this`.
  cancelled_.store(true);
  if (client_) client_->stop();
  if (worker_.joinable()) worker_.join();
}

void HttpGet::Run(std::string target) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point deadline = Clock::now() + std::chrono::seconds(kTimeLimitSeconds);
  Result r;
  const std::string tooLong = "the answer is longer than " + std::to_string(maxBytes_) + " bytes";
  std::string refusal;  // set by the callbacks when they stop the transfer
  // Returning false makes the client abort; the reason is kept here because the client would
  // report only a cancelled transfer.
  auto refuse = [&](std::string why) {
    refusal = std::move(why);
    return false;
  };
  try {
    httplib::Result res = client_->Get(
        target,
        [&](const httplib::Response& response) {
          if (cancelled_.load()) return refuse("cancelled");
          r.status = response.status;
          // A declared length over the cap is refused before any of the body is read.
          if (response.has_header("Content-Length")) {
            const std::string declared = response.get_header_value("Content-Length");
            unsigned long long length = 0;
            const auto [end, ec] = std::from_chars(declared.data(), declared.data() + declared.size(), length);
            // The whole value must be digits: "12abc" leaves a rest and is refused, and so is an
            // empty value.
            if (ec != std::errc() || end != declared.data() + declared.size())
              return refuse("a malformed Content-Length '" + declared + "'");
            if (length > maxBytes_) return refuse(tooLong);
          }
          return true;
        },
        [&](const char* data, size_t length) {
          if (cancelled_.load()) return refuse("cancelled");
          if (Clock::now() > deadline)
            return refuse("the answer took longer than " + std::to_string(kTimeLimitSeconds) + " s");
          // Counted again as bytes arrive, since an answer may declare no length: with a cap of
          // 1000 and 900 held, a piece of 101 is refused.
          if (r.body.size() + length > maxBytes_) return refuse(tooLong);
          r.body.append(data, length);
          return true;
        });
    if (!refusal.empty())
      r.error = refusal;
    else if (!res)
      r.error = httplib::to_string(res.error());
    else if (res->status < 200 || res->status >= 300)
      r.error = "HTTP " + std::to_string(res->status);
    else
      r.ok = true;
  } catch (const std::exception& e) {
    // An exception leaving the thread function would end the program, so it becomes a failed
    // result.
    r.error = e.what();
  }
  if (!r.ok) r.body.clear();
  result_ = std::move(r);
  done_.store(true, std::memory_order_release);
}
